#pragma once

#include <string_view>

namespace watersort {

// Opens an external link (store page, privacy policy, social pages) through the compendium's
// link opener, which records every link opened.
void OpenLink(std::string_view url);

}  // namespace watersort
