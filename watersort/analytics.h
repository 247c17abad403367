#pragma once

#include <string_view>

namespace watersort {

// Reports one analytics event through the compendium's analytics wrapper: the name twice (as
// event and parameter name) and a status word.
void ReportEvent(std::string_view name, std::string_view value);

}  // namespace watersort
