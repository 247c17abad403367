#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// An event with any number of listeners, raised on the frame thread. Listeners added or removed
// while it is being raised take effect from the next raise; removing an unknown subscription does
// nothing.
template <class... Args>
class MulticastEvent {
  public:
    using Listener = std::function<void(Args...)>;
    struct Subscription {
        std::uint64_t id = 0;
        bool operator==(const Subscription&) const = default;
    };

    Subscription Add(Listener listener) {
        const Subscription subscription{++lastId_};
        listeners_.push_back({subscription, std::move(listener)});
        return subscription;
    }
    void Remove(Subscription subscription) {
        std::erase_if(listeners_, [&](const Entry& e) { return e.subscription == subscription; });
    }
    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            if (entry.listener) {
                entry.listener(args...);
            }
        }
    }
    // Drops every listener (before a scene change, so that none of a closed scene remains).
    void Clear() noexcept { listeners_.clear(); }
    [[nodiscard]] bool empty() const noexcept { return listeners_.empty(); }
    [[nodiscard]] std::size_t size() const noexcept { return listeners_.size(); }

  private:
    struct Entry {
        Subscription subscription;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    std::uint64_t lastId_ = 0;
};
