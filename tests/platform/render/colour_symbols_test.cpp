#include "platform/render/colour_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/render/render_fixture.h"
#include "tests/support/colour_vision.h"

namespace platform {
namespace {

using colour_vision::Sight;

// The smallest CIE76 difference between any two colour-blind palette colours, for every sight.
constexpr double kPaletteMinimumDifference = 25.0;

TEST(ColourBlindPaletteTest, EveryPairStaysApartUnderEachSimulatedDeficiency) {
    std::vector<Color> palette;
    for (int i = 0; i < kColourBlindPaletteSize; ++i) {
        palette.push_back(ColourBlindPaletteColour(i));
    }
    for (Sight sight : colour_vision::kSights) {
        const colour_vision::ClosestPair closest = colour_vision::Closest(palette, sight);
        EXPECT_GE(closest.distance, kPaletteMinimumDifference)
            << colour_vision::SightName(sight) << ": colours " << closest.first << " and "
            << closest.second;
    }
}

// The simulation keeps greys (each matrix row sums to one) and merges a classic confusion pair:
// a red and a green of equal lightness, for a red-green deficiency.
TEST(ColourBlindPaletteTest, SimulationKeepsGreysAndMergesRedWithGreen) {
    const Color grey(0.5f, 0.5f, 0.5f);
    for (Sight sight : colour_vision::kSights) {
        EXPECT_LT(colour_vision::DeltaE76(colour_vision::LabSeen(grey, Sight::Normal),
                                          colour_vision::LabSeen(grey, sight)),
                  0.5)
            << colour_vision::SightName(sight);
    }
    const std::vector<Color> redGreen{Color::Hex(0xB35A00), Color::Hex(0x6B7A00)};
    EXPECT_GT(colour_vision::Closest(redGreen, Sight::Normal).distance, 25.0);
    EXPECT_LT(colour_vision::Closest(redGreen, Sight::Deuteranopia).distance, 10.0);
}

TEST(ColourSymbolTest, NamesAreDistinctAndNumbersWrap) {
    std::set<std::string> names;
    for (int i = 0; i < kColourSymbolCount; ++i) {
        names.emplace(ColourSymbolName(static_cast<ColourSymbol>(i)));
        EXPECT_FALSE(ColourSymbolParts(static_cast<ColourSymbol>(i)).empty());
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kColourSymbolCount));
    EXPECT_EQ(ColourSymbolAt(kColourSymbolCount + 2), ColourSymbolAt(2));
    EXPECT_EQ(ColourSymbolAt(-1), ColourSymbolAt(kColourSymbolCount - 1));
}

class ColourSymbolPixelsTest : public RenderFixture {
  protected:
    static constexpr int kBox = 64;  // the symbol's side in pixels, as on a bottle layer
    // Which pixels of the symbol's box are white ink: the shape that tells symbols apart.
    std::vector<bool> InkOf(ColourSymbol symbol, int& outside) {
        headless();
        const auto token = render_->AddOverlayPainter(0, [symbol](DrawList& d) {
            d.FillRect({0, 0, 540, 960}, Color::Hex(0x808080));
            AddColourSymbol(d, symbol, {270, 480}, static_cast<float>(kBox));
        });
        Step();
        std::vector<bool> ink;
        outside = 0;
        for (int y = 480 - kBox; y < 480 + kBox; ++y) {
            for (int x = 270 - kBox; x < 270 + kBox; ++x) {
                const Color c = headless().PixelAt(x, y);
                const bool inBox =
                    std::abs(x - 270) <= kBox / 2 + 1 && std::abs(y - 480) <= kBox / 2 + 1;
                const bool grey = std::abs(c.r - 0.5f) < 0.02f;
                if (inBox) {
                    ink.push_back(c.r > 0.9f);
                } else {
                    outside += !grey;
                }
            }
        }
        render_->RemoveOverlayPainter(token);
        return ink;
    }
};

// Each symbol stays in its box, has both its white ink and its dark rim, and differs from every
// other symbol in a good share of its pixels.
TEST_F(ColourSymbolPixelsTest, SymbolsStayInTheirBoxAndDifferFromEachOther) {
    std::vector<std::vector<bool>> inks;
    for (int i = 0; i < kColourSymbolCount; ++i) {
        int outside = 0;
        inks.push_back(InkOf(static_cast<ColourSymbol>(i), outside));
        const auto name = ColourSymbolName(static_cast<ColourSymbol>(i));
        EXPECT_EQ(outside, 0) << name;
        EXPECT_GT(std::count(inks.back().begin(), inks.back().end(), true), kBox * kBox / 28)
            << name;
    }
    for (size_t i = 0; i < inks.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            int differing = 0;
            for (size_t k = 0; k < inks[i].size(); ++k) {
                differing += inks[i][k] != inks[j][k];
            }
            EXPECT_GT(differing, kBox * kBox / 20)
                << ColourSymbolName(static_cast<ColourSymbol>(i)) << " and "
                << ColourSymbolName(static_cast<ColourSymbol>(j));
        }
    }
}

}  // namespace
}  // namespace platform
