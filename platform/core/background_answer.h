#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// One question worked out on a thread of its own while frames go on. The answer belongs to the
// key it was asked for: asking for another key drops the one in work, and a frame polls with
// the key it holds now, so a stale answer is never handed out. Destruction waits for the work
// in flight (a leaving scene, not a frame).
template <class Key, class Answer>
class BackgroundAnswer {
  public:
    // Starts `work` for `key` unless that key is already in work or answered.
    void Ask(const Key& key, std::function<Answer()> work) {
        if (asked_ && *asked_ == key) {
            return;
        }
        asked_ = key;
        answer_.reset();
        LetGoOfFinished();
        if (InWork()) {
            dropped_.push_back(std::move(pending_));  // a future of std::async waits when destroyed
        }
        pending_ = std::async(std::launch::async, std::move(work));
    }
    // The answer for `key` once it is there; nullopt while in work or when asked for another.
    [[nodiscard]] std::optional<Answer> Ready(const Key& key) {
        if (!asked_ || !(*asked_ == key)) {
            return std::nullopt;
        }
        if (pending_.valid() &&
            pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            answer_ = pending_.get();
        }
        return answer_;
    }
    [[nodiscard]] bool InWork() const {
        return pending_.valid() &&
               pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

  private:
    void LetGoOfFinished() {
        std::erase_if(dropped_, [](const std::future<Answer>& f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

    std::optional<Key> asked_;
    std::optional<Answer> answer_;
    std::future<Answer> pending_;
    std::vector<std::future<Answer>> dropped_;
};

}  // namespace platform
