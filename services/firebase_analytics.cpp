/*
 * Routes static event calls to the first wrapper created, which logs them and counts each for the
 * length of its wait.
 */
#include "services/firebase_analytics.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"

FirebaseAnalytics::~FirebaseAnalytics() {
    // A later wrapper going away must not clear the first one's registration; OnDestroy makes the
    // same check.
    if (instance == this) {
        instance = nullptr;
    }
}

void FirebaseAnalytics::OnCreate() {
    if (!instance) {
        instance = this;
    }
    // Applies to later wrappers too, though events never use them while the first is registered.
    engine().DontDestroyOnLoad(gameObject());
}

void FirebaseAnalytics::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void FirebaseAnalytics::Event(std::string_view name, std::string_view parameterName,
                              std::string_view parameterValue) {
    FirebaseAnalytics* wrapper = instance;
    if (!wrapper || wrapper->isDestroyed()) {
        return;
    }
    platform::LogInfo("Analytics event " + std::string(name) + " " + std::string(parameterName) +
                      "=" + std::string(parameterValue));
    wrapper->StartRoutine(wrapper->EventRoutine());
}

platform::Routine FirebaseAnalytics::EventRoutine() {
    ++pending_;
    co_await wait;
    --pending_;
}
