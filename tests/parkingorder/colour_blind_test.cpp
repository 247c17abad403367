#include <gtest/gtest.h>

#include <vector>

#include "parkingorder/board_art.h"
#include "platform/render/colour_symbols.h"
#include "shell/progress/colour_blind_mode.h"
#include "tests/parkingorder/gameplay_fixture.h"
#include "tests/support/colour_vision.h"

namespace parkingorder {
namespace {

using testing::GameplayTest;

class ColourBlindTest : public GameplayTest {
  protected:
    // The symbols the level's cars wear, as the dump reports them; -1 for a car without one.
    std::vector<int> CarSymbols() {
        std::vector<int> symbols;
        for (const auto& car : manager().CarZone) {
            if (!car) {
                continue;
            }
            const auto* symbol = car->GetBehaviourInChildren<platform::ColourSymbolRenderer>(true);
            const ZoneColor colour = car->GetBehaviour<CarController>()->myColor;
            symbols.push_back(symbol ? static_cast<int>(symbol->symbol) : -1);
            if (symbol) {
                EXPECT_EQ(symbol->symbol, ColourSymbolOf(colour));
            }
        }
        return symbols;
    }
};

// With the mode on every car wears its colour's symbol; the pause panel's switch stores the
// choice and starts the level again without them.
TEST_F(ColourBlindTest, CarsWearTheirColoursSymbolUntilThePauseSwitchTurnsItOff) {
    ColourBlindMode::Set(true);
    StartLevel(2);
    const std::vector<int> on = CarSymbols();
    ASSERT_GE(on.size(), 2u);
    for (int symbol : on) {
        EXPECT_GE(symbol, 0);
    }
    ui().PauseGame();
    engine.StepFrames(2);
    Click("ColourBlindToggleBox");
    engine.StepFrames(3);
    EXPECT_FALSE(ColourBlindMode::IsOn());
    for (int symbol : CarSymbols()) {
        EXPECT_EQ(symbol, -1);
    }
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
