/*
 * Checks that Device() gives access to one shared set of settings, where a change stays visible to
 * later calls until ResetDevice() restores the defaults.
 */
#include "platform/core/device.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DeviceTest, ChangesAreSharedUntilReset) {
    Device().orientation = ScreenOrientation::Landscape;
    Device().reachability = NetworkReachability::NotReachable;
    Device().targetFrameRate = 30;
    EXPECT_EQ(Device().orientation, ScreenOrientation::Landscape);
    EXPECT_EQ(Device().targetFrameRate, 30);

    ResetDevice();
    // A fresh object supplies the expected values, so a changed default needs no edit here.
    const DeviceSettings defaults;
    EXPECT_EQ(Device().orientation, defaults.orientation);
    EXPECT_EQ(Device().reachability, defaults.reachability);
    EXPECT_EQ(Device().targetFrameRate, defaults.targetFrameRate);
}

}  // namespace
}  // namespace platform
