/*
 * Passes events straight on to the Firebase wrapper, keeping no state.
 */
#include "watersort/analytics.h"

#include "services/firebase_analytics.h"

namespace watersort {

void ReportEvent(std::string_view name, std::string_view value) {
    FirebaseAnalytics::Event(name, name, value);
}

}  // namespace watersort
