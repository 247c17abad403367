#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "parkingorder/board/zone.h"
#include "parkingorder/board/zone_layout.h"
#include "parkingorder/board_art.h"
#include "platform/app/widget_facts.h"
#include "platform/render/colour_symbols.h"
#include "shell/progress/colour_blind_mode.h"
#include "tests/parkingorder/gameplay_fixture.h"
#include "tests/support/colour_vision.h"

namespace parkingorder {
namespace {

using testing::GameplayTest;

class ColourBlindTest : public GameplayTest {
  protected:
    // The symbols the level's cars wear, as the dump reports them ("" for a car without one);
    // each must be its colour's.
    std::vector<std::string> CarSymbols() {
        std::vector<std::string> symbols;
        for (const auto& car : manager().CarZone) {
            if (!car) {
                continue;
            }
            nlohmann::json facts = nlohmann::json::object();
            if (const platform::SceneObject* holder = car->FindInChildren("ColourSymbol")) {
                platform::DescribeWidgetsOf(*holder, facts);
            }
            symbols.push_back(facts.value("symbol", ""));
            const ZoneColor colour = car->GetBehaviour<CarController>()->myColor;
            if (!symbols.back().empty()) {
                EXPECT_EQ(symbols.back(), platform::ColourSymbolName(ColourSymbolOf(colour)));
            }
        }
        return symbols;
    }
    // How many shown bays wear their colour's symbol; a bay wearing another one fails.
    int BaysWithTheirSymbol() {
        int count = 0;
        for (int z = 0; z < kMaxZones; ++z) {
            const platform::SceneObject* bay = engine.Find("Zone" + std::to_string(z));
            const platform::SceneObject* holder =
                bay ? bay->FindInChildren("ColourSymbol") : nullptr;
            if (!holder) {
                continue;
            }
            nlohmann::json facts = nlohmann::json::object();
            platform::DescribeWidgetsOf(*holder, facts);
            EXPECT_EQ(facts.value("symbol", ""),
                      platform::ColourSymbolName(ColourSymbolOf(zone(z))));
            ++count;
        }
        return count;
    }
};

// With the mode on every car wears its colour's symbol; the pause panel's switch stores the
// choice and starts the level again without them.
TEST_F(ColourBlindTest, CarsWearTheirColoursSymbolUntilThePauseSwitchTurnsItOff) {
    ColourBlindMode::Set(true);
    StartLevel(2);
    const std::vector<std::string> on = CarSymbols();
    ASSERT_GE(on.size(), 2u);
    for (const std::string& symbol : on) {
        EXPECT_FALSE(symbol.empty());
    }
    EXPECT_GE(BaysWithTheirSymbol(), 2);
    ui().PauseGame();
    engine.StepFrames(2);
    Click("ColourBlindToggleBox");
    engine.StepFrames(3);
    EXPECT_FALSE(ColourBlindMode::IsOn());
    for (const std::string& symbol : CarSymbols()) {
        EXPECT_EQ(symbol, "");
    }
    EXPECT_EQ(BaysWithTheirSymbol(), 0);
}

// The car colours as the mode shows them stay apart for each simulated deficiency.
TEST_F(ColourBlindTest, ShownCarColoursStayApartUnderEachDeficiency) {
    constexpr double kMinimumDifference = 25.0;  // CIE76
    ColourBlindMode::Set(true);
    std::vector<platform::Color> shown;
    for (int c = 1; c <= kColorCount; ++c) {
        shown.push_back(CarColor(static_cast<ZoneColor>(c)));
    }
    for (colour_vision::Sight sight : colour_vision::kSights) {
        EXPECT_GE(colour_vision::Closest(shown, sight).distance, kMinimumDifference)
            << colour_vision::SightName(sight);
    }
}

}  // namespace
}  // namespace parkingorder
