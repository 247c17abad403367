#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Opens an external link (store page, privacy policy, terms). The app backs it with the
// platform's URL opener; until one is set, links are only recorded, as headless runs and tests
// want. Every link opened is recorded either way.
void OpenUrl(std::string_view url);
void SetUrlOpener(std::function<void(const std::string&)> opener);
[[nodiscard]] const std::vector<std::string>& OpenedUrls();
void ClearOpenedUrlsForTesting();
