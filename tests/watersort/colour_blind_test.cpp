#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/app/widget_facts.h"
#include "platform/render/colour_symbols.h"
#include "shell/progress/colour_blind_mode.h"
#include "tests/support/colour_vision.h"
#include "tests/watersort/scene_fixture.h"
#include "watersort/bottle_color_sets.h"
#include "watersort/liquid_look.h"

namespace watersort {
namespace {

using testing::WaterSortSceneTest;

class ColourBlindTest : public WaterSortSceneTest {
  protected:
    // The symbols every bottle wears now, bottom first, as the dump reports them.
    std::vector<std::vector<std::string>> WornSymbols() const {
        std::vector<std::vector<std::string>> worn;
        for (BottleController* b : Bottles()) {
            nlohmann::json facts = nlohmann::json::object();
            platform::DescribeWidgetsOf(b->object(), facts);
            worn.push_back(facts.value("symbols", std::vector<std::string>{}));
        }
        return worn;
    }
};

// With the mode on every layer wears the symbol of its liquid; the pause panel's switch turns
// them off at once, without leaving the level, and the choice is stored.
TEST_F(ColourBlindTest, EveryLayerWearsItsLiquidsSymbolUntilThePauseSwitchTurnsItOff) {
    ColourBlindMode::Set(true);
    StartLevel(LevelsCategories::Easy, 4);
    const auto worn = WornSymbols();
    ASSERT_FALSE(worn.empty());
    int layers = 0;
    for (size_t i = 0; i < worn.size(); ++i) {
        const BottleController& b = *Bottles()[i];
        ASSERT_EQ(worn[i].size(), static_cast<size_t>(b.numberOfColorsInBottle)) << i;
        for (size_t k = 0; k < worn[i].size(); ++k, ++layers) {
            EXPECT_EQ(worn[i][k], platform::ColourSymbolName(platform::ColourSymbolAt(
                                      LiquidColourNumber(b.bottleColors[k]))));
        }
    }
    EXPECT_GT(layers, 8);

    TapUi("PauseButton");
    TapUi("ColourBlindButton");
    Frames(1);
    EXPECT_FALSE(ColourBlindMode::IsOn());
    for (const auto& symbols : WornSymbols()) {
        EXPECT_TRUE(symbols.empty());
    }
}

// The liquids as the mode shows them stay apart for each simulated deficiency, where the usual
// colours do not; with the mode off the usual colours are shown unchanged.
TEST_F(ColourBlindTest, ShownLiquidsStayApartUnderEachDeficiencyOnlyWithTheModeOn) {
    constexpr double kMinimumDifference = 25.0;  // CIE76
    const std::vector<platform::Color>& usual = LevelPalette();
    for (const platform::Color& c : usual) {
        EXPECT_EQ(ShownLiquid(c), c);
    }
    EXPECT_LT(colour_vision::Closest(usual, colour_vision::Sight::Deuteranopia).distance,
              kMinimumDifference);
    ColourBlindMode::Set(true);
    std::vector<platform::Color> shown;
    for (const platform::Color& c : usual) {
        shown.push_back(ShownLiquid(c));
    }
    for (colour_vision::Sight sight : colour_vision::kSights) {
        EXPECT_GE(colour_vision::Closest(shown, sight).distance, kMinimumDifference)
            << colour_vision::SightName(sight);
    }
}

}  // namespace
}  // namespace watersort
