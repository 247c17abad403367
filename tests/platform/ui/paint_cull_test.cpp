/*
 * Checks the culling that leaves out draw commands lying wholly outside a clip. The first test
 * feeds hand-made commands to the predicate, whose answer must lean towards keeping: a needless
 * draw costs time, a wrong cull loses pixels. The fixture then builds a long scrolling list and
 * paints it twice, once culled by its viewport and once under an equal clip that culls nothing.
 * Both lists are rendered headless and compared pixel by pixel, and a last test counts what was
 * recorded.
 */
#include "platform/ui/paint_cull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/render/display.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/ui_text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// Spans x 100 to 400 and y 200 to 600; the cases below are placed around these edges.
constexpr ScreenRect kClip{100, 200, 300, 400};

// Commands store a centre and a size, so the rectangle given is the one before rotation about that
// centre.
DrawCommand Box(DrawKind kind, ScreenRect r, float rotation = 0.0f) {
    DrawCommand c;
    c.kind = kind;
    c.center = r.center();
    c.size = {r.width, r.height};
    c.rotationDegrees = rotation;
    return c;
}

DrawCommand Text(ScreenRect r, std::string text, float rotation = 0.0f) {
    DrawCommand c = Box(DrawKind::Text, r, rotation);
    c.text = std::move(text);
    c.fontSize = 24.0f;
    return c;
}

DrawCommand Line(std::vector<glm::vec2> points, float width) {
    DrawCommand c;
    c.kind = DrawKind::Polyline;
    c.points = std::move(points);
    c.lineWidth = width;
    return c;
}

TEST(LiesOutsideClip, CullsOnlyWhatSurelyMissesTheClip) {
    struct Case {
        const char* name;
        DrawCommand command;
        bool culled;
    };
    // Examples of the margins: the turned rect has its centre at y 620 and a half height of (50 +
    // 10) * 0.707, about 42, so a corner rises to about 578, above the clip's bottom at 600. Six
    // one-word lines at font size 24 take at least 144 pixels, far more than their box of 20. The
    // thick line's own edge stops at 640 - 20 = 620, yet it is kept because a join can stick out
    // further than half the width. Turned text is kept even 300 pixels away.
    const Case cases[] = {
        {"rect far below", Box(DrawKind::Rect, {120, 700, 100, 50}), true},
        {"rect far left", Box(DrawKind::Ellipse, {0, 300, 60, 60}), true},
        {"rect overlapping the bottom edge", Box(DrawKind::Rect, {120, 590, 100, 50}), false},
        {"rect one pixel past the edge (antialiasing reaches)",
         Box(DrawKind::Rect, {120, 601, 100, 50}), false},
        {"rotated rect whose corner swings in", Box(DrawKind::Rect, {120, 610, 100, 20}, 45.0f),
         false},
        {"unrotated twin of that rect", Box(DrawKind::Rect, {120, 610, 100, 20}), true},
        {"image above", Box(DrawKind::Image, {120, 0, 100, 150}), true},
        {"short text far below", Text({120, 700, 100, 50}, "17"), true},
        {"text whose lines may stack up into the clip", Text({120, 630, 100, 20}, "a b c d e f"),
         false},
        {"long word whose box is left of the clip", Text({40, 300, 50, 30}, "Extraordinary"),
         false},
        {"turned text far below", Text({120, 900, 100, 50}, "17", 10.0f), false},
        {"thin line below", Line({{120, 640}, {300, 640}}, 4.0f), true},
        {"thick line whose joins may reach in", Line({{120, 640}, {300, 660}}, 40.0f), false},
        {"polygon right",
         [] {
             DrawCommand c;
             c.kind = DrawKind::Polygon;
             c.points = {{450, 300}, {500, 300}, {470, 350}};
             return c;
         }(),
         true},
        {"triangles straddling",
         [] {
             // One vertex at x 150 is inside the clip and two at x 50 are not, so the bounds of
             // the whole set have to be tested, not single points.
             DrawCommand c;
             c.kind = DrawKind::Triangles;
             c.vertices = {{{50, 300}, Color::White()},
                           {{150, 300}, Color::White()},
                           {{50, 350}, Color::White()}};
             return c;
         }(),
         false},
        {"rect of unknown width",
         [] {
             DrawCommand c = Box(DrawKind::Rect, {-200, 300, 10, 10});
             // Comparisons with NaN are false, so a test written as "not overlapping" could cull
             // this by accident. Unknown bounds have to count as possibly visible, even with the
             // centre far to the left.
             c.size.x = std::numeric_limits<float>::quiet_NaN();
             return c;
         }(),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LiesOutsideClip(c.command, kClip), c.culled) << c.name;
    }
}

