#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/clips/clip_recipes.h"

namespace platform {

// Clips made from a fixed list of recipes, each at most once and then kept, either on request
// or ahead of time by background workers. Safe to use from any thread.
class ClipCache {
  public:
    explicit ClipCache(std::span<const clips::ClipRecipe> recipes);
    // Stops the workers: a long clip in hand is given up between notes, no other is taken.
    ~ClipCache();
    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;

    // The named clip, made now if no worker has made it yet; nullptr for an unknown name.
    [[nodiscard]] std::shared_ptr<const AudioClip> Get(std::string_view name);
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] bool IsReady(std::string_view name) const;
    [[nodiscard]] bool AllReady() const;

    // Starts up to `workers` threads that make every clip not made yet, in list order; returns
    // at once. Later calls add no threads.
    void StartPreload(int workers);
    // Returns once every clip is made, making the ones no worker has taken on this thread.
    void FinishPreload();

    // Requests that found their clip not ready and had to wait for it (made or in the making):
    // a scene asking after a finished preload adds none.
    [[nodiscard]] std::size_t requestsThatWaited() const noexcept { return waited_.load(); }

  private:
    struct Entry {
        std::once_flag made;
        std::shared_ptr<const AudioClip> clip;
        std::atomic<bool> ready{false};
    };

    [[nodiscard]] int Find(std::string_view name) const;
    Entry& Make(std::size_t index);
    // Makes clips in list order until none is left to take.
    void TakeAndMakeRemaining();

    std::span<const clips::ClipRecipe> recipes_;
    std::deque<Entry> entries_;  // a deque: entries hold a once_flag and never move
    std::atomic<std::size_t> nextToTake_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> waited_{0};
    std::once_flag workersStarted_;
    std::vector<std::thread> workers_;
};

}  // namespace platform
