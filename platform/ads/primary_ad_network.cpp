/*
 * Simulates an ad network by turning loads and shows into timed entries on a shared timeline,
 * which a pump object drains every frame. A load's answer builds the ad and hands it to the
 * callback; showing that ad opens a simulated display, whose callbacks post the ad's events back
 * onto the same timeline. The network system owns the shared core, while the ads, the banners and
 * the pump hold it weakly. Banners follow the same path but keep a strip object in step with their
 * loaded, hidden and destroyed flags. An ad's self reference must be set before it is handed out,
 * since its events are delivered through it.
 */
#include "platform/ads/primary_ad_network.h"

#include <utility>

#include "platform/ads/ad_simulation.h"
#include "platform/ads/simple_widgets.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace platform::ads {

namespace {

// Gives the middle word of the "load" and "show" journal lines; the last return serves only values
// outside the enum.
const char* FormName(AdDisplayKind kind) {
    switch (kind) {
        case AdDisplayKind::Interstitial:
            return "interstitial";
        case AdDisplayKind::Rewarded:
            return "rewarded";
        case AdDisplayKind::AppOpen:
            return "app-open";
    }
    return "ad";
}

// Revenue reported per impression, by form.
AdValue ValueOf(AdDisplayKind kind) {
    // Amounts are in micros: 1500 is 0.0015 USD, so a thousand interstitial impressions report
    // 1.50 USD.
    switch (kind) {
        case AdDisplayKind::Interstitial:
            return {1500, "USD"};
        case AdDisplayKind::Rewarded:
            return {4000, "USD"};
        case AdDisplayKind::AppOpen:
            return {1000, "USD"};
    }
    return {};
}

const AdValue kBannerValue{300, "USD"};
// Banners draw over the game, under full-screen ads.
constexpr int kBannerSortingOrder = 29000;

// Horizontal fraction first, then vertical with y growing upwards: TopRight is {1, 1} and Bottom
// is {0.5, 0}.
glm::vec2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1.0f};
        case AdPosition::Bottom:
            return {0.5f, 0.0f};
        case AdPosition::TopLeft:
            return {0.0f, 1.0f};
        case AdPosition::TopRight:
            return {1.0f, 1.0f};
        case AdPosition::BottomLeft:
            return {0.0f, 0.0f};
        case AdPosition::BottomRight:
            return {1.0f, 0.0f};
        case AdPosition::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}
const AdError kNoFill{3, "No fill."};
const AdError kInvalidId{1, "Invalid request: the ad unit id is empty."};

}  // namespace

// State shared by the network and the ads it made; ads hold it weakly, so an ad that outlives
// its engine just goes quiet.
struct PrimaryNetworkCore : std::enable_shared_from_this<PrimaryNetworkCore> {
    explicit PrimaryNetworkCore(Engine& e) : engine(e) {}

    // Due times and deliveries both read this clock, so they can be compared: a 0.5 s delay posted
    // at 10.0 is due at 10.5.
    [[nodiscard]] double Now() const { return engine.clock().realtimeSinceStartup; }
    void Post(float delaySeconds, std::function<void()> event) {
        timeline.Post(Now() + delaySeconds, std::move(event));
    }
    // The counter rises before use and is shared by full-screen ads and banners, so the first
    // successful load gets "sim-primary-1". Failed loads use no number.
    [[nodiscard]] ResponseInfo NextResponse() {
        return {"sim-primary-" + std::to_string(++responses), "SimulatedPrimaryNetwork"};
    }

