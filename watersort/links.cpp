#include "watersort/links.h"

#include <string>

#include "platform/core/log.h"

namespace watersort {

void OpenLink(std::string_view url) {
    // The services' opener is not in their library yet; the line is what tools look for.
    platform::LogInfo("Open link " + std::string(url));
}

}  // namespace watersort
