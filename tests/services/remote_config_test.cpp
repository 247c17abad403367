/*
 * Tests the stored ad switches held by AdsRemoteConfigManager and the NativeBanner panel that
 * obeys them. The config reads its values from Prefs when it starts, so a test stores a switch
 * before StartConfig or asks for a new read afterwards. Banner requests are counted in the journal
 * of the simulated primary network.
 */
#include "services/ads_remote_config_manager.h"

#include <gtest/gtest.h>

#include "platform/ads/ad_simulation.h"
#include "platform/ads/primary_ad_network.h"
#include "services/my_ads_manager.h"
#include "services/native_banner.h"
#include "tests/services/prefs_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

using platform::Prefs;

class RemoteConfigTest : public platform::testing::EngineTest {
  protected:
    RemoteConfigTest() { platform::ads::ResetAdSimulation(); }

    // The single frame lets the config register itself and read the stored values before a test
    // uses it.
    AdsRemoteConfigManager& StartConfig() {
        auto* config = Make("Remote Config")->AddBehaviour<AdsRemoteConfigManager>();
        Frames(1);
        return *config;
    }
    long BannerLoads() {
        const auto& journal = platform::ads::PrimaryAdNetwork::Of(engine).journal();
        return std::count_if(journal.begin(), journal.end(), [](const std::string& entry) {
            // Matches only at position 0, so the entry has to begin with these words.
            return entry.rfind("load banner", 0) == 0;
        });
    }

    services_testing::TempPrefs prefs;
};

// The store is new and empty, so these are the values used when nothing has been saved.
TEST_F(RemoteConfigTest, FreshInstallReadsTheDefaults) {
    AdsRemoteConfigManager& config = StartConfig();
    EXPECT_TRUE(config.CanShowBannerAd());
    EXPECT_FALSE(config.IsHideAd());
    EXPECT_TRUE(config.CanShowInterstitialAd(PlaceholderName::Gameplay));
    EXPECT_TRUE(config.CanShowInterstitialAd(PlaceholderName::Native));
    EXPECT_EQ(config.JumpValue(), 1);
    EXPECT_TRUE(engine.IsPersistent(config.gameObject()));
}

TEST_F(RemoteConfigTest, StoredSwitchesAreReadAndWritten) {
    // Pairs of stored value and resulting jump. A stored 0 is read as 1, while 1, 2 and 3 come
    // back unchanged.
    const std::pair<int, int> jumps[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
    AdsRemoteConfigManager& config = StartConfig();
    for (const auto& [stored, jump] : jumps) {
        Prefs::SetInt("AdJump", stored);
        config.UpdateAdsValuesToLastSaves();
        EXPECT_EQ(config.JumpValue(), jump) << "stored " << stored;
    }
    // The opposite direction: fields are changed in memory and written out, with false stored as 0
    // and true as 1.
    config.Gameplay = false;
    config.HideAllAds = true;
    config.UpdateAdsPrefValues();
    EXPECT_EQ(Prefs::GetInt("Gameplay"), 0);
    EXPECT_EQ(Prefs::GetInt("HideAllAds"), 1);
    EXPECT_FALSE(config.CanShowInterstitialAd(PlaceholderName::Gameplay));
}

TEST_F(RemoteConfigTest, ASecondHolderDestroysItself) {
    AdsRemoteConfigManager& first = StartConfig();
    Make("Another")->AddBehaviour<AdsRemoteConfigManager>();
    Frames(1);
    EXPECT_EQ(AdsRemoteConfigManager::Instance, &first);
    EXPECT_EQ(engine.Find("Another"), nullptr);
}

TEST_F(RemoteConfigTest, BannerPanelRequestsNothingWhileAllAdsAreHidden) {
    // Stored before the config starts, so the panel already finds ads hidden in its first frame.
    Prefs::SetInt("HideAllAds", 1);
    StartConfig();
    auto* panel = Make("Panel")->AddBehaviour<NativeBanner>();
    Frames(1);
    EXPECT_FALSE(panel->bannerView);
    EXPECT_EQ(BannerLoads(), 0);
}

TEST_F(RemoteConfigTest, BannerPanelRequestsOnActivationAndDestroysOnDeactivation) {
    StartConfig();
    auto* manager = Make("Ads")->AddBehaviour<MyAdsManager>();
    // The ad type decides the unit id: test ads use the network's test banner, live ads use the
    // panel's own AndroidID.
    manager->adType = AdType::TestAds;
    platform::SceneObject* object = Make("Panel");
    // Inactive while the panel is added, so that the banner type can be set before activation
    // sends the request.
    object->SetActive(false);
    auto* panel = object->AddBehaviour<NativeBanner>();
    panel->_BannerType = BannerTypeNative::Banner;
    object->SetActive(true);
    // Checked without stepping a frame, because activation itself creates the view.
    ASSERT_TRUE(panel->bannerView);
    EXPECT_EQ(panel->bannerView->adUnitId(), platform::ads::PrimaryAdNetwork::kTestBannerId);
    EXPECT_EQ(panel->bannerView->size(), (platform::ads::AdSize{320, 50}));
    // The panel drops its pointer on deactivation, so this copy is needed to see that the view was
    // destroyed.
    const auto banner = panel->bannerView;
    Seconds(1);
    EXPECT_TRUE(banner->isDisplayed());

    object->SetActive(false);
    EXPECT_TRUE(banner->isDestroyed());
    EXPECT_FALSE(panel->bannerView);

    manager->adType = AdType::LiveAds;
    panel->_BannerType = BannerTypeNative::Adaptive;
    object->SetActive(true);
    ASSERT_TRUE(panel->bannerView);
    EXPECT_EQ(panel->bannerView->adUnitId(), panel->AndroidID);
    EXPECT_EQ(panel->bannerView->size(), (platform::ads::AdSize{288, 220}));
    // One load for each activation: the view is not kept while the panel is inactive.
    EXPECT_EQ(BannerLoads(), 2);
}

}  // namespace
