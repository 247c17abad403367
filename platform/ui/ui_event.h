#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of listeners called in the order they were added. Listeners may add or remove
// listeners while it runs: added ones wait for the next Invoke, removed ones are skipped.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        return std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; }) > 0;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] size_t listenerCount() const noexcept { return listeners_.size(); }

    void Invoke(Args... args) const {
        std::vector<ListenerId> ids;
        ids.reserve(listeners_.size());
        for (const auto& entry : listeners_) {
            ids.push_back(entry.first);
        }
        for (ListenerId id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                   [id](const auto& entry) { return entry.first == id; });
            if (it != listeners_.end()) {
                Listener call = it->second;  // a copy survives the listener removing itself
                call(args...);
            }
        }
    }

  private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
