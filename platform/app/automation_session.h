#pragma once

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/automation_host.h"

namespace platform {

class Engine;

// The headless automation protocol: one JSON object per input line, one JSON object per
// output line, in order, each flushed before the next line is read (see docs/automation.md).
class AutomationSession {
  public:
    AutomationSession(Engine& engine, AutomationHost& host) : engine_(engine), host_(host) {}

    // Reads commands until the input ends or the program is asked to quit.
    void Run(std::istream& in, std::ostream& out);
    // Executes one command line and answers it.
    [[nodiscard]] nlohmann::json Execute(const std::string& line);
    // Executes one command line and answers it as the output line (without its newline).
    [[nodiscard]] std::string Answer(const std::string& line);

  private:
    nlohmann::json Dispatch(const nlohmann::json& command);
    nlohmann::json Tap(glm::vec2 point);
    nlohmann::json Swipe(glm::vec2 from, glm::vec2 delta);
    nlohmann::json Dump();
    nlohmann::json KeyValue(const std::string& key);
    nlohmann::json Log();

    Engine& engine_;
    AutomationHost& host_;
};

}  // namespace platform
