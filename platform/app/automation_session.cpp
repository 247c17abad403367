/*
 * Reads JSON commands line by line, carries them out on the engine or through the host, and writes
 * a JSON answer for each. Run loops over Answer, which serializes what Execute returns; Execute
 * checks the outer shape of the line, and Dispatch picks the command by its key and checks the
 * argument before acting on it. Bad input is answered with an error object and the session goes
 * on. Simulated time moves only when a command steps frames: tap, swipe and key do so themselves,
 * while press, move and release leave it to a later command.
 */
#include "platform/app/automation_session.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>

#include "platform/app/termination.h"
#include "platform/core/bounded_json.h"
#include "platform/core/key_value_store.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

using nlohmann::json;

json Error(std::string text) {
    return json{{"error", std::move(text)}};
}

// Screen coordinates beyond this are no point of any screen, and would overflow as floats.
constexpr double kMaxCoordinate = 1e6;

bool ReadCoordinate(const json& value, float& out) {
    if (!value.is_number()) {
        return false;
    }
    // Read as a double so that the range is checked before narrowing to float. On failure out
    // keeps its old value.
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::abs(d) > kMaxCoordinate) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// The size is checked before the elements are indexed. When y is refused, out may already hold the
// new x, so use the point only after a true answer.
bool ReadPoint(const json& value, glm::vec2& out) {
    return value.is_array() && value.size() == 2 && ReadCoordinate(value[0], out.x) &&
           ReadCoordinate(value[1], out.y);
}

json Vec3(const glm::vec3& v) {
    return json::array({v.x, v.y, v.z});
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value that matches none of the cases above.
    return "info";
}

constexpr int kFramesPerSecond = 60;
// One command advances at most ten minutes of simulated time, so a typo cannot hang a driver.
constexpr int kMaxFramesPerCommand = 10 * 60 * kFramesPerSecond;
constexpr size_t kMaxLineBytes = 64 * 1024;
// The arguments that commands accept nest no deeper than an array inside the command object, well
// within this limit.
constexpr int kMaxLineDepth = 8;

// Frames a step or frames command asks for, or nullopt when its argument is out of range.
std::optional<int> FramesAskedFor(const std::string& name, const json& arg) {
    if (!arg.is_number()) {
        return std::nullopt;
    }
    const double value = arg.get<double>();
    // Seconds are rounded to the nearest frame: 0.5 gives 30, 0.01 gives 0.6 and so 1 frame, 0.001
    // gives none. A frames argument is not rounded, so 2.5 fails the whole-number test below.
    const double frames = name == "step" ? std::round(value * kFramesPerSecond) : value;
    // The range is checked while the value is still a double, because converting one that does not
    // fit an int is undefined. The limit itself passes: 600 seconds are exactly 36000 frames.
    if (!std::isfinite(frames) || frames < 0 || frames > kMaxFramesPerCommand ||
        frames != std::floor(frames)) {
        return std::nullopt;
    }
    return static_cast<int>(frames);
}

}  // namespace

void AutomationSession::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // The stop conditions are tested before the read, so no further line is consumed after a quit
    // or a signal.
    while (!engine_.quitRequested() && !TerminationSignal() && std::getline(in, line)) {
        // Blank lines get no answer, so a driver must not wait for one. The carriage return is in
        // the set so that an empty line with a Windows ending counts as blank.
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        out << Answer(line) << '\n';
        // A driver that waits for each answer before sending its next command would hang if the
        // answer stayed in the buffer.
        out.flush();
    }
}

// An indent of -1 keeps the answer on one line, and line breaks inside strings are escaped, so one
// answer is one output line.
std::string AutomationSession::Answer(const std::string& line) {
    // Stored keys and log lines may hold any bytes: answers stay valid UTF-8.
    return Execute(line).dump(-1, ' ', false, json::error_handler_t::replace);
}

