/*
 * Holds the one profile, built on first use and reset in place, so references stay valid.
 */
#include "platform/render/render_quality.h"

namespace platform {

RenderQualityProfile& RenderQuality() {
    static RenderQualityProfile profile;
    return profile;
}

void ResetRenderQuality() {
    RenderQuality() = RenderQualityProfile{};
}

}  // namespace platform
