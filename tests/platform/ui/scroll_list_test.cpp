/*
 * Checks a scrolling list that keeps objects only for the entries near its view and reuses them as
 * it moves. The fixture supplies one callback that makes an entry and one that fills it for an
 * index, and both record their calls, so the tests can tell reuse from creation. Offsets are set
 * directly or through simulated presses and drags, and frames are stepped to let inertia and
 * spring-back run. The last two tests check the motion functions on their own, without a list.
 */
#include "platform/ui/scroll_list.h"

#include <gtest/gtest.h>

#include "platform/ui/rect_clip.h"
#include "platform/ui/scroll_motion.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// Both ends are included, and the result is empty when last is below first.
std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int i = first; i <= last; ++i) {
        r.push_back(i);
    }
    return r;
}

// A 500x600 list at (20, 100) on screen with 100 entries of 100 units, each a button that
// records the entry name its fill gave it.
class ScrollListTest : public UiTest {
  protected:
    ScrollListTest() {
        SceneObject* canvas = MakeCanvas("canvas");
        UiImage* background = MakeImage(canvas, "list", kViewport);
        background->object().AddBehaviour<RectClip>();
        list = background->object().AddBehaviour<ScrollList>();
        list->content =
            CreateUiObject(engine, "content", &background->object())->GetBehaviour<RectTransform>();
        list->SetEntryProvider(
            100, 100.0f,
            [this](int index, SceneObject& entry) {
                // Runs again whenever an object is reused for another index, so the name tells
                // which entry it shows now.
                entry.setName("entry " + std::to_string(index));
                fills.push_back(index);
            },
            [this](Engine& e, SceneObject* parent) {
                ++made;
                SceneObject* entry = CreateUiObject(e, "entry", parent);
                entry->AddBehaviour<UiImage>();
                // The name is read at the time of the click, not when the button is made, because
                // by then the object may stand for another entry.
                entry->AddBehaviour<Button>()->onClick.AddListener(
                    [this, entry] { clicks.push_back(entry->name()); });
                return entry;
            });
        // Tests start with the first entries already made and laid out.
        engine.StepFrames(1);
    }

    static constexpr ScreenRect kViewport{20, 100, 500, 600};
    ScrollList* list = nullptr;
    int made = 0;
    std::vector<int> fills;
    std::vector<std::string> clicks;
};

TEST_F(ScrollListTest, MakesOnlyTheVisibleEntriesPlusAMarginAndRecyclesThem) {
    EXPECT_EQ(list->shownEntryIndices(), Range(0, 7));  // six visible, two more below
    EXPECT_EQ(made, 8);

    list->SetScrollOffset(3000.0f);
    // Entries 30 to 35 fill the 600-unit view, with a margin of two on both sides. At the top
    // there is nothing above, hence eight there and ten here.
    EXPECT_EQ(list->shownEntryIndices(), Range(28, 37));
    EXPECT_EQ(made, 10);  // the eight old ones reused, two more needed
    SceneObject* thirtieth = list->EntryObject(30);
    ASSERT_NE(thirtieth, nullptr);
    EXPECT_EQ(thirtieth->name(), "entry 30");
    EXPECT_NEAR(thirtieth->GetBehaviour<RectTransform>()->screenRect().y, kViewport.y, 1e-3f);

    fills.clear();
    list->SetScrollOffset(0.0f);
    EXPECT_EQ(list->shownEntryIndices(), Range(0, 7));
    // Each entry shown is filled once on the way back, in index order, using eight of the ten
    // objects that exist.
    EXPECT_EQ(fills, Range(0, 7));
    EXPECT_EQ(made, 10);
    EXPECT_EQ(list->createdEntryCount(), 10);

    list->SetVerticalNormalizedPosition(0.0f);
    // The end is 100 * 100 - 600 = 9400; position 0 means the bottom and 1 the top.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 9400.0f);  // the content's bottom at the view's
    EXPECT_EQ(list->shownEntryIndices(), Range(92, 99));

    list->SetEntryCount(3);
    // Three entries take 300 units, less than the view, so the old offset has to be pulled back to
    // 0 and the list counts as being at the top.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
    EXPECT_EQ(list->shownEntryIndices(), Range(0, 2));
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollListTest, DragMovesTheContentWithTheFingerThenInertiaCoasts) {
    struct Case {
        bool inertia;
        bool coasts;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        list->SetScrollOffset(0.0f);
        list->inertia = c.inertia;
        Press({270, 600});
        for (int i = 1; i <= 6; ++i) {
            // Moving the finger up raises the offset: six steps of 50 make the 300 expected, with
            // nothing lost to recognising the drag.
            MoveTo({270, 600.0f - 50.0f * i});
        }
        EXPECT_FLOAT_EQ(list->scrollOffset(), 300.0f);
        EXPECT_NEAR(list->verticalNormalizedPosition(), 1.0f - 300.0f / 9400.0f, 1e-5f);
        Release({270, 300});
        engine.StepSeconds(6.0);
        // The one pixel of slack keeps rounding from being taken for coasting.
        EXPECT_EQ(list->scrollOffset() > 301.0f, c.coasts) << c.inertia;
        EXPECT_FLOAT_EQ(list->velocity(), 0.0f);
        EXPECT_TRUE(clicks.empty());
    }
}

