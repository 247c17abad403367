/*
 * Describes the look as one platform::UiStyle and passes it to the builders of the shared kit.
 * MakeStyle fills the values, Style keeps the single shared instance, and Corner and Round derive
 * variants from it. The coin panel shows the use: Style for the card, Corner for its button.
 */
#include "watersort/ui_look.h"

#include "platform/ui/ui_kit.h"

namespace watersort::ui {
namespace {

platform::UiStyle MakeStyle() {
    platform::UiStyle s;
    s.referenceResolution = {540.0f, 960.0f};
    s.iconLook = platform::UiIconLook::Parts;
    platform::UiButtonLook& b = s.button;
    b.cornerRadius = 22.0f;
    b.topLighten = 0.18f;
    b.bottomDarken = 0.12f;
    b.outlineWidth = 3.0f;
    b.outlineColor.reset();  // the face darkened
    b.outlineDarken = 0.35f;
    b.shadowColor = platform::Color(0, 0, 0, 0.28f);
    b.shadowOffset = {0.0f, -6.0f};
    b.shine = true;
    b.iconLeftOfLabel = false;
    b.labelCap = 30.0f;
    b.tallLabelCap = 46.0f;
    platform::UiModalLook& m = s.modal;
    m.cardRadius = 34.0f;
    m.cardOutlineWidth = 5.0f;
    m.titleHeight = 70.0f;
    m.titleInset = 20.0f;
    m.titleFont = 40.0f;
    m.longTitleFont = 34.0f;
    platform::UiCounterLook& c = s.counter;
    c.pillSize = {150.0f, 50.0f};
    c.pillOutlineWidth = 2.0f;
    c.countFont = 28.0f;
    c.badgeSize = {46.0f, 26.0f};
    c.badgeOffset = {4.0f, 6.0f};
    c.badgeFont = 18.0f;
    c.badgeOutlineWidth = 2.0f;
    return s;
}

}  // namespace

const platform::UiStyle& Style() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It is const, so the variants below are separate values and cannot change it.
    static const platform::UiStyle style = MakeStyle();
    return style;
}

platform::UiStyle Corner(float radius) {
    return Style().WithCorner(radius);
}

platform::UiStyle Round() {
    return Style().WithCircleButtons();
}

platform::SceneObject* MakeNotEnoughCoinsPanel(platform::Engine& engine,
                                               platform::SceneObject* canvas,
                                               std::function<void()> onOk) {
    platform::SceneObject* card =
        platform::MakeModal(engine, "NotEnoughCoinsPanel", canvas, {420, 300}, "Not enough coins",
                            colours::kInk, Style());
    platform::SceneObject* message =
        platform::MakeUiNode(engine, "Message", card, {0.5f, 0.5f}, {360, 80}, {0, 10});
    platform::MakeFillLabel(engine, "Text", message, "Fill bottles to earn more coins!", 24.0f,
                            colours::kInk, false);
    // The radius of 34 is half the height of 68, so the ends are half circles. Change both
    // together.
    platform::MakeButton(engine, "OkButton", card, {0.5f, 0.0f}, {180, 68}, {0, 30}, "OK", "",
                         colours::kBlue, std::move(onOk), Corner(34.0f));
    // MakeModal gives the card, but showing or hiding has to act on the panel around it, which
    // also holds the dim.
    return card->parent();
}

}  // namespace watersort::ui