    template <class Ad>
    void Load(AdDisplayKind kind, const std::string& adUnitId, AdLoadCallback<Ad> callback) {
        // Written before the checks, so requests with no callback or an empty id are recorded too.
        journal.push_back(std::string("load ") + FormName(kind) + " " + adUnitId);
        if (!callback) {
            return;
        }
        // Tested before the mode, so an empty id gets this error even in NoFill mode, and without
        // the load delay.
        if (adUnitId.empty()) {
            Post(0.0f, [callback] { callback(nullptr, kInvalidId); });
            return;
        }
        const AdSimulationSettings& settings = AdSimulation();
        if (settings.mode == AdSimulationMode::NoFill) {
            Post(settings.loadDelaySeconds, [callback] { callback(nullptr, kNoFill); });
            return;
        }
        // `this` is captured raw because the entry sits in this core's own timeline, and the pump
        // holds a shared_ptr to the core while delivering. A shared_ptr captured here would make
        // the core keep itself alive. The mode was judged at the request, so changing it before
        // the answer has no effect on this load.
        Post(settings.loadDelaySeconds, [this, kind, adUnitId, callback] {
            std::shared_ptr<Ad> ad(
                new Ad(weak_from_this(), kind, adUnitId, NextResponse(), ValueOf(kind)));
            // Must precede the callback: a Show() made inside it copies self_ into its events, and
            // an empty one would silence them all.
            static_cast<FullScreenAd&>(*ad).self_ = ad;
            callback(ad, std::nullopt);
        });
    }

    std::shared_ptr<BannerView> MakeBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) {
        // Uses new because the constructor is private and open to this friend, which
        // std::make_shared is not.
        std::shared_ptr<BannerView> banner(
            new BannerView(weak_from_this(), adUnitId, size, position));
        banner->self_ = banner;
        return banner;
    }

    Engine& engine;
    AdTimeline timeline;
    std::vector<std::string> journal;
    int responses = 0;
};

// --- full-screen ads ---

FullScreenAd::FullScreenAd(std::weak_ptr<PrimaryNetworkCore> core, AdDisplayKind kind,
                           std::string adUnitId, ResponseInfo response, AdValue value)
    : core_(std::move(core)),
      kind_(kind),
      adUnitId_(std::move(adUnitId)),
      response_(std::move(response)),
      value_(std::move(value)) {}

// Stops the ad's events but does not close a display that is already open. The flag is needed
// besides the cleared handlers, because the reward callback is not a member and only the flag
// holds it back.
void FullScreenAd::Destroy() {
    destroyed_ = true;
    OnAdPaid = nullptr;
    OnAdImpressionRecorded = nullptr;
    OnAdClicked = nullptr;
    OnAdFullScreenContentOpened = nullptr;
    OnAdFullScreenContentClosed = nullptr;
    OnAdFullScreenContentFailed = nullptr;
}

// `pick` answers the handler to run as a parameterless call; it is chosen at delivery, so a
// handler set or cleared in between is respected. The handler is copied before it runs, so it
// may destroy the ad.
template <class Pick>
void FullScreenAd::Raise(Pick pick, float delaySeconds) {
    // With the core gone the event is dropped. The posted entry holds the ad weakly, so an ad the
    // app has released before delivery raises nothing.
    if (auto core = core_.lock()) {
        core->Post(delaySeconds, [weak = self_, pick] {
            if (auto ad = weak.lock(); ad && !ad->destroyed_) {
                if (std::function<void()> handler = pick(*ad)) {
                    handler();
                }
            }
        });
    }
}

namespace {

// Binds an event's argument into a parameterless call, or answers none without a handler.
template <class Arg>
std::function<void()> Bind(const std::function<void(Arg)>& handler, Arg arg) {
    // An empty handler must stay empty: wrapped in a lambda it would pass the test in Raise() and
    // then throw std::bad_function_call when run.
    if (!handler) {
        return {};
    }
    return [handler, arg] { handler(arg); };
}

}  // namespace

