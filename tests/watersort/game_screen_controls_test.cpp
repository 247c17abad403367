/*
 * Checks the controls around the board: the title texts, the pause panel and the music buttons.
 * Each test starts a level in the real scene, finds interface elements by path or name, taps them
 * and then reads what is shown, stored or audible. Text fit is measured on the draw commands the
 * interface emits, not on layout boxes alone. The listener's volume and the device's screen size
 * are global state: the fixture resets the volume around each test, and the screen size is set
 * before the level starts.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/core/device.h"
#include "platform/render/text_layout.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_text.h"
#include "tests/watersort/scene_fixture.h"
#include "watersort/game_controller_watersort.h"
#include "watersort/level_settings.h"
#include "watersort/music_controller.h"

namespace watersort::testing {
namespace {

using platform::Prefs;

class GameScreenTest : public WaterSortSceneTest {
  protected:
    // The volume is not part of a scene, so a test that mutes it would affect the ones after it.
    // It is set on the way in and again on the way out.
    GameScreenTest() { platform::AudioListener::SetVolume(1.0f); }
    ~GameScreenTest() override { platform::AudioListener::SetVolume(1.0f); }

    [[nodiscard]] platform::ScreenRect RectOf(std::string_view path) const {
        platform::SceneObject* o = engine.Find(path);
        // ASSERT cannot be used in a method that returns a value, so a missing path is recorded as
        // a failure and an empty rectangle is returned instead of following the null pointer.
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetBehaviour<platform::RectTransform>()->screenRect()
                 : platform::ScreenRect{};
    }
    void Pause() {
        TapUi("PauseButton");
        // Gives the panel time to open. If it does not, the ASSERT leaves only this helper and the
        // test goes on with its taps.
        Frames(20);
        ASSERT_TRUE(Shown("PausePanel"));
    }
};

// Two rectangles overlap when they do so on both axes. The comparisons are strict, so touching
// edges do not count: one spanning 0 to 10 and one starting at 10 are apart.
[[nodiscard]] bool Overlap(const platform::ScreenRect& a, const platform::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The screen rectangle of a text's ink as the interface draws it: its measured line at the
// drawn size, centred in the drawn box. Empty when the text is not drawn.
[[nodiscard]] platform::ScreenRect DrawnInk(const platform::Engine& engine,
                                            const std::string& text) {
    // Painting into a list of its own gives the commands with their final font size, after any
    // shrinking to fit.
    platform::DrawList list;
    engine.FindSystem<platform::UiSystem>()->Paint(list);
    for (const platform::DrawCommand& cmd : list.commands()) {
        // The first command with this exact text wins, so the text should appear only once on the
        // screen.
        if (cmd.kind == platform::DrawKind::Text && cmd.text == text) {
            const glm::vec2 size = platform::MeasureText(cmd.text, cmd.fontSize, cmd.bold);
            // Goes from the centre to the corner: a line of 100 by 20 centred at (270, 900) starts
            // at (220, 890).
            return {cmd.center.x - size.x / 2, cmd.center.y - size.y / 2, size.x, size.y};
        }
    }
    return {};
}

struct TitleCase {
    LevelsCategories category;
    int screenWidth;
    int screenHeight;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter in failures, in place of its raw bytes.
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << "last " << CategoryName(c.category) << " level on " << c.screenWidth << "x"
        << c.screenHeight;
}

class TitleLayoutTest : public GameScreenTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleLayoutTest, TheLongestTitleNeverRunsIntoTheSideControls) {
    const TitleCase& c = GetParam();
    // Set before the level starts, so that the scene is laid out for this size from the beginning.
    platform::Device().screenWidth = c.screenWidth;
    platform::Device().screenHeight = c.screenHeight;
    // The last level has the highest number and so the most digits, which makes its title the
    // longest of the category.
    const int last = static_cast<int>(ShippedLevelSettings().levelsOf(c.category).size());
    StartLevel(c.category, last);
    Frames(2);
    for (const char* path :
         {"Canvas/TopBar/Title/LevelNumber", "Canvas/TopBar/Difficulty/DifficultyText"}) {
        const auto* text = engine.Find(path)->GetBehaviour<platform::UiText>();
        ASSERT_FALSE(text->text.empty()) << path;
        const platform::ScreenRect box = RectOf(path);
        const platform::ScreenRect ink = DrawnInk(engine, text->text);
        // A width of 0 means the text was not drawn, and the bounds below would then say nothing
        // about it.
        ASSERT_GT(ink.width, 0.0f) << text->text;
        // Half a pixel of slack on either side allows for rounding in measuring and layout.
        EXPECT_GE(ink.x, box.x - 0.5f) << text->text << " on " << c.screenWidth;
        EXPECT_LE(ink.x + ink.width, box.x + box.width + 0.5f)
            << text->text << " on " << c.screenWidth;
        for (const char* control :
             {"Canvas/TopBar/HomeButton", "Canvas/TopBar/SoundButton", "Canvas/TopBar/Coins"}) {
            // Tests the box and not the ink: the ink was just shown to lie within the box, so a
            // clear box keeps the text clear too, across its width.
            EXPECT_FALSE(Overlap(box, RectOf(control))) << text->text << " and " << control;
        }
    }
    EXPECT_EQ(
        engine.Find("Canvas/TopBar/Title/LevelNumber")->GetBehaviour<platform::UiText>()->text,
        "Level " + std::to_string(last));
}

// The three sizes share the 9:16 shape, so the cases vary the scale and the length of the title,
// not the proportions.
INSTANTIATE_TEST_SUITE_P(LastLevels, TitleLayoutTest,
                         ::testing::Values(TitleCase{LevelsCategories::Easy, 540, 960},
                                           TitleCase{LevelsCategories::Normal, 540, 960},
                                           TitleCase{LevelsCategories::Hard, 540, 960},
                                           TitleCase{LevelsCategories::Hard, 1080, 1920},
                                           TitleCase{LevelsCategories::Hard, 720, 1280}));

TEST_F(GameScreenTest, PauseCoversTheBoardUntilResumed) {
    StartLevel(LevelsCategories::Easy, 1);
    EXPECT_FALSE(Shown("PausePanel"));
    Pause();
    TapBottle(0);  // under the panel
    EXPECT_EQ(GameController_watersort::instance->FirstBottle.get(), nullptr);
    TapUi("ResumeButton");
    Frames(20);
    EXPECT_FALSE(Shown("PausePanel"));
    // The same tap now selects the bottle, which proves that the panel blocked the earlier one and
    // that it had not simply missed.
    TapBottle(0);
    EXPECT_EQ(GameController_watersort::instance->FirstBottle.get(), Bottles()[0]);
}

struct LeaveCase {
    const char* button;
    std::string_view scene;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.button;
}

class PauseLeaveTest : public GameScreenTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PauseLeaveTest, ThePausePanelLeavesTheLevel) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    StartLevel(LevelsCategories::Easy, 2);
    // Taps a move from the first bottle to the last before pausing, so that history carried over
    // into the restarted level would show.
    TapBottle(0);
    TapBottle(Bottles().size() - 1);
    WaitForPours();
    Pause();
    TapUi(GetParam().button);
    Frames(3);
    EXPECT_EQ(engine.activeSceneName(), GetParam().scene);
    // Restart leads to a game scene with a controller to inspect; without one, as in the menu, the
    // scene name is the whole check.
    if (GameController_watersort* controller = GameController_watersort::instance) {
        EXPECT_TRUE(controller->undoElements.empty());  // a fresh run of the level
        EXPECT_FALSE(Shown("PausePanel"));
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseLeaveTest,
                         ::testing::Values(LeaveCase{"PauseRestartButton", kSceneGame},
                                           LeaveCase{"PauseMenuButton", kSceneMenu}));

TEST_F(GameScreenTest, TheMusicButtonsSwitchTheMusicAndOfferTheOtherState) {
    StartLevel(LevelsCategories::Easy, 1);
    Pause();
    // Music plays: only the switch-off button shows.
    EXPECT_TRUE(Shown("Canvas/PausePanel/Card/MusicOffButton"));
    EXPECT_FALSE(Shown("Canvas/PausePanel/Card/MusicOnButton"));
    // The two buttons swap places: each tap must change the volume and leave only the button for
    // the opposite action.
    TapUi("MusicOffButton");
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(Shown("Canvas/PausePanel/Card/MusicOnButton"));
    EXPECT_FALSE(Shown("Canvas/PausePanel/Card/MusicOffButton"));
    TapUi("MusicOnButton");
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(Shown("Canvas/PausePanel/Card/MusicOffButton"));
}

TEST_F(GameScreenTest, TheGamesMusicSwitchIsTheMenusOne) {
    Prefs::SetInt(kKeyGdprStatus, 0);
    Open(kSceneMenu);  // makes the persistent switch, music off
    StartLevel(LevelsCategories::Easy, 1);
    Pause();
    EXPECT_TRUE(Shown("Canvas/PausePanel/Card/MusicOnButton"));
    TapUi("MusicOnButton");
    // The fallback of 0 means that a switch which changed the volume but stored nothing would fail
    // here.
    EXPECT_EQ(Prefs::GetInt(kKeyMusicEnabled, 0), 1);
    Open(kSceneMenu);
    // Back in the menu the music is still on and the menu offers to switch it off, so both screens
    // work on the same state.
    EXPECT_FLOAT_EQ(platform::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(Shown("Canvas/MusicOffButton"));
}

}  // namespace
}  // namespace watersort::testing
