#include "tilematch/screens/rewarded_video.h"

#include <memory>
#include <utility>

#include "platform/ads/simulated_ad_display.h"
#include "platform/core/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "services/my_ads_manager.h"
#include "services/while_alive.h"

namespace tilematch {
namespace {

// How long a request may take to put a video on screen, and how long a closed video may take
// to report its reward (the revenue report comes a moment after the close).
constexpr float kOpenWaitSeconds = 1.0f;
constexpr float kPayWaitSeconds = 0.5f;

struct Request {
    bool settled = false;
    std::function<void()> onPaid;
    std::function<void()> onFailed;

    void Settle(bool paid) {
        if (settled) {
            return;
        }
        settled = true;
        std::function<void()> call = paid ? std::move(onPaid) : std::move(onFailed);
        onPaid = nullptr;
        onFailed = nullptr;
        if (call) {
            call();
        }
    }
};

bool AdOnScreen(const platform::Engine& engine) {
    return platform::ads::SimulatedAdDisplay::Showing(engine) != nullptr;
}

// The lambdas capture only plain pointers: the frame's own request keeps the request alive, and
// a capture with a destructor inside a co_await expression is not safe with every compiler.
platform::Routine WatchRequest(platform::Engine& engine, std::shared_ptr<Request> request) {
    Request* pending = request.get();
    platform::Engine* display = &engine;
    const double openBy = platform::Time::realtimeSinceStartup() + kOpenWaitSeconds;
    co_await platform::WaitUntil([display, pending, openBy] {
        return pending->settled || AdOnScreen(*display) ||
               platform::Time::realtimeSinceStartup() >= openBy;
    });
    if (pending->settled) {
        co_return;
    }
    co_await platform::WaitUntil(
        [display, pending] { return pending->settled || !AdOnScreen(*display); });
    co_await platform::WaitRealSeconds(kPayWaitSeconds);
    pending->Settle(false);
}

}  // namespace

void RequestRewardedVideo(platform::Behaviour& owner, std::function<void()> onPaid,
                          std::function<void()> onFailed) {
    auto request = std::make_shared<Request>();
    request->onPaid = WhileAlive(owner, std::move(onPaid));
    request->onFailed = WhileAlive(owner, std::move(onFailed));
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads) {
        platform::LogInfo("Tile Match: no ad service for a rewarded video");
        request->Settle(false);
        return;
    }
    ads->ShowRewardedVideo([request] { request->Settle(true); });
    if (!request->settled) {
        owner.StartRoutine(WatchRequest(owner.engine(), request));
    }
}

}  // namespace tilematch
