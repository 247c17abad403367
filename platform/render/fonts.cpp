/*
 * Opens font faces on demand and caches them by clamped pixel size and weight in one process-wide
 * state. Get looks in the cache first, then starts the font library if needed and opens the file;
 * a face whose file fails is not tried again until the file names are set anew.
 */
#include "platform/render/fonts.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/sdl_handles.h"

namespace platform {
namespace {

struct FontState {
    std::string files[2] = {Fonts::kRegularFile, Fonts::kBoldFile};
    std::map<std::pair<int, bool>, FontPtr> open;
    bool failed[2] = {false, false};
    bool ttfReady = false;

    // Fonts must be closed before the library quits, and the map's own destructor would run only
    // after this body.
    ~FontState() {
        open.clear();
        if (ttfReady) {
            TTF_Quit();
        }
    }
};

FontState& State() {
    static FontState state;
    return state;
}

bool EnsureTtf(FontState& s) {
    if (s.ttfReady) {
        return true;
    }
    if (TTF_Init() != 0) {
        LogError(std::string("render: cannot start the font library: ") + TTF_GetError() +
                 "; text will not be drawn");
        return false;
    }
    s.ttfReady = true;
    return true;
}

}  // namespace

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
    FontState& s = State();
    // Clamping before the lookup lets sizes 0 and -5 share the entry for 1.
    const int size = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(size, bold);
    if (auto it = s.open.find(key); it != s.open.end()) {
        return it->second.get();
    }
    const int face = bold ? 1 : 0;
    // A failure at one size blocks every size of that face not already open.
    if (s.failed[face] || !EnsureTtf(s)) {
        return nullptr;
    }
    FontPtr font(TTF_OpenFont(s.files[face].c_str(), size));
    if (!font) {
        s.failed[face] = true;  // one line per face, not one per frame
        LogError("render: font file missing or unreadable: " + s.files[face] + " (" +
                 TTF_GetError() + "); install fonts-dejavu-core; text will not be drawn");
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = font.get();
    s.open.emplace(key, std::move(font));
    return raw;
}

void Fonts::SetFilesForTesting(std::string regularFile, std::string boldFile) {
    FontState& s = State();
    // Pointers that Get handed out earlier are invalid after this.
    s.open.clear();
    s.files[0] = std::move(regularFile);
    s.files[1] = std::move(boldFile);
    s.failed[0] = s.failed[1] = false;
}

void Fonts::ResetForTesting() {
    SetFilesForTesting(kRegularFile, kBoldFile);
}

}  // namespace platform
