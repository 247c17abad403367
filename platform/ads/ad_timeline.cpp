/*
 * Queues timed callbacks and runs the due ones by due time, driven by a persistent scene object
 * that ticks every frame.
 */
#include "platform/ads/ad_timeline.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace platform::ads {

void AdTimeline::Post(double dueAt, std::function<void()> event) {
    entries_.push_back({dueAt, nextOrder_++, std::move(event)});
}

void AdTimeline::Deliver(double now) {
    // Due entries leave entries_ before any runs, because an event may call Post() and so
    // invalidate iterators into the vector.
    std::vector<Entry> due;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->dueAt <= now) {
            due.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Entries due at 2.0, 1.0 and 1.0, posted in that order, run second, third, first.
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
    });
    for (Entry& entry : due) {
        entry.event();
    }
}

void AdTimelinePump::Start(Engine& engine, std::string name, std::function<void()> deliver) {
    SceneObject* object = engine.CreateObject(std::move(name));
    engine.DontDestroyOnLoad(object);
    object->AddBehaviour<AdTimelinePump>(std::move(deliver));
}

}  // namespace platform::ads
