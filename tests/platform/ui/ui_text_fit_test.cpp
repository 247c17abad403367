/*
 * Checks that a text set to shrink gets a font size that fits the given width without exceeding
 * its nominal size, and that the width is ignored once shrinking is off. The label is a bare
 * object, with no engine or canvas behind it.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/render/text_layout.h"
#include "platform/ui/ui_text.h"

namespace platform {
namespace {

struct FitCase {
    const char* text;
    float width;
    bool shrinks;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, AShrinkingTextFitsItsWidthAndNeverGrows) {
    UiText label;
    label.text = GetParam().text;
    label.fontSize = 40.0f;
    label.bold = true;
    label.shrinkToFit = true;
    const float fitted = label.FittedFontSize(GetParam().width);
    EXPECT_LE(fitted, 40.0f);
    EXPECT_EQ(fitted < 40.0f, GetParam().shrinks) << GetParam().text;
    // Measures with the same bold setting as the label, since bold glyphs can have different
    // widths.
    EXPECT_LE(MeasureText(label.text, fitted, true).x, GetParam().width) << GetParam().text;
    label.shrinkToFit = false;
    EXPECT_FLOAT_EQ(label.FittedFontSize(GetParam().width), 40.0f);
}

// "Level 200" appears at two widths to cover mild and strong shrinking. Empty text has no width to
// reduce, so it keeps size 40 even at width 10.
INSTANTIATE_TEST_SUITE_P(Cases, TextFitTest,
                         ::testing::Values(FitCase{"Level 1", 400.0f, false},
                                           FitCase{"Level 200", 150.0f, true},
                                           FitCase{"Level 200", 60.0f, true},
                                           FitCase{"", 10.0f, false}));

}  // namespace
}  // namespace platform
