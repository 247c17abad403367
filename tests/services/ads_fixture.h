#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_simulation.h"
#include "platform/ads/primary_ad_network.h"
#include "platform/ads/secondary_ad_network.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "services/my_ads_manager.h"
#include "tests/support/engine_fixture.h"

namespace services_testing {

// A fresh engine, default simulation and device, and no registered manager, per test.
class AdsTest : public platform::testing::EngineTest {
  protected:
    AdsTest() {
        platform::ads::ResetAdSimulation();
        platform::ResetDevice();
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
        // Lines written while the engine tears down, after the capture, stay off the output.
        platform::Log::SetEcho(false);
    }
    ~AdsTest() override {
        platform::ads::ResetAdSimulation();
        platform::ResetDevice();
        platform::Log::SetEnabled(true);
        MyAdsManager::onRewardedVideoCompleteEvent = nullptr;
    }

    // A manager on its own object; with `loaded`, frames run until its first loads have answered
    // (2 s until they start, plus the load delay).
    MyAdsManager& StartManager(AdPriority priority = AdPriority::Admob, bool loaded = true) {
        auto* manager = Make("Ads")->AddBehaviour<MyAdsManager>();
        manager->adPriority = priority;
        Frames(1);
        if (loaded) {
            Seconds(2.0 + platform::ads::AdSimulation().loadDelaySeconds + 0.1);
        }
        return *manager;
    }

    platform::ads::PrimaryAdNetwork& primary() {
        return platform::ads::PrimaryAdNetwork::Of(engine);
    }
    platform::ads::SecondaryAdNetwork& secondary() {
        return platform::ads::SecondaryAdNetwork::Of(engine);
    }
    // How many journal entries of `network` start with `prefix`.
    template <class Network>
    static long Count(const Network& network, std::string_view prefix) {
        const auto& journal = network.journal();
        return std::count_if(journal.begin(), journal.end(),
                             [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
    }

    platform::LogCapture log;
};

}  // namespace services_testing
