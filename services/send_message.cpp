/*
 * Delivers a message in two passes: it first collects the live receivers on the object, then calls
 * them, so a handler that adds or removes behaviours does not disturb the walk over the object's
 * own list.
 */
#include "services/send_message.h"

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

void SendMessage(platform::SceneObject& target, std::string_view methodName) {
    std::vector<MessageReceiver*> receivers;
    for (const auto& behaviour : target.behaviours()) {
        if (auto* receiver = dynamic_cast<MessageReceiver*>(behaviour.get());
            receiver && !behaviour->isDestroyed()) {
            receivers.push_back(receiver);
        }
    }
    for (MessageReceiver* receiver : receivers) {
        receiver->ReceiveMessage(methodName);
    }
}
