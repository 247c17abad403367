/*
 * Makes clips from recipes on demand or on worker threads. Every path ends in Make, where a
 * once_flag per entry lets one thread build the clip while others wanting it wait. Workers and
 * FinishPreload share the counter nextToTake_, so they divide the list between them.
 */
#include "platform/audio/clip_cache.h"

#include <algorithm>

#include "platform/audio/synth/stop_flag.h"

namespace platform {

ClipCache::ClipCache(std::span<const clips::ClipRecipe> recipes)
    : recipes_(recipes), entries_(recipes.size()) {}

ClipCache::~ClipCache() {
    // Set before joining, so that workers leave their loop instead of working through the rest of
    // the list.
    stopping_ = true;
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

int ClipCache::Find(std::string_view name) const {
    for (std::size_t i = 0; i < recipes_.size(); ++i) {
        if (recipes_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ClipCache::Entry& ClipCache::Make(std::size_t index) {
    Entry& entry = entries_[index];
    std::call_once(entry.made, [&] {
        entry.clip = std::make_shared<const AudioClip>(recipes_[index].make());
        // Stored after the clip, with release order, so a thread that sees ready as true also sees
        // the finished clip. If the recipe throws, ready stays false and a later call tries again.
        entry.ready.store(true, std::memory_order_release);
    });
    return entry;
}

std::shared_ptr<const AudioClip> ClipCache::Get(std::string_view name) {
    const int index = Find(name);
    if (index < 0) {
        return nullptr;
    }
    Entry& entry = entries_[static_cast<std::size_t>(index)];
    if (!entry.ready.load(std::memory_order_acquire)) {
        waited_.fetch_add(1);
    }
    return Make(static_cast<std::size_t>(index)).clip;
}

bool ClipCache::Has(std::string_view name) const {
    return Find(name) >= 0;
}

bool ClipCache::IsReady(std::string_view name) const {
    const int index = Find(name);
    return index >= 0 && entries_[static_cast<std::size_t>(index)].ready.load();
}

bool ClipCache::AllReady() const {
    return std::all_of(entries_.begin(), entries_.end(),
                       [](const Entry& entry) { return entry.ready.load(); });
}

void ClipCache::TakeAndMakeRemaining() {
    while (!stopping_) {
        // Each fetch_add yields a different index, so two threads never take the same entry here.
        // Get may already have made it, in which case Make returns at once.
        const std::size_t index = nextToTake_.fetch_add(1);
        if (index >= entries_.size()) {
            return;
        }
        (void)Make(index);
    }
}

void ClipCache::StartPreload(int workers) {
    std::call_once(workersStarted_, [&] {
        // With 4 entries, 10 workers become 4 and -1 becomes 0.
        const int count = std::clamp(workers, 0, static_cast<int>(entries_.size()));
        for (int i = 0; i < count; ++i) {
            workers_.emplace_back([this] {
                // A clip in the making when the cache goes is given up between notes.
                const synth::ScopedStopFlag stop(&stopping_);
                TakeAndMakeRemaining();
            });
        }
    });
}

void ClipCache::FinishPreload() {
    TakeAndMakeRemaining();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        (void)Make(i);  // waits for a clip a worker is still making
    }
}

}  // namespace platform
