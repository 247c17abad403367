/*
 * Passes web links to the system through SDL; a refusal or failure is logged and answered with
 * false.
 */
#include "platform/app/system_browser.h"

#include <SDL2/SDL.h>

#include "platform/core/log.h"

namespace platform {

bool OpenInSystemBrowser(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        LogWarning("not opening \"" + url + "\": only web links are opened");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("cannot open \"" + url + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
