#pragma once

#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"

// The analytics seam every game reports its events through. No backend is attached: an event
// costs one 0.6 s real-time routine on the wrapper's persistent object (so it outlives the scene
// change that often follows it) and one diagnostic line "Analytics event <name>
// <parameter>=<value>" so that tools and tests can see which events a play sent.
class FirebaseAnalytics : public platform::Behaviour {
  public:
    ~FirebaseAnalytics() override;

    // Never fails and returns at once; dropped silently when no wrapper exists.
    static void Event(std::string_view name, std::string_view parameterName,
                      std::string_view parameterValue);

    // The live wrapper: the first one created. Later ones live on but are not used.
    inline static FirebaseAnalytics* instance = nullptr;
    // The one real-time wait shared by every event's routine.
    inline static const platform::WaitRealSeconds wait{0.6f};

    // Routines of events still within their 0.6 s.
    [[nodiscard]] std::size_t pendingEvents() const noexcept { return pending_; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    platform::Routine EventRoutine();
    std::size_t pending_ = 0;
};
