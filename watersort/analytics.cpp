#include "watersort/analytics.h"

#include <string>

#include "platform/core/log.h"

namespace watersort {

void ReportEvent(std::string_view name, std::string_view value) {
    // The wrapper is not in the services library yet: the same diagnostic line it writes.
    platform::LogInfo("Analytics event " + std::string(name) + " " + std::string(name) + "=" +
                      std::string(value));
}

}  // namespace watersort
