/*
 * Checks when label text is rendered afresh, where its pixels land, how it wraps and what a
 * missing font does. A painter registered once reads the fixture's fields at paint time, so a test
 * changes a field, steps the engine and looks at the result. That result is either the text
 * cache's render counter or the lit pixels read back from the picture. PaintLabel has to run
 * before the Step whose picture is examined.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/render/fonts.h"
#include "platform/render/text_cache.h"
#include "platform/render/text_layout.h"
#include "tests/platform/render/render_fixture.h"

namespace platform {
namespace {

class TextTest : public RenderFixture {
  protected:
    // A label painted every frame from the current values of the fields below.
    void PaintLabel() {
        // The lambda holds this and reads the fields at each painting, so a later field change
        // shows without a second call.
        render_->AddOverlayPainter(0, [this](DrawList& d) {
            d.FillRect({0, 0, 540, 960}, Color::Black());
            DrawCommand& c = d.AddText(text, box, size, color, align);
            c.bold = bold;
        });
    }
    int64_t Renders() { return render_->display()->textCache().renderCount(); }
    // Columns of box that hold any lit pixel, as a range.
    std::pair<int, int> InkColumns() {
        // Starting values outside the scanned columns, so a box with no lit pixel gives {10000,
        // -1}.
        int first = 10000;
        int last = -1;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
            for (int x = 0; x < 540; ++x) {
                // Red alone decides, which finds white and pure red text alike on the black fill.
                if (Pixel(x, y).r > 0.3f) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return {first, last};
    }

    std::string text = "Level 12";
    ScreenRect box{20, 100, 500, 60};
    float size = 32.0f;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

TEST_F(TextTest, UnchangedTextIsRenderedOnceWhateverItsColourOrPlace) {
    headlessRasterizingEveryFrame();
    PaintLabel();
    Step();
    const int64_t first = Renders();
    EXPECT_EQ(first, 1);
    Step(5);
    // Colour, place and alignment change together; a new render caused by one of them would raise
    // the count above 1.
    color = Color::Hex(0xFFD166).WithAlpha(0.5f);
    box.x += 13.0f;
    align = TextAlign::Left;
    Step(5);
    EXPECT_EQ(Renders(), first);
}

TEST_F(TextTest, EachChangeOfTextSizeOrWeightRendersOnce) {
    headlessRasterizingEveryFrame();
    PaintLabel();
    Step();
    const int64_t before = Renders();
    text = "Level 13";
    Step(3);
    EXPECT_EQ(Renders(), before + 1);
    size = 40.0f;
    Step(3);
    EXPECT_EQ(Renders(), before + 2);
    bold = true;
    Step(3);
    EXPECT_EQ(Renders(), before + 3);
    text = "Level 12";  // the first text again, but now larger and bold: a new look
    Step(3);
    EXPECT_EQ(Renders(), before + 4);
}

TEST_F(TextTest, TextIsTintedByItsColourAndAlignedInItsBox) {
    headless();
    color = Color::Hex(0xFF0000);
    PaintLabel();
    align = TextAlign::Left;
    Step();
    const auto left = InkColumns();
    EXPECT_GE(left.first, 20);
    EXPECT_LT(left.first, 30);
    align = TextAlign::Right;
    Step();
    const auto right = InkColumns();
    // The box ends at 20 + 500 = 520, so the last lit column must fall in 511 to 520.
    EXPECT_LE(right.second, 520);
    EXPECT_GT(right.second, 510);
    bool tinted = false;  // lit pixels are red, never white
    for (int x = right.first; x <= right.second; ++x) {
        // Row 130 is the middle of the box: 100 + 60 / 2.
        const Color c = Pixel(x, 130);
        tinted = tinted || (c.r > 0.9f && c.g < 0.05f && c.b < 0.05f);
        EXPECT_LT(c.g, 0.05f);
    }
    EXPECT_TRUE(tinted);
}

TEST_F(TextTest, WiderTextWrapsInsideItsBox) {
    const std::string sentence = "Tiles under others are locked until the tiles above are gone";
    const float wrap = 200.0f;
    const TextLayout layout = LayoutText(sentence, 18, false, wrap);
    ASSERT_GT(layout.lines.size(), 1u);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(layout.lineWidths[i], wrap) << layout.lines[i];
    }
    // Joining the lines with single spaces must rebuild the sentence, so a break may swallow one
    // space but no word.
    std::string joined;
    for (const std::string& line : layout.lines) {
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, sentence);
    EXPECT_FLOAT_EQ(MeasureText(sentence, 18.0f, false, wrap).y,
                    layout.lineHeight * static_cast<float>(layout.lines.size()));
    // A wrap width of 0 turns wrapping off; a newline in the text still starts a line.
    EXPECT_EQ(LayoutText(sentence, 18, false, 0.0f).lines.size(), 1u);
    EXPECT_EQ(LayoutText("one\ntwo", 18, false, 0.0f).lines.size(), 2u);

    headless();
    text = sentence;
    box = {170, 300, wrap, 200};
    size = 18.0f;
    PaintLabel();
    Step();
    const auto ink = InkColumns();
    EXPECT_GE(ink.first, 170);
    EXPECT_LE(ink.second, 370);
}

TEST_F(TextTest, AMissingFontLogsOnceAndDrawsNothing) {
    Fonts::SetFilesForTesting("/nonexistent/NoSuchFont.ttf", "/nonexistent/NoSuchFont-Bold.ttf");
    LogCapture log;
    headlessRasterizingEveryFrame();
    PaintLabel();
    Step(3);
    EXPECT_TRUE(log.Contains("/nonexistent/NoSuchFont.ttf"));
    EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
    EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
    // -1 is the starting value in InkColumns: no column was lit.
    EXPECT_EQ(InkColumns().second, -1);
    EXPECT_EQ(MeasureText("Level", 20.0f).x, 0.0f);
    // The font files are set through static functions, so the override could reach later tests.
    // The checks above are EXPECTs, which let a failing test still get here.
    Fonts::ResetForTesting();
}

}  // namespace
}  // namespace platform
