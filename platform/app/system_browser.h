#pragma once

#include <string>

namespace platform {

// Opens a link in the system's browser; false (with a log line) when there is none.
bool OpenInSystemBrowser(const std::string& url);

}  // namespace platform
