/*
 * Builds the settings, challenges and tasks panels and the confirmation, coin and gift popups.
 * Apart from the gift ribbon, each panel starts with MakePanel, which makes a hidden modal and
 * returns its card: content goes on the card, while opening and closing act on the card's parent,
 * reached through PanelOf. Controls and panels the menu needs are stored in its fields, so the
 * menu must exist before the builders run. Clicks travel back through OnMenu or a captured handle,
 * tested when the click comes, so a handler that outlives its target does nothing.
 */
#include <array>
#include <string>

#include "parkingjam/model/challenge_rules.h"
#include "parkingjam_menu/menu_parts.h"
#include "parkingjam_menu/tarn_main_menu.h"
#include "parkingjam_menu/task_card.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "view/decorative_motion.h"

namespace menu_parts {
namespace {

using platform::Color;
using platform::Engine;
using platform::SceneObject;

// Anchors at the parent's centre with y upwards, so {0, 520} on the 1560-high settings card lies
// 260 units below its top edge.
platform::UiText* Text(Engine& e, SceneObject* parent, const std::string& name, glm::vec2 at,
                       glm::vec2 size, const std::string& text, float font, Color colour = kInk,
                       bool bold = true) {
    return platform::MakeLabel(e, name, parent, {0.5f, 0.5f}, size, at, text, font, colour, bold);
}

// A toggle drawn as a rounded switch with a label at its left.
platform::Toggle* SwitchRow(Engine& e, SceneObject* card, const std::string& name, float y,
                            const std::string& label) {
    SceneObject* row = platform::MakeUiNode(e, name, card, {0.5f, 0.5f}, {820, 110}, {0, y});
    auto* text =
        platform::MakeLabel(e, "Label", row, {0.0f, 0.5f}, {560, 100}, {0, 0}, label, 46, kInk);
    text->align = platform::TextAlign::Left;
    auto* box = platform::MakeCard(e, "Switch", row, {1.0f, 0.5f}, {170, 96}, {0, 0},
                                   Color::Hex(0xdee2e6), 48);
    auto* knob =
        platform::MakeCard(e, "On", &box->object(), {0.5f, 0.5f}, {170, 96}, {0, 0}, kGreen, 48);
    // The green knob is as large as the box and covers it, so it must let taps through to the box,
    // which is the graphic the toggle uses. The tick is a child of the knob and comes and goes
    // with it.
    knob->raycastTarget = false;
    menu_parts::MakeIcon(e, "Check", &knob->object(), "check", Color::White(), 0.6f);
    auto* toggle = box->object().AddBehaviour<platform::Toggle>();
    toggle->targetGraphic = box;
    toggle->checkmark = knob;
    return toggle;
}

// The fill and the handle share an area that fills the track. Both are made with no size and then
// stretched to that area, which leaves their extent to the slider through fillRect and handleRect.
// Neither takes taps, so a press lands on the track.
platform::Slider* VolumeSlider(Engine& e, SceneObject* card, float y) {
    auto* track = platform::MakeCard(e, "VolumeSlider", card, {0.5f, 0.5f}, {760, 44}, {0, y},
                                     Color::Hex(0xdee2e6), 22);
    auto* slider = track->object().AddBehaviour<platform::Slider>();
    slider->targetGraphic = track;
    SceneObject* area = platform::MakeFillNode(e, "FillArea", &track->object());
    auto* fill = platform::MakeCard(e, "Fill", area, {0.5f, 0.5f}, {0, 0}, {0, 0}, kBlue, 22);
    fill->raycastTarget = false;
    slider->fillRect = fill->object().GetBehaviour<platform::RectTransform>();
    slider->fillRect->Stretch();
    auto* handle =
        platform::MakeCard(e, "Handle", area, {0.5f, 0.5f}, {0, 0}, {0, 0}, Color::White(), 45);
    handle->shape = platform::UiShape::Circle;
    handle->outlineWidth = 8;
    handle->outlineColor = kBlue;
    handle->raycastTarget = false;
    slider->handleRect = handle->object().GetBehaviour<platform::RectTransform>();
    slider->handleRect->Stretch();
    // Set after Stretch so that stretching cannot overwrite it. The height adds to that of the
    // 44-unit track: 44 + 46 = 90, equal to the width given, so the handle is round and stands out
    // above and below the track.
    slider->handleRect->sizeDelta = {90, 46};
    // Starts at full volume without calling listeners, so building the slider does not count as a
    // change by the player.
    slider->SetValueWithoutNotify(1.0f);
    return slider;
}

platform::Button* Btn(Engine& e, SceneObject* parent, const std::string& name, glm::vec2 at,
                      glm::vec2 size, const std::string& label, Color colour,
                      std::function<void()> onClick, const std::string& icon = "") {
    return menu_parts::MakeButton(e, name, parent, {0.5f, 0.5f}, size, at, label, icon, colour,
                                  std::move(onClick));
}

}  // namespace

// The style is built on the first call and lives until the program ends, so the returned reference
// stays valid. The changes are made to a copy, which leaves the reference style as it is for other
// users.
const platform::UiStyle& MenuStyle() {
    static const platform::UiStyle style = [] {
        platform::UiStyle s = platform::ReferenceUiStyle();
        s.iconLook = platform::UiIconLook::Parts;
        s.button.labelCap = 46.0f;
        s.button.tallLabelCap = 56.0f;
        return s;
    }();
    return style;
}

// MakeModal answers the card, whose parent is the panel to show or hide. A null card gives null,
// which OpenPanel and ClosePanel both accept.
SceneObject* PanelOf(SceneObject* card) {
    return card ? card->parent() : nullptr;
}

void OpenPanel(SceneObject* panel) {
    if (!panel) {
        return;
    }
    // A panel with an AnimatedView is shown through it; one without is simply switched on.
    if (auto* view = panel->GetBehaviour<platform::AnimatedView>()) {
        view->Show();
    } else {
        panel->SetActive(true);
    }
}

void ClosePanel(SceneObject* panel) {
    if (!panel) {
        return;
    }
    auto* view = panel->GetBehaviour<platform::AnimatedView>();
    // Hide is used only for a panel that is really on show. If the panel or one of its parents is
    // inactive, there is nothing to animate and the panel is switched off at once.
    if (view && panel->activeInHierarchy()) {
        view->Hide();
    } else {
        panel->SetActive(false);
    }
}

// Turns a call that needs the menu into a click handler without arguments. A handle is captured in
// place of the raw pointer and tested on each click; a null menu likewise gives a handler that
// does nothing.
std::function<void()> OnMenu(Tarn_MainMenu* menu, std::function<void(Tarn_MainMenu&)> call) {
    platform::Ref<Tarn_MainMenu> ref(menu);
    return [ref, call = std::move(call)] {
        if (ref) {
            call(*ref);
        }
    };
}

SceneObject* MakePanel(Engine& engine, const std::string& name, SceneObject* canvas, glm::vec2 size,
                       const std::string& title, bool closeButton) {
    SceneObject* card = platform::MakeModal(engine, name, canvas, size, title, kInk, MenuStyle());
    SceneObject* panel = PanelOf(card);
    if (closeButton) {
        // The handler holds the panel rather than the card, because closing the card alone would
        // leave its parent active.
        platform::Ref<SceneObject> ref(panel);
        menu_parts::MakeButton(engine, "CloseButton", card, {1.0f, 1.0f}, {110, 110}, {-75, -75},
                               "", "cross", Color::Hex(0xe5484d), [ref] { ClosePanel(ref.get()); });
    }
    // Switched off directly, without a hiding animation, since the panel has not been shown yet.
    // Builders go on adding children to the inactive card.
    panel->SetActive(false);
    return card;
}

// ---- settings -------------------------------------------------------------------------------

void BuildSettingsPanel(Engine& e, SceneObject* canvas, Tarn_MainMenu& menu) {
    // Made without a close cross, so the buttons that close it are Cancel and Save, and both tell
    // the menu what became of the changes.
    SceneObject* card = MakePanel(e, "SettingsPanel", canvas, {960, 1560}, "Settings", false);
    Text(e, card, "VolumeLabel", {0, 520}, {820, 70}, "Volume", 46);
    menu.sfxSlider = VolumeSlider(e, card, 430);
    Text(e, card, "QualityLabel", {0, 320}, {820, 70}, "Graphics", 46);
    const char* names[] = {"Low", "Medium", "High"};
    // k is both the slot in qualityButtons and the place in the row: Low goes to slot 0 and High
    // to slot 2. Centres at -270, 0 and 270 leave 20 units between the 250-wide boxes.
    for (int k = 0; k < 3; ++k) {
        auto* box =
            platform::MakeCard(e, std::string("Quality") + names[k], card, {0.5f, 0.5f}, {250, 100},
                               {-270.0f + 270.0f * k, 220}, Color::Hex(0xadb5bd), 50);
        auto* on = platform::MakeCard(e, "On", &box->object(), {0.5f, 0.5f}, {250, 100}, {0, 0},
                                      kBlue, 50);
        on->raycastTarget = false;
        Text(e, &box->object(), "Label", {0, 0}, {230, 90}, names[k], 42, Color::White());
        auto* toggle = box->object().AddBehaviour<platform::Toggle>();
        toggle->targetGraphic = box;
        toggle->checkmark = on;
        menu.qualityButtons[static_cast<std::size_t>(k)] = toggle;
    }
    menu.vibration = SwitchRow(e, card, "VibrationRow", 80, "Vibration");
    menu.colourBlind = SwitchRow(e, card, "ColourBlindRow", -50, "Colour-blind symbols");
    Btn(e, card, "RateButton", {-280, -200}, {250, 110}, "Rate us", kOrange,
        OnMenu(&menu, [](Tarn_MainMenu& m) { m.ShowRateUs(); }));
    Btn(e, card, "MoreFunButton", {0, -200}, {250, 110}, "More fun", kOrange,
        OnMenu(&menu, [](Tarn_MainMenu& m) { m.MoreFunBtn(); }));
    Btn(e, card, "PrivacyButton", {280, -200}, {250, 110}, "Privacy", kOrange,
        OnMenu(&menu, [](Tarn_MainMenu& m) { m.privacyBtn(); }));
    // The dialog is looked up by name at the click, because BuildDialogs makes it after this panel
    // and Confirm stores only the exit dialog in the menu.
    Btn(e, card, "ResetButton", {0, -350}, {520, 110}, "Reset progress", Color::Hex(0xe5484d),
        OnMenu(&menu, [](Tarn_MainMenu& m) { OpenPanel(m.engine().Find("ResetDialogue", true)); }));
    // Both buttons below call the menu first and close afterwards, so cancelSettings and
    // saveSettings run while the panel is still open. The close sits inside OnMenu and is skipped
    // too if the menu is gone.
    platform::Ref<SceneObject> panel(PanelOf(card));
    Btn(e, card, "CancelButton", {-210, -580}, {360, 130}, "Cancel", kGrey,
        OnMenu(&menu, [panel](Tarn_MainMenu& m) {
            m.cancelSettings();
            ClosePanel(panel.get());
        }));
    Btn(e, card, "SaveButton", {210, -580}, {360, 130}, "Save", kGreen,
        OnMenu(&menu, [panel](Tarn_MainMenu& m) {
            m.saveSettings();
            ClosePanel(panel.get());
        }));
}

// ---- challenges -----------------------------------------------------------------------------

namespace {

// Child 0 the price tag (text first), 1 the cleared mark (text first), 2 the title, 3 the lock.
SceneObject* ChallengeButton(Engine& e, SceneObject* card, Tarn_MainMenu& menu, int k,
                             glm::vec2 at) {
    const glm::vec2 size{420, 210};
    SceneObject* node =
        platform::MakeUiNode(e, "Challenge" + std::to_string(k), card, {0.5f, 0.5f}, size, at);
    auto* face = platform::AddImage(node, Color::Hex(0x845ef7), platform::UiShape::RoundedRect, 40);
    face->gradientBottom = Color::Hex(0x5f3dc4);
    auto* button = node->AddBehaviour<platform::Button>();
    button->targetGraphic = face;
    // k is captured by value and counts from 1, unlike the array that holds the buttons, which
    // counts from 0.
    button->onClick.AddListener(OnMenu(&menu, [k](Tarn_MainMenu& m) { m.PlayChallangeLevel(k); }));
    // Makes a price pill for either state. The label is created before the icon, which gives the
    // text first place among the pill's children; swapping them would break the child order stated
    // above. The pill ignores taps so that they reach the button's face.
    auto tag = [&](const std::string& name, Color colour, const char* icon, Color iconColour) {
        auto* pill =
            platform::MakeCard(e, name, node, {0.5f, 0.0f}, {220, 66}, {0, 24}, colour, 33);
        pill->raycastTarget = false;
        platform::MakeLabel(e, "Price", &pill->object(), {0.6f, 0.5f}, {150, 60}, {0, 0}, "0", 38,
                            Color::White());
        menu_parts::MakeIcon(e, "Icon", &pill->object(), icon, iconColour, 0.7f, {-72, 0});
        return &pill->object();
    };
    // Creation order is child order, so this tag must stay ahead of the cleared mark, and the
    // title and the lock must follow both.
    tag("PriceTag", kInk.WithAlpha(0.5f), "coin", Color::Hex(0xffc53d));
    // Cleared: the same price on green, a tick in place of the coin.
    SceneObject* cleared = tag("Cleared", kGreen, "check", Color::White());
    platform::MakeLabel(e, "Title", node, {0.5f, 1.0f}, {380, 70}, {0, -22},
                        "Challenge " + std::to_string(k), 42, Color::White());
    // The veil covers the whole face but ignores taps, so it does not by itself keep clicks from
    // the button.
    SceneObject* lock = platform::MakeFillNode(e, "Lock", node);
    platform::AddImage(lock, kInk.WithAlpha(0.35f), platform::UiShape::RoundedRect, 40)
        ->raycastTarget = false;
    SceneObject* padlock =
        platform::MakeUiNode(e, "Padlock", lock, {1.0f, 1.0f}, {80, 80}, {12, 12});
    platform::AddImage(padlock, Color::Hex(0xe03131), platform::UiShape::Circle)->raycastTarget =
        false;
    menu_parts::MakeIcon(e, "LockIcon", padlock, "lock", Color::White(), 0.62f);
    // The cleared mark lies exactly over the price tag, so it starts hidden and leaves the price
    // in view, while the lock starts visible.
    cleared->SetActive(false);
    return node;
}

}  // namespace

void BuildChallengesPanel(Engine& e, SceneObject* canvas, Tarn_MainMenu& menu) {
    SceneObject* card = MakePanel(e, "ChallengesPanel", canvas, {980, 1560}, "Challenges");
    Text(e, card, "Hint", {0, 560}, {880, 60}, "Every ten levels opens a new challenge", 36,
         kInk.WithAlpha(0.7f), false);
    // The buttons fill two columns row by row. For k = 4 the column is 1 and the row is 1, so the
    // button stands at x = 225, y = 145 and goes into slot 3 of the array.
    for (int k = 1; k <= Tarn_MainMenu::kChallengeCount; ++k) {
        const int column = (k - 1) % 2;
        const int row = (k - 1) / 2;
        menu.challangeLevelsArr[static_cast<std::size_t>(k - 1)] =
            ChallengeButton(e, card, menu, k, {-225.0f + 450.0f * column, 380.0f - 235.0f * row});
    }
}

// ---- tasks ----------------------------------------------------------------------------------

namespace {

// Together these give 20 cards, numbered 0 to 19 across the pages.
constexpr int kTasksPerPage = 5;
constexpr int kTaskPages = 4;
// Tasks 0..7 are achieved in play (kTaskLevels); the other cards wait for tasks to come.
using parkingjam::kTaskLevels;

// Cards past the end of the table get the placeholder text, so adding a level to kTaskLevels turns
// the next card into a real task without a change here.
std::string TaskText(int index) {
    if (index < static_cast<int>(kTaskLevels.size())) {
        return "Win level " + std::to_string(kTaskLevels[static_cast<std::size_t>(index)]);
    }
    return "A new task is on its way";
}

// The reward grows by 50 with each task: index 0 pays 100 and index 3 pays 250. Past the table it
// is 0, in step with the placeholder text.
int TaskReward(int index) {
    return index < static_cast<int>(kTaskLevels.size()) ? 100 + 50 * index : 0;
}

// Makes one card and hands its parts to a TaskCard. The two labels start as an empty text and "0";
// the real description and reward are given to the behaviour through desc and coinsRewardAmount.
void TaskCardAt(Engine& e, SceneObject* page, Tarn_MainMenu& menu, int index, float y) {
    auto* face = platform::MakeCard(e, "Task" + std::to_string(index), page, {0.5f, 0.5f},
                                    {880, 210}, {0, y}, Color::White(), 40);
    face->outlineWidth = 5;
    face->outlineColor = Color::Hex(0xdee2e6);
    face->raycastTarget = false;
    SceneObject* node = &face->object();
    auto* task = node->AddBehaviour<TaskCard>();
    task->indx = index;
    task->coinsRewardAmount = TaskReward(index);
    task->desc = TaskText(index);
    task->mainMenu = &menu;
    auto* description = platform::MakeLabel(e, "Description", node, {0.0f, 0.5f}, {540, 90},
                                            {40, 35}, "", 42, kInk);
    description->align = platform::TextAlign::Left;
    task->description = description;
    auto* reward = platform::MakeLabel(e, "Reward", node, {0.0f, 0.5f}, {200, 70}, {100, -45}, "0",
                                       40, Color::Hex(0xe67700));
    reward->align = platform::TextAlign::Left;
    task->rewardTxt = reward;
    menu_parts::MakeIcon(e, "Coin", node, "coin", Color::Hex(0xffc53d), 0.3f, {-380, -45});
    // The click handler outlives this call, so it holds the card by handle and drops the click if
    // the card is gone.
    platform::Ref<TaskCard> ref(task);
    task->claimBtn = &Btn(e, node, "ClaimButton", {290, 0}, {240, 120}, "Claim", kGreen, [ref] {
                          if (ref) {
                              ref->GiveReward();
                          }
                      })->object();
    // Has the size and place of the claim button, and the padlock overlaps the same area, so the
    // three stand for states to be shown one at a time.
    auto* claimed = platform::MakeCard(e, "Claimed", node, {0.5f, 0.5f}, {240, 120}, {290, 0},
                                       Color::Hex(0xe9ecef), 60);
    claimed->raycastTarget = false;
    Text(e, &claimed->object(), "Label", {0, 0}, {220, 100}, "Claimed", 40, kGrey);
    task->claimedBtn = &claimed->object();
    SceneObject* lock = platform::MakeUiNode(e, "Locked", node, {0.5f, 0.5f}, {120, 120}, {330, 0});
    menu_parts::MakeIcon(e, "LockIcon", lock, "lock", kGrey, 0.8f);
    task->locked = lock;
}

}  // namespace

void BuildTasksPanel(Engine& e, SceneObject* canvas, Tarn_MainMenu& menu) {
    SceneObject* card = MakePanel(e, "TasksPanel", canvas, {980, 1560}, "Tasks");
    // Handles rather than pointers, as the page-turning handlers keep copies of this array after
    // the function has returned.
    std::array<platform::Ref<SceneObject>, kTaskPages> pages;
    for (int p = 0; p < kTaskPages; ++p) {
        SceneObject* page = platform::MakeUiNode(e, "Page" + std::to_string(p), card, {0.5f, 0.5f},
                                                 {900, 1200}, {0, 0});
        for (int k = 0; k < kTasksPerPage; ++k) {
            // The index runs on over the pages, so page 2 starts with task 10. Card centres go
            // from 440 down to -460 in steps of 225, which leaves 15 units between the 210-high
            // cards.
            TaskCardAt(e, page, menu, p * kTasksPerPage + k, 440.0f - 225.0f * k);
        }
        // Page 0 alone starts in view, matching the first text of the page label. That text is
        // written out, so a change to kTaskPages must reach it too.
        page->SetActive(p == 0);
        pages[static_cast<std::size_t>(p)] = page;
    }
    auto* pageLabel = Text(e, card, "PageLabel", {0, -650}, {300, 80}, "1 / 4", 44);
    platform::Ref<platform::UiText> label(pageLabel);
    // The page in view is read from the pages' own active flags instead of a counter. Each button
    // gets its own copy of this lambda, and counters captured by value would drift apart between
    // the two.
    auto turn = [pages, label](int step) {
        int shown = 0;
        for (int p = 0; p < kTaskPages; ++p) {
            if (pages[static_cast<std::size_t>(p)] &&
                pages[static_cast<std::size_t>(p)]->activeSelf()) {
                shown = p;
            }
        }
        // Adding kTaskPages keeps the left side of % from going below zero: from page 0 a step of
        // -1 gives (0 - 1 + 4) % 4 = 3, where -1 % 4 would be -1 and match no page. From page 3 a
        // step of 1 gives 0.
        const int next = (shown + step + kTaskPages) % kTaskPages;
        for (int p = 0; p < kTaskPages; ++p) {
            if (SceneObject* page = pages[static_cast<std::size_t>(p)].get()) {
                page->SetActive(p == next);
            }
        }
        if (label) {
            label->text = std::to_string(next + 1) + " / " + std::to_string(kTaskPages);
        }
    };
    Btn(e, card, "PreviousPage", {-300, -650}, {150, 120}, "<", kBlue, [turn] { turn(-1); });
    Btn(e, card, "NextPage", {300, -650}, {150, 120}, ">", kBlue, [turn] { turn(1); });
}

// ---- dialogs --------------------------------------------------------------------------------

namespace {

// A question with two buttons and no close cross. onYes must hold a function, as it is called
// without a test. The menu is used only together with exitDialogue, to store the new panel as its
// ExitDialogue.
void Confirm(Engine& e, SceneObject* canvas, const std::string& name, const std::string& title,
             const std::string& line, const std::string& yes, std::function<void()> onYes,
             Tarn_MainMenu* menu = nullptr, bool exitDialogue = false) {
    SceneObject* card = MakePanel(e, name, canvas, {820, 600}, title, false);
    Text(e, card, "Line", {0, 40}, {740, 120}, line, 42, kInk, false);
    platform::Ref<SceneObject> panel(PanelOf(card));
    Btn(e, card, "NoButton", {-190, -180}, {320, 130}, "No", kGrey,
        [panel] { ClosePanel(panel.get()); });
    Btn(e, card, "YesButton", {190, -180}, {320, 130}, yes, Color::Hex(0xe5484d),
        [panel, onYes = std::move(onYes)] {
            // The action runs first, with the dialog still open; No skips it and merely closes.
            onYes();
            ClosePanel(panel.get());
        });
    if (exitDialogue && menu) {
        menu->ExitDialogue = PanelOf(card);
    }
}

}  // namespace

void BuildDialogs(Engine& e, SceneObject* canvas, Tarn_MainMenu& menu) {
    Confirm(e, canvas, "ExitDialogue", "Leave?", "Close the game now?", "Exit",
            OnMenu(&menu, [](Tarn_MainMenu& m) { m.Exit(); }), &menu, true);
    Confirm(e, canvas, "ResetDialogue", "Reset progress?",
            "Coins, levels and purchases start again from zero.", "Reset",
            OnMenu(&menu, [](Tarn_MainMenu& m) { m.ResetSaveData(); }));

    // Built without Confirm because it has a single button and no action to carry out.
    SceneObject* noMoney = MakePanel(e, "NoMoney", canvas, {820, 560}, "Not enough coins", false);
    Text(e, noMoney, "Line", {0, 30}, {740, 120}, "Win levels to earn more coins.", 42, kInk,
         false);
    platform::Ref<SceneObject> noMoneyPanel(PanelOf(noMoney));
    Btn(e, noMoney, "OkButton", {0, -170}, {360, 130}, "OK", kGreen,
        [noMoneyPanel] { ClosePanel(noMoneyPanel.get()); });
    menu.noMoney = PanelOf(noMoney);

    // The gift's announcement: a ribbon in the middle that takes no taps.
    SceneObject* giftPanel =
        platform::MakeUiNode(e, "GiftPanel", canvas, {0.5f, 0.5f}, {900, 560}, {0, 80});
    // With an AnimatedView of its own, the ribbon can be given to OpenPanel and ClosePanel like
    // the modal panels, although MakePanel did not build it.
    auto* view = giftPanel->AddBehaviour<platform::AnimatedView>();
    view->duration = 0.3f;
    SceneObject* glowNode =
        platform::MakeUiNode(e, "Glow", giftPanel, {0.5f, 0.5f}, {560, 560}, {0, 60});
    menu_parts::MakeIcon(e, "Rays", glowNode, "star", Color::Hex(0xffd43b).WithAlpha(0.75f), 1.0f);
    // The effect sits on the panel but is pointed at the glow node, so the rays are its target and
    // the ribbon is not.
    auto* spin = giftPanel->AddBehaviour<BackLightRotateEffect>();
    spin->view = view;
    spin->objBackLight = glowNode;
    auto* ribbon = platform::MakeCard(e, "Ribbon", giftPanel, {0.5f, 0.5f}, {900, 250}, {0, -120},
                                      Color::Hex(0xe64980), 60);
    ribbon->gradientBottom = Color::Hex(0xa61e4d);
    ribbon->outlineWidth = 8;
    ribbon->outlineColor = Color::White();
    ribbon->raycastTarget = false;
    Text(e, &ribbon->object(), "Title", {0, 50}, {860, 90}, "A welcome gift!", 60, Color::White());
    Text(e, &ribbon->object(), "Line", {0, -40}, {860, 110},
         "2 hammers, 2 barrier passes and 2 pedestrian stops", 38, Color::White(), false);
    menu_parts::MakeIcon(e, "Gift", giftPanel, "heart", Color::White(), 0.3f, {0, 110});
    // Starts hidden like the other panels, and the menu gets a handle to show it by.
    giftPanel->SetActive(false);
    menu.giftPanel = giftPanel;
}

}  // namespace menu_parts
