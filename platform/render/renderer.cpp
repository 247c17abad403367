/*
 * Registers renderers with the render system while they are enabled, numbers them in creation
 * order and blends their colours toward a highlight.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_system.h"
#include "platform/scene/engine.h"

namespace platform {

uint64_t NextRenderCreationIndex() noexcept {
    static uint64_t next = 0;
    return next++;
}

Renderer::Renderer() : creationIndex_(NextRenderCreationIndex()) {}

void Renderer::OnEnable() {
    engine().System<RenderSystem>().Register(*this);
}

void Renderer::OnDisable() {
    if (auto* system = engine().FindSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

Color Renderer::Tinted(const Color& c) const {
    if (!highlight_ || highlight_->amount <= 0.0f) {
        return c;
    }
    // Taking the alpha of c keeps the opacity unchanged: at amount 0.5 only the colour moves
    // halfway.
    const Color target = highlight_->tint.WithAlpha(c.a);
    return Color::Lerp(c, target, highlight_->amount);
}

}  // namespace platform
