#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace platform {
class Engine;
}

namespace platform::ads {

// Network answers waiting for their moment, on real time. Deliver() runs those that are due in
// the order they were posted; an answer posted while delivering waits for the next Deliver(), so
// a callback never runs inside the request that caused it.
class AdTimeline {
  public:
    void Post(double dueAt, std::function<void()> event);
    void Deliver(double now);
    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }

  private:
    struct Entry {
        double dueAt;
        std::uint64_t order;
        std::function<void()> event;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

// Delivers a network's answers during the frame ticks, from a persistent object of its own:
// answers then reach scene state like any frame tick, and may create objects or engine systems.
class AdTimelinePump final : public Behaviour {
  public:
    explicit AdTimelinePump(std::function<void()> deliver) : deliver_(std::move(deliver)) {}

    // Makes a persistent object named `name` whose pump calls `deliver` every frame.
    static void Start(Engine& engine, std::string name, std::function<void()> deliver);

  protected:
    void OnUpdate() override { deliver_(); }

  private:
    std::function<void()> deliver_;
};

}  // namespace platform::ads
