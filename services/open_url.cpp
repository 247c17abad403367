/*
 * Appends each link to a process-wide list, logs it, then hands the stored copy to the opener if
 * one is set.
 */
#include "services/open_url.h"

#include <utility>

#include "platform/core/log.h"

namespace {

struct UrlState {
    std::function<void(const std::string&)> opener;
    std::vector<std::string> opened;
};

UrlState& State() {
    // Built on the first call, so code that runs during static initialisation also finds it ready.
    static UrlState state;
    return state;
}

}  // namespace

void OpenUrl(std::string_view url) {
    UrlState& state = State();
    state.opened.emplace_back(url);
    platform::LogInfo("Opening link " + std::string(url));
    if (state.opener) {
        state.opener(state.opened.back());
    }
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    State().opener = std::move(opener);
}

const std::vector<std::string>& OpenedUrls() {
    return State().opened;
}

void ClearOpenedUrlsForTesting() {
    State().opened.clear();
}
