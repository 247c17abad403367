#pragma once

#include <string_view>

namespace platform {
class SceneObject;
}

// A behaviour that answers messages sent to its object by method name.
class MessageReceiver {
  public:
    virtual ~MessageReceiver() = default;
    // True when it has a method of that name (and ran it).
    virtual bool ReceiveMessage(std::string_view methodName) = 0;
};

// Runs `methodName` on every behaviour of `target` that answers it; none need to.
void SendMessage(platform::SceneObject& target, std::string_view methodName);
