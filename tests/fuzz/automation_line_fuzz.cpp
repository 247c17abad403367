// Automation input: every line gets one answer that can be written out as a JSON line, the way
// the session writes its answers, and the program goes on.
#include <string>

#include "platform/app/automation_session.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "tests/fuzz/automation_host_stub.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/platform/core/temp_folder.h"

namespace {

// One engine and one store for the whole run, as in the program; the store never touches the
// user's data folder.
struct Program {
    Program() {
        platform::Log::SetEcho(false);
        platform::Prefs::Open(folder / "prefs.sqlite");
        platform::Prefs::SetString("greeting", "hello");
        engine.CreateObject("probe");  // something for tap_object, find and dump to reach
    }
    ~Program() { platform::Prefs::Close(); }

    platform::testing::TempFolder folder;
    platform::Engine engine;
    fuzz::AutomationHostStub host;
    platform::AutomationSession session{engine, host};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program program;
    const std::string answer = program.session.Answer(std::string(fuzz::AsText(data, size)));
    fuzz::Require(nlohmann::json::parse(answer, nullptr, false).is_object(),
                  "every line is answered with an object on one valid line");
    return 0;
}
