/*
 * Builds the shared parts of the shell's screens from UI kit cards and labels: a gradient
 * backdrop, a title with a shadow and a progress bar. Each function adds its objects under the
 * given canvas; the backdrop and the progress bar hand back an image for the caller to adjust.
 */
#include "shell/shell_art.h"

#include "platform/scene/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "platform/ui/ui_text.h"

namespace shell_art {

using platform::Color;

platform::UiImage* AddBackdrop(platform::Engine& engine, platform::SceneObject* canvas, Color top,
                               Color bottom) {
    platform::UiImage* sky = platform::MakeCover(engine, "Backdrop", canvas, top);
    sky->gradientBottom = bottom;
    // Soft glowing discs give the flat gradient some depth.
    const struct {
        glm::vec2 anchor;
        float size;
        float alpha;
    } glows[] = {
        {{0.15f, 0.9f}, 520, 0.10f}, {{0.9f, 0.62f}, 680, 0.08f}, {{0.3f, 0.12f}, 760, 0.07f}};
    int i = 0;
    for (const auto& g : glows) {
        auto* disc =
            platform::MakeCard(engine, "Glow" + std::to_string(i++), &sky->object(), g.anchor,
                               {g.size, g.size}, {0, 0}, Color::White().WithAlpha(g.alpha));
        disc->shape = platform::UiShape::Circle;
        // The discs ignore taps, which leaves the blocking to the backdrop itself.
        disc->raycastTarget = false;
    }
    return sky;
}

void AddTitle(platform::Engine& engine, platform::SceneObject* canvas, const std::string& title,
              const std::string& subtitle, float heightFraction) {
    // Has the same text, size and anchor as the title below, shifted by 5 and -6; when one
    // changes, the other has to follow.
    auto* shadow = platform::MakeLabel(engine, "TitleShadow", canvas, {0.5f, heightFraction},
                                       {1060, 160}, {5, -6}, title, 88, kInk.WithAlpha(0.35f));
    shadow->raycastTarget = false;
    platform::MakeLabel(engine, "Title", canvas, {0.5f, heightFraction}, {1060, 160}, {0, 0}, title,
                        88, Color::White());
    if (!subtitle.empty()) {
        platform::MakeLabel(engine, "Subtitle", canvas, {0.5f, heightFraction}, {1000, 90},
                            {0, -110}, subtitle, 46, kAccent, false);
    }
}

platform::UiImage* AddProgressBar(platform::Engine& engine, platform::SceneObject* canvas,
                                  float heightFraction) {
    auto* track = platform::MakeCard(engine, "ProgressTrack", canvas, {0.5f, heightFraction},
                                     {760, 56}, {0, 0}, kInk.WithAlpha(0.45f), 28);
    track->outlineWidth = 4;
    track->outlineColor = Color::White().WithAlpha(0.6f);
    // The fill is a child of the track, centred and smaller by 20 in width and 18 in height, which
    // leaves a rim of 10 at the ends and 9 above and below.
    auto* fill = platform::MakeCard(engine, "ProgressFill", &track->object(), {0.5f, 0.5f},
                                    {740, 38}, {0, 0}, kAccent, 19);
    fill->gradientBottom = Color::Hex(0xff8c42);
    fill->fillMethod = platform::UiFillMethod::Horizontal;
    fill->fillOrigin = platform::UiFillOrigin::Left;
    // The bar starts empty; the caller moves it by setting fillAmount on the returned image.
    fill->fillAmount = 0.0f;
    return fill;
}

}  // namespace shell_art
