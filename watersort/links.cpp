/*
 * Passes each link straight to OpenUrl.
 */
#include "watersort/links.h"

#include "services/open_url.h"

namespace watersort {

void OpenLink(std::string_view url) {
    OpenUrl(url);
}

}  // namespace watersort