TEST_F(ScrollListTest, PullingPastTheTopStretchesElasticallyAndSpringsBack) {
    Press({270, 200});
    MoveTo({270, 350});
    MoveTo({270, 500});
    // The finger went 300 pixels down from offset 0, so the raw pull is -300 and the view's 600
    // sets the resistance.
    EXPECT_NEAR(list->scrollOffset(), RubberBandOffset(-300.0f, 600.0f), 1e-3f);
    EXPECT_GT(list->scrollOffset(), -300.0f);
    EXPECT_LT(list->scrollOffset(), 0.0f);
    Release({270, 500});
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
}

TEST_F(ScrollListTest, ScrollingCancelsThePressOfTheEntryBeneathButATapClicksIt) {
    Tap({270, 350});  // the third entry, from 300 to 400
    EXPECT_EQ(clicks, std::vector<std::string>{"entry 2"});

    clicks.clear();
    // Starts on the entry just tapped, so only the movement can explain the missing click.
    Drag({270, 350}, {270, 250}, 4);
    EXPECT_TRUE(clicks.empty());
    EXPECT_GT(list->scrollOffset(), 90.0f);
}

TEST_F(ScrollListTest, ListsScrollWhileTheGameIsPaused) {
    // Scaled time stands still from here on, so dragging and scrolling must not depend on it.
    engine.clock().timeScale = 0.0f;
    list->SetScrollOffset(500.0f);
    Press({270, 200});
    MoveTo({270, 500});
    Release({270, 500});
    engine.StepSeconds(0.5);
    EXPECT_LT(list->scrollOffset(), 500.0f);  // coasting ran on unscaled time
}

TEST(ScrollMotionTest, RubberBandGivesLessAndLessAndNeverAWholeView) {
    float previous = 0.0f;
    for (float pull : {10.0f, 100.0f, 1000.0f, 100000.0f}) {
        // Growing pulls must move further each time, yet stay below both the pull and the view
        // height, even at 100000. Negative pulls mirror positive ones, so both ends of a list feel
        // alike.
        const float moved = RubberBandOffset(pull, 600.0f);
        EXPECT_GT(moved, previous);
        EXPECT_LT(moved, pull);
        EXPECT_LT(moved, 600.0f);
        EXPECT_FLOAT_EQ(RubberBandOffset(-pull, 600.0f), -moved);
        previous = moved;
    }
}

TEST(ScrollMotionTest, SmoothDampArrivesWithoutOvershooting) {
    float position = -200.0f, velocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is passed by reference and carries over from frame to frame, so the same
        // variable has to be used throughout.
        position = SmoothDampTowards(position, 0.0f, velocity, 0.1f, 1.0f / 60.0f);
        // The motion starts below the target, so a positive value would be an overshoot. The 120
        // frames make two seconds, twenty times the 0.1 smoothing time.
        ASSERT_LE(position, 0.0f);
    }
    EXPECT_NEAR(position, 0.0f, 0.01f);
}

}  // namespace
}  // namespace platform