// A viewport with a tall column of outlined buttons, the interface's scrolling list in small.
class ScrollListPaintTest : public UiTest {
  protected:
    // Edges off whole pixels, as scaled layouts have them: the rasteriser widens such a clip.
    static constexpr ScreenRect kViewport{40, 180.4f, 460, 600.2f};

    // The content starts out exactly on the viewport, so buttons can be placed by screen position
    // at scroll 0. The 20 rows run far past its bottom edge, which is fine because only the
    // viewport clips.
    ScrollListPaintTest() {
        SceneObject* canvas = MakeCanvas("canvas");
        viewport = CreateUiObject(engine, "viewport", canvas);
        Place(*viewport->GetBehaviour<RectTransform>(), kViewport);
        clip = viewport->AddBehaviour<RectClip>();
        content = CreateUiObject(engine, "content", viewport);
        PlaceIn(*content, kViewport, kViewport);
        for (int i = 0; i < 60; ++i) {
            AddButton(i);
        }
    }

    // Positions o at a screen rectangle, its parent's rectangle being parent at scroll 0.
    static void PlaceIn(SceneObject& o, ScreenRect parent, ScreenRect at) {
        RectTransform& rect = *o.GetBehaviour<RectTransform>();
        // Anchors and pivot all at the bottom left leave no stretching, so sizeDelta is the plain
        // size.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
        // Turns y down into y up by measuring from the parent's bottom edge to the bottom of o.
        // For the first button that is 180.4 + 600.2 - 187.4 - 90 = 503.2.
        rect.anchoredPosition = {at.x - parent.x, parent.y + parent.height - at.y - at.height};
        rect.sizeDelta = {at.width, at.height};
    }

    void AddButton(int i) {
        // Rows of three, 97 pixels apart, so rows cross the viewport's edges at most scrolls.
        const ScreenRect at{kViewport.x + 10.0f + static_cast<float>(i % 3) * 150.0f,
                            kViewport.y + 7.0f + static_cast<float>(i / 3) * 97.0f, 140, 90};
        SceneObject* button = CreateUiObject(engine, "button", content);
        PlaceIn(*button, kViewport, at);
        auto* image = button->AddBehaviour<UiImage>();
        image->shape = UiShape::RoundedRect;
        image->cornerRadius = 18.0f;
        image->outlineWidth = 4.0f;
        image->color = Color::Hex(0x3080E0);
        image->outlineColor = Color::Hex(0x102040);
        SceneObject* label = CreateUiObject(engine, "label", button);
        // The labels and badges are children of the button, so its own rectangle is the parent
        // here, not the viewport.
        PlaceIn(*label, at, {at.x + 10, at.y + 20, 120, 50});
        auto* text = label->AddBehaviour<UiText>();
        // Every fourth label has a second line that overflows its box.
        text->text = std::to_string(i + 1) + (i % 4 == 0 ? "\nstar" : "");
        text->fontSize = 36.0f;
        SceneObject* badge = CreateUiObject(engine, "badge", button);
        // Sticks out 12 pixels above the button and 10 to its right, so a badge can be in view
        // while its button is not.
        PlaceIn(*badge, at, {at.x + 110, at.y - 12, 40, 40});
        auto* star = badge->AddBehaviour<UiImage>();
        star->shape = UiShape::Circle;
        star->color = Color::Hex(0xF0C020);
        // Turns about the bottom left corner, the pivot set by PlaceIn, so the circle moves as
        // well as turns. Its commands also carry a rotation the culling must allow for.
        badge->setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    }

