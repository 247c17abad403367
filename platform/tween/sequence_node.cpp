/*
 * Plays child tweens and callbacks from a single playhead. Parts stay sorted by start time, and
 * every change to the timeline recomputes the loop duration. Render turns eased progress into a
 * time, and MovePlayhead brings the parts there, in order when going forward and in reverse when
 * going back. Callbacks run in the middle of that pass and may kill or move the sequence, so the
 * pass checks for this after each part.
 */
#include "platform/tween/sequence_node.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

SequenceNode::SequenceNode() {
    // Linear keeps parts at their own speed; another ease would bend the whole timeline.
    settings.ease = Ease::Linear;
}

SequenceNode::~SequenceNode() {
    for (Part& part : parts_) {
        if (part.node) {
            part.node->parent_ = nullptr;  // a handle may still hold the part for a moment
        }
    }
}

double SequenceNode::appendTime() const {
    // An interval has no part, so its end is kept apart: a 2 s tween followed by a 1 s interval
    // ends at 3.
    double end = intervalEnd_;
    for (const Part& part : parts_) {
        end = std::max(end, part.node ? part.at + part.node->totalDuration() : part.at);
    }
    return end;
}

// Keeps Insert from closing a loop in the tree, where a sequence would hold and drive itself.
bool SequenceNode::IsSelfOrAncestor(const TweenNode* node) const noexcept {
    for (const TweenNode* n = this; n; n = n->parent_) {
        if (n == node) {
            return true;
        }
    }
    return false;
}

bool SequenceNode::Insert(double at, std::shared_ptr<TweenNode> part) {
    if (started()) {
        LogError("a sequence takes new parts only before it starts");
        return false;
    }
    if (!part || part->started() || part->killed() || part->nested() ||
        IsSelfOrAncestor(part.get())) {
        LogError("a tween joins a sequence only before it starts, once, and not inside itself");
        return false;
    }
    part->parent_ = this;
    // An endless part would leave the sequence without a finite length, so it plays once.
    if (part->settings.loops < 0) {
        part->settings.loops = 1;
    }
    const double start = std::max(at, 0.0);
    AddPart({start, std::move(part), {}});
    return true;
}

void SequenceNode::InsertCallback(double at, TweenCallback callback) {
    if (started()) {
        LogError("a sequence takes new callbacks only before it starts");
        return;
    }
    AddPart({std::max(at, 0.0), nullptr, std::move(callback)});
}

void SequenceNode::AddPart(Part part) {
    lastAddedAt_ = part.at;
    // Finds the place after parts with an equal time, so those run in the order they were added.
    const auto after = std::upper_bound(parts_.begin(), parts_.end(), part.at,
                                        [](double at, const Part& p) { return at < p.at; });
    parts_.insert(after, std::move(part));
    SetLoopDuration(appendTime());
}

void SequenceNode::AppendInterval(double seconds) {
    lastAddedAt_ = appendTime();
    intervalEnd_ = lastAddedAt_ + std::max(seconds, 0.0);
    SetLoopDuration(appendTime());
}

void SequenceNode::PrependInterval(double seconds) {
    seconds = std::max(seconds, 0.0);
    for (Part& part : parts_) {
        part.at += seconds;
    }
    // Moves along with the parts; in an empty sequence it alone carries the new length.
    intervalEnd_ += seconds;
    lastAddedAt_ += seconds;
    SetLoopDuration(appendTime());
}

void SequenceNode::RefreshDuration() {
    for (Part& part : parts_) {
        if (part.node) {
            // Children go first, because appendTime adds up their durations.
            part.node->RefreshDuration();
            if (part.node->settings.loops < 0) {
                part.node->settings.loops = 1;
            }
        }
    }
    SetLoopDuration(appendTime());
}

void SequenceNode::Startup() {
    RefreshDuration();
    // Lets a callback at time 0 pass the part.at > from test on the first move.
    playhead_ = kBeforeStart;
}

void SequenceNode::Render(int loop, double position, bool rewinding) {
    MovePlayhead(loopDuration() * EasedProgress(loop, position), !rewinding);
}

void SequenceNode::BeginLoop(int) {
    if (settings.loopType == LoopType::Yoyo) {
        return;  // the next leg runs back from where this one ended
    }
    // Takes the parts back without firing callbacks; the reset after it lets those at time 0 fire
    // again in the new loop.
    MovePlayhead(0.0, false);
    playhead_ = kBeforeStart;
}

bool SequenceNode::interrupted(double expectedPlayhead) const noexcept {
    // A callback that moves this sequence leaves another playhead, and the outer pass must not
    // carry on with its old time.
    return killed() || playhead_ != expectedPlayhead;
}

void SequenceNode::MovePart(Part& part, double time) {
    const double local = time - part.at;
    // A part already started is instead taken back to its own beginning.
    if (local < 0.0 && !part.node->started()) {
        return;  // not reached yet
    }
    part.node->MoveTo(std::max(local, 0.0));
}

void SequenceNode::MovePlayhead(double time, bool fireCallbacks) {
    const double from = playhead_;
    playhead_ = time;
    if (time >= from) {
        for (size_t i = 0; i < parts_.size() && parts_[i].at <= time; ++i) {
            Part& part = parts_[i];
            if (part.node) {
                MovePart(part, time);
            } else if (fireCallbacks && part.at > from && part.callback) {
                // Forward moves include the new time but not the old: going 1 to 2 and then 2 to 3
                // fires a callback at 2 once.
                part.callback();
            }
            if (interrupted(time)) {
                return;
            }
        }
        return;
    }
    // Later parts go back first, so where two parts drive one value the earlier has the last word.
    for (size_t i = parts_.size(); i-- > 0;) {
        Part& part = parts_[i];
        if (part.node) {
            MovePart(part, time);
        } else if (fireCallbacks && part.at >= time && part.at < from && part.callback) {
            part.callback();
        }
        if (interrupted(time)) {
            return;
        }
    }
}

}  // namespace platform
