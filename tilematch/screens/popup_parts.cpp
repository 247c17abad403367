/*
 * Builds the shared pieces of the screens and moves them in and out. Cards and button holders each
 * get an AnimatedView and start inactive, so activating a screen's root shows just its dim until
 * ShowView is called on the pieces. The show and hide helpers accept null and objects without a
 * view, which lets screens leave parts unset. A close normally calls HideView, then OnHiddenOnce
 * for the work that must wait, while RunTimeline spaces out the reveals.
 */
#include "tilematch/screens/popup_parts.h"

#include "platform/tween/tween.h"
#include "platform/ui/animated_view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"
#include "tilematch/screens/tile_match_style.h"

namespace tilematch {

using platform::Color;
using platform::Engine;
using platform::SceneObject;

namespace {

// startScale is the size the pop begins from; the OutBack ease overshoots full size slightly
// before settling.
platform::AnimatedView* AddPopView(SceneObject* node, float duration, float startScale) {
    auto* view = node->AddBehaviour<platform::AnimatedView>();
    view->duration = duration;
    view->startScale = startScale;
    view->ease = platform::Ease::OutBack;
    return view;
}

// The ribbon hangs from the middle of the card's top edge at 82% of its width: a card 800 wide
// gets one of 656. It ignores taps. A title of more than 12 bytes starts at size 62 instead of 72,
// and either may shrink further to fit.
void AddRibbon(Engine& engine, SceneObject* card, glm::vec2 size, const std::string& title) {
    SceneObject* ribbon =
        platform::MakeUiNode(engine, "Ribbon", card, {0.5f, 1.0f}, {size.x * 0.82f, 130}, {0, 0});
    platform::UiImage* face =
        platform::AddImage(ribbon, tm_colors::kRibbon, platform::UiShape::RoundedRect, 42.0f);
    face->gradientBottom = Color::Hex(0xe8532a);
    face->outlineWidth = 7.0f;
    face->outlineColor = Color::White();
    face->raycastTarget = false;
    platform::UiText* text =
        platform::MakeFillLabel(engine, "Title", ribbon, title, title.size() > 12 ? 62.0f : 72.0f);
    text->shrinkToFit = true;
}

}  // namespace

SceneObject* MakeScreenRoot(Engine& engine, const std::string& name, SceneObject* canvas) {
    SceneObject* root = platform::MakeFillNode(engine, name, canvas);
    platform::AddImage(root, TileMatchUiStyle().modal.dim, platform::UiShape::Rect);
    root->SetActive(false);
    return root;
}

SceneObject* MakePanelCard(Engine& engine, const std::string& name, SceneObject* parent,
                           glm::vec2 size, glm::vec2 position, const std::string& title) {
    const platform::UiModalLook& look = TileMatchUiStyle().modal;
    SceneObject* card = platform::MakeUiNode(engine, name, parent, {0.5f, 0.5f}, size, position);
    platform::UiImage* face =
        platform::AddImage(card, look.cardTop, platform::UiShape::RoundedRect, look.cardRadius);
    face->gradientBottom = look.cardBottom;
    face->outlineWidth = look.cardOutlineWidth;
    face->outlineColor = look.cardOutlineColor;
    if (!title.empty()) {
        AddRibbon(engine, card, size, title);
    }
    AddPopView(card, 0.3f, 0.7f);
    card->SetActive(false);
    return card;
}

// Anchor and position go to the holder, and the button sits centred inside it at the same size.
// The pop view is on the holder, so show and hide calls must go through PopHolder; calling them on
// the button itself would leave the inactive holder hiding it.
platform::Button* MakePopButton(Engine& engine, const std::string& name, SceneObject* parent,
                                glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                                const std::string& label, const std::string& iconName, Color color,
                                std::function<void()> onClick) {
    SceneObject* holder =
        platform::MakeUiNode(engine, name + "Group", parent, anchor, size, position);
    platform::Button* button =
        platform::MakeButton(engine, name, holder, {0.5f, 0.5f}, size, {0, 0}, label, iconName,
                             color, std::move(onClick), TileMatchUiStyle());
    AddPopView(holder, 0.22f, 0.5f);
    holder->SetActive(false);
    return button;
}

// Heights come from the caller and aren't checked for overlap. Buttons 100 high at y 120 and -120
// have centres 240 apart, which leaves a gap of 140.
void MakeButtonColumn(Engine& engine, SceneObject* card, glm::vec2 size,
                      const std::vector<ColumnButton>& buttons) {
    for (const ColumnButton& b : buttons) {
        PopHolder(MakePopButton(engine, b.name, card, {0.5f, 0.5f}, size, {0, b.y}, b.label,
                                b.iconName, b.color, b.onClick))
            ->SetActive(true);
    }
}

// Call this last when building a screen: anything added to the root later would draw above the
// cover and still take taps.
SceneObject* MakeInputBlocker(Engine& engine, SceneObject* root) {
    platform::UiImage* cover = platform::MakeCover(engine, "LockGroup", root, Color(0, 0, 0, 0));
    cover->object().SetActive(false);
    return &cover->object();
}

platform::UiText* MakeInkLabel(Engine& engine, const std::string& name, SceneObject* parent,
                               glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                               const std::string& text, float fontSize) {
    platform::UiText* label = platform::MakeLabel(engine, name, parent, anchor, size, position,
                                                  text, fontSize, tm_colors::kInk);
    label->shrinkToFit = true;
    return label;
}

// Relies on the button being a direct child of its holder, as MakePopButton builds it. A null
// button gives null, which the helpers below ignore.
SceneObject* PopHolder(platform::Button* button) {
    return button ? button->object().parent() : nullptr;
}

void ShowView(SceneObject* view) {
    if (!view) {
        return;
    }
    if (auto* animated = view->GetBehaviour<platform::AnimatedView>()) {
        animated->Show();
    } else {
        view->SetActive(true);
    }
}

// With an AnimatedView the object is still active when this returns, so work that needs it gone
// belongs in OnHiddenOnce.
void HideView(SceneObject* view) {
    if (!view) {
        return;
    }
    if (auto* animated = view->GetBehaviour<platform::AnimatedView>()) {
        animated->Hide();
    } else {
        view->SetActive(false);
    }
}

void HideNow(SceneObject* view) {
    if (!view) {
        return;
    }
    if (auto* animated = view->GetBehaviour<platform::AnimatedView>()) {
        animated->HideImmediately();
    }
    // Needed for objects without a view, and it leaves every object inactive whichever branch was
    // taken.
    view->SetActive(false);
}

// Call it after HideView. An object without a view has already been deactivated by then, so the
// call runs immediately instead of waiting for an event that would never come. A null view also
// runs it at once, so closing still completes when the part is unset.
void OnHiddenOnce(SceneObject* view, std::function<void()> call) {
    auto* animated = view ? view->GetBehaviour<platform::AnimatedView>() : nullptr;
    if (!animated || !view->activeSelf()) {
        call();
        return;
    }
    // The listener needs its own id to remove itself, but the id is known only after AddListener
    // returns. Sharing it on the heap lets the lambda read the value filled in afterwards; a plain
    // copy would stay 0.
    auto id = std::make_shared<platform::UiEvent<>::ListenerId>(0);
    *id = animated->onHidden.AddListener([animated, id, call = std::move(call)] {
        animated->onHidden.RemoveListener(*id);
        call();
    });
}

void SetBlocker(SceneObject* blocker, bool on) {
    if (blocker) {
        blocker->SetActive(on);
    }
}

// Times count from the start of the timeline, not from the previous step: steps at 0.1 and 0.3 run
// 0.2 s apart. The screens ignore the returned handle and leave the lifetime to the owner's token.
platform::SequenceHandle RunTimeline(const platform::Behaviour& owner,
                                     std::vector<TimelineStep> steps) {
    platform::SequenceHandle sequence = platform::Tween::Sequence();
    for (TimelineStep& step : steps) {
        sequence.InsertCallback(step.atSeconds, std::move(step.call));
    }
    sequence.SetUpdate(true).SetTarget(owner.lifeToken());
    return sequence;
}

}  // namespace tilematch