// Checks whether the ad can open, then links the display's callbacks to the ad's events. Refusals
// arrive later through OnAdFullScreenContentFailed, except that a destroyed ad or a vanished core
// returns silently, without even a journal line.
void FullScreenAd::ShowDisplay(std::function<void(AdReward)> onRewardEarned) {
    auto core = core_.lock();
    if (!core || destroyed_) {
        return;
    }
    core->journal.push_back(std::string("show ") + FormName(kind_) + " " + adUnitId_);
    // Captures `this` for use within this call only; the event it posts holds the ad weakly and
    // its own copy of the error.
    const auto fail = [this](AdError error) {
        Raise([error](FullScreenAd& ad) { return Bind(ad.OnAdFullScreenContentFailed, error); });
    };
    if (shown_) {
        fail({4, "The ad has already been shown."});
        return;
    }
    // Set before the next two checks, so an attempt refused by Fail mode or by another open
    // display also uses up the ad. A second Show() then fails with code 4.
    shown_ = true;
    if (AdSimulation().mode == AdSimulationMode::Fail) {
        fail({5, "Simulated failure to open the full screen ad."});
        return;
    }
    // The test is per engine, so an ad opened by the secondary network on the same engine blocks
    // this one too.
    if (SimulatedAdDisplay::Showing(core->engine)) {
        fail({6, "Another full screen ad is already showing."});
        return;
    }
    // The display must not keep the ad alive. If the app drops its last reference while the ad is
    // on screen, the remaining events are lost.
    const std::weak_ptr<FullScreenAd> weak = self_;
    SimulatedAdDisplay::Callbacks callbacks;
    callbacks.opened = [weak] {
        if (auto ad = weak.lock()) {
            // Opened and impression have the same delay, and posting order settles ties, so opened
            // is delivered first. With the default delay, an ad opened at 10.0 has its revenue
            // report due at 11.0.
            ad->Raise([](FullScreenAd& a) { return a.OnAdFullScreenContentOpened; });
            ad->Raise([](FullScreenAd& a) { return a.OnAdImpressionRecorded; });
            ad->Raise([](FullScreenAd& a) { return Bind(a.OnAdPaid, a.value_); },
                      AdSimulation().paidDelaySeconds);
        }
    };
    callbacks.clicked = [weak] {
        if (auto ad = weak.lock()) {
            ad->Raise([](FullScreenAd& a) { return a.OnAdClicked; });
        }
    };
    // Interstitial and app-open ads pass an empty onRewardEarned, so nothing is posted for them.
    // The reward goes through Raise() although it does not use the ad, which makes it subject to
    // the destroyed check as well.
    callbacks.playedToEnd = [weak, onRewardEarned] {
        if (auto ad = weak.lock(); ad && onRewardEarned) {
            ad->Raise([onRewardEarned](FullScreenAd&) {
                return std::function<void()>([onRewardEarned] { onRewardEarned(AdReward{}); });
            });
        }
    };
    // The outcome is ignored: skipped and completed ads raise the same closed event, and only
    // playedToEnd leads to a reward.
    callbacks.closed = [weak](AdDisplayOutcome) {
        if (auto ad = weak.lock()) {
            ad->Raise([](FullScreenAd& a) { return a.OnAdFullScreenContentClosed; });
        }
    };
    OpenAdDisplay(core->engine, kind_, "primary", adUnitId_, std::move(callbacks));
}

// --- banners ---

BannerView::BannerView(std::weak_ptr<PrimaryNetworkCore> core, std::string adUnitId, AdSize size,
                       AdPosition position)
    : core_(std::move(core)), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

// The strip survives scene loads, so it has to be removed here when the last reference goes. There
// may be none, if the banner was never displayed or Destroy() has already run.
BannerView::~BannerView() {
    if (SceneObject* strip = strip_.get()) {
        strip->engine().Destroy(strip);
    }
}

// Works like the full-screen version but without a delay: the handler is picked at delivery, and a
// banner destroyed or released by then raises nothing.
template <class Pick>
void BannerView::Raise(Pick pick) {
    if (auto core = core_.lock()) {
        core->Post(0.0f, [weak = self_, pick] {
            if (auto banner = weak.lock(); banner && !banner->destroyed_) {
                if (std::function<void()> handler = pick(*banner)) {
                    handler();
                }
            }
        });
    }
}