json AutomationSession::Execute(const std::string& line) {
    const JsonReadResult read = ReadBoundedJson(line, {kMaxLineBytes, kMaxLineDepth});
    if (!read) {
        return Error("not a command: " + read.problem);
    }
    const json& command = read.value;
    if (!command.is_object() || command.size() != 1) {
        return Error("not a command: each line must be a JSON object with one key");
    }
    return Dispatch(command);
}

// The command must be an object with exactly one key, as Execute has checked; begin() is read
// without another test.
json AutomationSession::Dispatch(const json& command) {
    const std::string name = command.begin().key();
    const json& arg = command.begin().value();

    if (name == "step" || name == "frames") {
        const std::optional<int> frames = FramesAskedFor(name, arg);
        if (!frames) {
            return Error(name == "step"
                             ? "step wants seconds from 0 to " +
                                   std::to_string(kMaxFramesPerCommand / kFramesPerSecond)
                             : "frames wants a whole number from 0 to " +
                                   std::to_string(kMaxFramesPerCommand));
        }
        host_.StepFrames(*frames);
        return json{
            {"ok", true}, {"frames", *frames}, {"time", engine_.clock().realtimeSinceStartup}};
    }
    if (name == "press" || name == "move" || name == "release" || name == "tap") {
        glm::vec2 p;
        if (!ReadPoint(arg, p)) {
            return Error(name + " wants [x, y] in screen pixels");
        }
        if (name == "tap") {
            return Tap(p);
        }
        // No frame is stepped here, so a driver can queue several events and let one later step
        // deliver them.
        host_.InjectPointer(name == "press"  ? PointerAction::Press
                            : name == "move" ? PointerAction::Move
                                             : PointerAction::Release,
                            p);
        return json{{"ok", true}};
    }
    // Both commands name an object and act at its screen point, so they share the lookup and its
    // two errors. The swipe test also fills delta while checking it; tap_object leaves it unused.
    if (name == "tap_object" || name == "swipe") {
        std::string path;
        glm::vec2 delta{0.0f};
        if (name == "tap_object" && arg.is_string()) {
            path = arg.get<std::string>();
        } else if (name == "swipe" && arg.is_array() && arg.size() == 3 && arg[0].is_string() &&
                   ReadCoordinate(arg[1], delta.x) && ReadCoordinate(arg[2], delta.y)) {
            path = arg[0].get<std::string>();
        } else {
            return Error(name == "tap_object" ? "tap_object wants an object path"
                                              : "swipe wants [path, dx, dy]");
        }
        SceneObject* object = engine_.Find(path);
        if (!object) {
            return Error("no live object at \"" + path + "\"");
        }
        const auto point = host_.ScreenPointOf(*object);
        if (!point) {
            return Error("\"" + path + "\" is not on screen");
        }
        return name == "tap_object" ? Tap(*point) : Swipe(*point, delta);
    }
    if (name == "key") {
        if (!arg.is_string() || arg.get<std::string>() != "back") {
            return Error("key knows only \"back\"");
        }
        // The key is only queued by the host, so one frame is stepped for it to take effect before
        // the answer.
        host_.InjectBackKey();
        host_.StepFrames(1);
        return json{{"ok", true}};
    }
    if (name == "screenshot") {
        if (!arg.is_string() || arg.get<std::string>().empty()) {
            return Error("screenshot wants a file name");
        }
        // A filled optional means failure here: it holds the error text.
        if (auto failure = host_.Screenshot(arg.get<std::string>())) {
            return Error(*failure);
        }
        return json{{"ok", true}, {"path", arg.get<std::string>()}};
    }
    // scene, dump and log ignore their argument, but the command still needs a value to be valid
    // JSON, for example null.
    if (name == "scene") {
        return json{{"scene", engine_.activeSceneName()}, {"index", engine_.activeSceneIndex()}};
    }
    if (name == "dump") {
        return Dump();
    }
    if (name == "find") {
        if (!arg.is_string()) {
            return Error("find wants an object name");
        }
        // When nothing has the name, the answer is an empty list and not an error.
        json paths = json::array();
        for (SceneObject* o : engine_.FindAllNamed(arg.get<std::string>())) {
            paths.push_back(o->path());
        }
        return json{{"paths", paths}};
    }
    if (name == "kv") {
        if (!arg.is_string()) {
            return Error("kv wants a key");
        }
        return KeyValue(arg.get<std::string>());
    }
    if (name == "log") {
        return Log();
    }
    return Error("unknown command \"" + name + "\"");
}

