#pragma once

namespace platform {

// How much the renderer spends on effects, chosen by the player's graphics quality. Process-wide
// (every engine of the process draws with it); the defaults are the full-quality profile.
struct RenderQualityProfile {
    // Share of the particles each effect emits and keeps alive (bursts, rates and the cap): the
    // vehicles' trails and dust thin out on low quality. 0..1.
    float particleDensity = 1.0f;
    // A one-pixel opacity ramp along mesh silhouettes (edge smoothing); off skips that work.
    bool smoothMeshEdges = true;
};

// The profile in force.
[[nodiscard]] RenderQualityProfile& RenderQuality();
// Back to the full-quality defaults.
void ResetRenderQuality();

}  // namespace platform
