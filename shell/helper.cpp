/*
 * Plays a toast as one tween sequence bound to the text's life token, which is also the key by
 * which the next toast on the same text cancels it.
 */
#include "shell/helper.h"

#include "platform/tween/tween.h"
#include "platform/ui/ui_text.h"

void Helper::ShowMessage(platform::UiText* messageUi, const std::string& msg,
                         platform::Color textClr, float stayDuration) {
    if (!messageUi) {
        return;
    }
    constexpr float kFadeSeconds = 0.3f;
    // The tween callbacks run in later frames, when the text may be gone. They hold this handle
    // and test it, where the raw pointer could dangle.
    platform::Ref<platform::UiText> text(messageUi);
    platform::Tween::Kill(messageUi->lifeToken());  // a new toast replaces the one on screen
    messageUi->text = msg;
    messageUi->color = textClr.WithAlpha(0.0f);
    messageUi->object().SetActive(true);
    auto alpha = [text] { return text ? text->color.a : 0.0f; };
    auto setAlpha = [text](float a) {
        if (text) {
            text->color.a = a;
        }
    };
    // A stayDuration of 1.4 gives 0.3 + 1.4 + 0.3 = 2 seconds in all.
    platform::Tween::Sequence()
        .Append(platform::Tween::Fade(alpha, setAlpha, 1.0f, kFadeSeconds))
        .AppendInterval(stayDuration)
        .Append(platform::Tween::Fade(alpha, setAlpha, 0.0f, kFadeSeconds))
        .SetTarget(messageUi->lifeToken())
        .OnComplete([text] {
            if (text) {
                text->object().SetActive(false);
            }
        });
}
