/*
 * Checks the anchors AdSafeArea gives a UI panel when a simulated ad band takes the bottom or top
 * of the screen, and the manager that picks the band. The mode is a static and the screen size
 * sits in a global device, so the cases set both before a panel goes live and the fixture puts
 * them back afterwards. Results are read from the panel's RectTransform or from captured log
 * lines.
 */
#include "services/ad_safe_area.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/ui_object.h"
#include "services/ad_safe_area_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using Sim = AdSafeArea::SimDevice;

class SafeAreaTest : public platform::testing::EngineTest {
  protected:
    // The device and the static mode outlive a test, so without this the next one would start with
    // a foreign screen size or band.
    ~SafeAreaTest() override {
        platform::ResetDevice();
        AdSafeArea::Sim = Sim::None;
    }
    // The panel stays inactive while the behaviour is added, so ConformX is already set when
    // activation and the one frame after it apply the area.
    AdSafeArea& MakePanel(bool conformX) {
        platform::SceneObject* canvas = platform::CreateCanvasObject(engine, "Canvas");
        platform::SceneObject* panel = platform::CreateUiObject(engine, "Panel", canvas);
        panel->SetActive(false);
        auto* area = panel->AddBehaviour<AdSafeArea>();
        area->ConformX = conformX;
        panel->SetActive(true);
        Frames(1);
        return *area;
    }
    static platform::RectTransform& Rect(AdSafeArea& area) {
        return *area.object().GetBehaviour<platform::RectTransform>();
    }
};

struct AreaCase {
    const char* name;
    Sim mode;
    int width;
    int height;
    bool conformX;
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
};

TEST_F(SafeAreaTest, PanelLeavesTheBannerBandFree) {
    // The band is 100 units of a reference height, 1280 for tall screens and 720 for wide ones,
    // not of the real pixels. A bottom band on 540x960 gives 100 / 1280 = 0.078125.
    const AreaCase cases[] = {
        {"bottom, tall", Sim::AdSpace_Bottom, 540, 960, false, {0, 100.f / 1280}, {1, 1}},
        {"bottom, wide", Sim::AdSpace_Bottom, 960, 540, false, {0, 100.f / 720}, {1, 1}},
        {"top, tall", Sim::AdSpace_Top, 540, 960, false, {0, 0}, {1, 1180.f / 1280}},
        {"top, square counts as wide", Sim::AdSpace_Top, 800, 800, false, {0, 0}, {1, 620.f / 720}},
        {"bottom, conforming width",
         Sim::AdSpace_Bottom,
         540,
         960,
         true,
         {0, 100.f / 1280},
         {0, 1}},
        {"none: whole screen", Sim::None, 540, 960, true, {0, 0}, {1, 1}},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Device().screenWidth = c.width;
        platform::Device().screenHeight = c.height;
        AdSafeArea::Sim = c.mode;
        AdSafeArea& area = MakePanel(c.conformX);
        EXPECT_NEAR(Rect(area).anchorMin.x, c.anchorMin.x, 1e-5);
        EXPECT_NEAR(Rect(area).anchorMin.y, c.anchorMin.y, 1e-5);
        EXPECT_NEAR(Rect(area).anchorMax.x, c.anchorMax.x, 1e-5);
        EXPECT_NEAR(Rect(area).anchorMax.y, c.anchorMax.y, 1e-5);
    }
}

TEST_F(SafeAreaTest, ReappliesOnlyWhenSomethingChanged) {
    AdSafeArea::Sim = Sim::AdSpace_Bottom;
    AdSafeArea& area = MakePanel(false);
    area.Logging = true;
    platform::LogCapture log;
    area.Refresh();
    EXPECT_TRUE(log.lines().empty());

    platform::Device().screenWidth = 960;
    platform::Device().screenHeight = 540;
    platform::Device().orientation = platform::ScreenOrientation::Landscape;
    area.Refresh();
    ASSERT_EQ(log.lines().size(), 1u);
    // 100 / 720 of the 540 pixel height is 75. Searching with rfind from position 0 makes this a
    // test of how the line starts.
    EXPECT_EQ(
        log.lines()[0].text.rfind("New safe area applied to Panel: x=0.000000, y=75.000000", 0),
        0u);
    EXPECT_NEAR(Rect(area).anchorMin.y, 100.f / 720, 1e-5);
}

TEST_F(SafeAreaTest, ManagerChoosesTheBottomBandByDefaultAndShowsItsPlaceholder) {
    platform::SceneObject* placeholder = Make("Ad space");
    placeholder->SetActive(false);
    platform::SceneObject* object = Make("Safe Area Manager");
    object->SetActive(false);
    auto* manager = object->AddBehaviour<AdSafeAreaManager>();
    manager->adSpaceUI = placeholder;
    object->SetActive(true);
    EXPECT_EQ(AdSafeArea::Sim, Sim::AdSpace_Bottom);
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_EQ(AdSafeAreaManager::Instance, manager);

    manager->SimIdx = 2;
    manager->ToggleSafeArea();
    EXPECT_EQ(AdSafeArea::Sim, Sim::AdSpace_Top);
    // An index that selects no mode leaves the current one, here the top band, in place.
    manager->SimIdx = 7;
    manager->ToggleSafeArea();
    EXPECT_EQ(AdSafeArea::Sim, Sim::AdSpace_Top);
}

}  // namespace