    void ScrollTo(float pixels) {
        // Positive y is up, so a larger value brings later rows into view.
        content->GetBehaviour<RectTransform>()->anchoredPosition.y = pixels;
        engine.StepFrames(1);
    }

    // The list as painted with its viewport's clip (culled), or with the same clip pushed on the
    // list beforehand, which reaches every command and culls nothing.
    DrawList Paint(bool viaViewport) {
        clip->setEnabled(viaViewport);
        DrawList list;
        if (!viaViewport) {
            list.PushClip(kViewport);
        }
        ui.Paint(list);
        // Put back so that later hit tests and paints see the list clipped again.
        clip->setEnabled(true);
        return list;
    }

    static std::vector<uint8_t> Pixels(const DrawList& list) {
        Display::Opening opening = Display::OpenHeadless();
        EXPECT_TRUE(opening.display) << opening.error;
        if (!opening.display) {
            // The failed expectation above has already failed the test, so two empty results can't
            // pass as a match.
            return {};
        }
        opening.display->Present(list, nullptr);
        SurfacePtr surface = opening.display->Capture();
        std::vector<uint8_t> bytes;
        const auto* rows = static_cast<const uint8_t*>(surface->pixels);
        const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are stepped by pitch, which may include padding after the visible pixels. Only
            // the 4 bytes per pixel are copied, so padding can't show up as a difference.
            const uint8_t* row = rows + static_cast<ptrdiff_t>(y) * surface->pitch;
            bytes.insert(bytes.end(), row, row + rowBytes);
        }
        return bytes;
    }

    SceneObject* viewport = nullptr;
    SceneObject* content = nullptr;
    RectClip* clip = nullptr;
};

TEST_F(ScrollListPaintTest, CulledListPaintsTheSamePixelsAtEveryScroll) {
    // 85.2 leaves a row 0.2 pixels below the viewport, 193.8 one 0.2 pixels above it: both still
    // show in the widened clip's edge pixels.
    for (float scroll : {0.0f, 37.0f, 85.2f, 193.8f, 700.0f, 1341.5f, 1900.0f}) {
        ScrollTo(scroll);
        const DrawList culled = Paint(true);
        const DrawList whole = Paint(false);
        // Without this the comparison could pass simply because nothing had been culled.
        EXPECT_LT(culled.commands().size(), whole.commands().size()) << "scroll " << scroll;
        const std::vector<uint8_t> a = Pixels(culled), b = Pixels(whole);
        // The loop indexes b by the size of a, so the sizes must match first.
        ASSERT_EQ(a.size(), b.size());
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            // Compares four bytes at once, so a pixel counts once however many of its channels
            // differ.
            differing += std::memcmp(&a[i], &b[i], 4) != 0 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << "pixels differing at scroll " << scroll;
    }
}

TEST_F(ScrollListPaintTest, OnlyGraphicsWhollyOutsideTheViewportGoUnrecorded) {
    ScrollTo(0.0f);
    size_t shapes = 0;
    const DrawList list = Paint(true);
    for (const DrawCommand& c : list.commands()) {
        // Text is left out of the count, since its bounds are judged more loosely and labels below
        // the viewport may still be recorded.
        if (c.kind != DrawKind::Text) {
            ++shapes;
            EXPECT_FALSE(LiesOutsideClip(c, kViewport));
        }
    }
    // Rows 0..6 reach into the 600-pixel viewport (row 6 starts at 589): 21 buttons, 21 badges.
    EXPECT_EQ(shapes, 42u);
    // Hits still reach a partly shown button, and none below the viewport.
    EXPECT_EQ(HitName({kViewport.x + 20, kViewport.y + kViewport.height - 2}), "button");
    // Row 6 goes on below the viewport, so this point is still inside a button's rectangle and
    // only the clip keeps the hit away.
    EXPECT_EQ(HitName({kViewport.x + 20, kViewport.y + kViewport.height + 20}), "");
}

}  // namespace
}  // namespace platform