void BannerView::LoadAd(const AdRequest&) {
    auto core = core_.lock();
    if (!core || destroyed_) {
        return;
    }
    core->journal.push_back("load banner " + adUnitId_);
    const AdSimulationSettings& settings = AdSimulation();
    const std::weak_ptr<BannerView> weak = self_;
    // A failed load leaves loaded_ and the strip alone, so an ad from an earlier load stays
    // displayed. Here an empty id waits out the load delay, unlike in full-screen loads.
    if (adUnitId_.empty() || settings.mode == AdSimulationMode::NoFill) {
        const AdError error = adUnitId_.empty() ? kInvalidId : kNoFill;
        core->Post(settings.loadDelaySeconds, [weak, error] {
            if (auto banner = weak.lock()) {
                banner->Raise(
                    [error](BannerView& b) { return Bind(b.OnBannerAdLoadFailed, error); });
            }
        });
        return;
    }
    core->Post(settings.loadDelaySeconds, [weak] {
        auto banner = weak.lock();
        auto core = banner ? banner->core_.lock() : nullptr;
        // The banner may have been released or destroyed while the request was pending; the answer
        // then changes nothing and uses no response number.
        if (!banner || !core || banner->destroyed_) {
            return;
        }
        // Set before RefreshStrip(), which reads it through isDisplayed() and would otherwise not
        // build the strip.
        banner->loaded_ = true;
        banner->response_ = core->NextResponse();
        banner->RefreshStrip();
        // Posted during a delivery, so these handlers run at the next one, after the strip has
        // been refreshed.
        banner->Raise([](BannerView& b) { return b.OnBannerAdLoaded; });
        banner->Raise([](BannerView& b) { return b.OnAdImpressionRecorded; });
        banner->Raise([](BannerView& b) { return Bind(b.OnAdPaid, kBannerValue); });
    });
}

// Before the first successful load this only clears the flag; the strip appears when the ad
// arrives.
void BannerView::Show() {
    hidden_ = false;
    RefreshStrip();
}

// May be called before loading finishes: the ad still loads, but no strip is built until Show().
void BannerView::Hide() {
    hidden_ = true;
    RefreshStrip();
}

void BannerView::Destroy() {
    destroyed_ = true;
    OnBannerAdLoaded = nullptr;
    OnBannerAdLoadFailed = nullptr;
    OnAdPaid = nullptr;
    OnAdImpressionRecorded = nullptr;
    OnAdClicked = nullptr;
    OnAdFullScreenContentOpened = nullptr;
    OnAdFullScreenContentClosed = nullptr;
    // With destroyed_ already set, isDisplayed() stays false, so a later Show() cannot build a new
    // strip.
    if (SceneObject* strip = strip_.get()) {
        strip->engine().Destroy(strip);
    }
    strip_.reset();
}

// The strip exists from the first display on and is active exactly while displayed.
void BannerView::RefreshStrip() {
    if (SceneObject* strip = strip_.get()) {
        strip->SetActive(isDisplayed());
        return;
    }
    auto core = core_.lock();
    // With no strip yet there is nothing to deactivate, so a hidden or unloaded banner creates no
    // objects.
    if (!core || !isDisplayed()) {
        return;
    }
    SceneObject& strip = MakeOverlayCanvas(core->engine, "Simulated Banner", kBannerSortingOrder);
    core->engine.DontDestroyOnLoad(&strip);
    strip_ = &strip;
    const WidgetPlace place{AnchorOf(position_),
                            {static_cast<float>(size_.width), static_cast<float>(size_.height)},
                            {0.0f, 0.0f}};
    UiImage& face = AddPanel(strip, "Banner", place, Color::Hex(0xF2F2F2));
    face.cornerRadius = 0.0f;
    face.outlineWidth = 2.0f;
    face.outlineColor = Color::Hex(0x3B6FD8);
    AddText(face.object(), "Label", "Simulated banner ad", 20.0f,
            {{0.5f, 0.5f}, place.size, {0.0f, 0.0f}}, Color::Hex(0x1F2430));
    // The strip's button holds the banner weakly; a shared_ptr would keep the banner alive and its
    // destructor, which removes the strip, would never run.
    face.object().AddBehaviour<Button>()->onClick.AddListener([weak = self_] {
        if (auto banner = weak.lock()) {
            banner->Raise([](BannerView& b) { return b.OnAdClicked; });
        }
    });
}