// Press and release fall in separate frames, so the program sees the pointer held down for one
// frame before it is let go.
json AutomationSession::Tap(glm::vec2 point) {
    host_.InjectPointer(PointerAction::Press, point);
    host_.StepFrames(1);
    host_.InjectPointer(PointerAction::Release, point);
    host_.StepFrames(1);
    return json{{"ok", true}, {"point", json::array({point.x, point.y})}};
}

json AutomationSession::Swipe(glm::vec2 from, glm::vec2 delta) {
    constexpr int kSteps = 6;
    host_.InjectPointer(PointerAction::Press, from);
    host_.StepFrames(1);
    for (int i = 1; i <= kSteps; ++i) {
        // The point is computed from the start each time, so rounding errors do not add up. A
        // delta of 60 pixels moves 10 per frame, and the sixth move lands on the end point. The
        // cast matters: in whole numbers 1 / 6 would be 0. With press and release, a swipe takes
        // eight frames.
        host_.InjectPointer(PointerAction::Move, from + delta * (static_cast<float>(i) / kSteps));
        host_.StepFrames(1);
    }
    host_.InjectPointer(PointerAction::Release, from + delta);
    host_.StepFrames(1);
    return json{{"ok", true},
                {"from", json::array({from.x, from.y})},
                {"to", json::array({from.x + delta.x, from.y + delta.y})}};
}

json AutomationSession::Dump() {
    json objects = json::array();
    engine_.ForEachObject([&](SceneObject& o) {
        // The engine may still visit objects already marked destroyed; they are left out.
        if (o.isDestroyed()) {
            return;
        }
        json entry{{"path", o.path()},
                   {"active", o.activeInHierarchy()},
                   {"tag", o.tag()},
                   {"layer", o.layer()},
                   {"position", Vec3(o.position())}};
        // An entry has a screen key only if the object is active and has a screen point, so
        // readers must allow for its absence.
        if (o.activeInHierarchy()) {
            if (auto p = host_.ScreenPointOf(o)) {
                entry["screen"] = json::array({p->x, p->y});
            }
        }
        // Widget facts go into the same entry, beside the keys above, so their names must not
        // clash with these.
        host_.DescribeWidgets(o, entry);
        objects.push_back(std::move(entry));
    });
    return json{{"objects", objects}};
}

json AutomationSession::KeyValue(const std::string& key) {
    json answer{{"kv", key}};
    const auto value = Prefs::Store().Find(key);
    // An unknown key is answered with a null value, which tells it apart from a stored zero or
    // empty string.
    if (!value) {
        answer["value"] = nullptr;
    } else if (const int* i = std::get_if<int>(&*value)) {
        answer["value"] = *i;
    } else if (const float* f = std::get_if<float>(&*value)) {
        answer["value"] = *f;
    } else {
        // Whatever is neither int nor float is taken to be a string. std::get throws on any other
        // type, so a new stored type needs its own branch before this one.
        answer["value"] = std::get<std::string>(*value);
    }
    return answer;
}

json AutomationSession::Log() {
    json lines = json::array();
    for (const LogLine& line : Log::TakeRecent()) {
        lines.push_back(json{{"level", LevelName(line.level)}, {"text", line.text}});
    }
    return json{{"log", lines}};
}

}  // namespace platform
