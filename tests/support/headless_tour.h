#pragma once

// The set-up shared by the screenshot tours (development aids that play a game headless and
// write PNG pictures of its screens; not tests).

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "platform/core/device.h"
#include "platform/core/key_value_store.h"
#include "platform/core/persistent_data.h"
#include "platform/core/random.h"
#include "platform/render/display.h"
#include "platform/render/render_system.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"

namespace tour_support {

// A fresh data folder "data" under `out` with its preferences, a fixed random seed and the
// 540x960 reference screen, so that every run of a tour draws the same pictures.
inline void PrepareTourProcess(const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    const std::filesystem::path data = out / "data";
    std::filesystem::remove_all(data);
    platform::PersistentData::SetFolder(data);
    platform::Prefs::Open(data / "prefs.sqlite");
    platform::Random::Seed(7);
    platform::Device().screenWidth = 540;
    platform::Device().screenHeight = 960;
}

// Silent audio and a headless display that paints the interface over the scene; false, said on
// stderr, when no headless display opens.
inline bool AttachHeadlessRendering(platform::Engine& engine) {
    engine.AddSystem(
        std::make_unique<platform::AudioSystem>(std::make_unique<platform::SilentOutput>()));
    auto& ui = engine.System<platform::UiSystem>();
    auto render = std::make_unique<platform::RenderSystem>();
    auto opened = platform::Display::OpenHeadless();
    if (!opened.display) {
        std::fprintf(stderr, "no display: %s\n", opened.error.c_str());
        return false;
    }
    render->AttachDisplay(std::move(opened.display));
    render->AddOverlayPainter(platform::UiSystem::kPaintOrder,
                              [&ui](platform::DrawList& list) { ui.Paint(list); });
    engine.AddSystem(std::move(render));
    return true;
}

}  // namespace tour_support