// --- the network ---

PrimaryAdNetwork::PrimaryAdNetwork(Engine& engine)
    : core_(std::make_shared<PrimaryNetworkCore>(engine)) {
    // Its screens are interface canvases: the interface system is made now, never while the
    // engine walks its systems (a show may come from a click or a tween callback).
    if (!engine.FindSystem<UiSystem>()) {
        engine.AddSystem(std::make_unique<UiSystem>(engine));
    }
    // Held weakly so that the core ends with the network, after which the pump ticks without
    // effect. The lock keeps the core alive for the whole delivery.
    AdTimelinePump::Start(engine, "Primary Ad Network", [weak = std::weak_ptr(core_)] {
        if (auto core = weak.lock()) {
            core->timeline.Deliver(core->Now());
        }
    });
}

PrimaryAdNetwork::~PrimaryAdNetwork() = default;

PrimaryAdNetwork& PrimaryAdNetwork::Of(Engine& engine) {
    if (auto* network = engine.FindSystem<PrimaryAdNetwork>()) {
        return *network;
    }
    auto made = std::make_unique<PrimaryAdNetwork>(engine);
    // Taken before the move, which leaves `made` null; the network itself stays at the same
    // address.
    PrimaryAdNetwork& network = *made;
    engine.AddSystem(std::move(made));
    return network;
}

// Loads do not check for this call; it is journalled and answered on the timeline.
void PrimaryAdNetwork::Initialize(std::function<void()> onComplete) {
    core_->journal.push_back("initialize");
    if (onComplete) {
        core_->Post(0.0f, std::move(onComplete));
    }
}

// The template argument and the kind must agree: the type decides which Show() the app gets, the
// kind decides the revenue and the form of display.
void PrimaryAdNetwork::LoadInterstitial(const std::string& adUnitId, const AdRequest&,
                                        AdLoadCallback<InterstitialAd> callback) {
    core_->Load<InterstitialAd>(AdDisplayKind::Interstitial, adUnitId, std::move(callback));
}

void PrimaryAdNetwork::LoadRewarded(const std::string& adUnitId, const AdRequest&,
                                    AdLoadCallback<RewardedAd> callback) {
    core_->Load<RewardedAd>(AdDisplayKind::Rewarded, adUnitId, std::move(callback));
}

void PrimaryAdNetwork::LoadAppOpen(const std::string& adUnitId, const AdRequest&,
                                   AdLoadCallback<AppOpenAd> callback) {
    core_->Load<AppOpenAd>(AdDisplayKind::AppOpen, adUnitId, std::move(callback));
}

// Requests no ad; that takes LoadAd(). The caller gets the only strong reference, so dropping it
// removes the banner.
std::shared_ptr<BannerView> PrimaryAdNetwork::CreateBannerView(const std::string& adUnitId,
                                                               AdSize size, AdPosition position) {
    core_->journal.push_back("create banner " + adUnitId);
    return core_->MakeBanner(adUnitId, size, position);
}

// Refers to the live vector: later requests appear in it and may invalidate iterators.
const std::vector<std::string>& PrimaryAdNetwork::journal() const noexcept {
    return core_->journal;
}

}  // namespace platform::ads
