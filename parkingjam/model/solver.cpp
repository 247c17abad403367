#include "parkingjam/model/solver.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_set>

namespace parkingjam {

namespace {

constexpr std::int16_t kGone = INT16_MIN;

// Every state seen, as rows of one int16 per vehicle, with the move that first reached it.
class StateTable {
  public:
    explicit StateTable(size_t width) : width_(width), set_(1024, Hash{this}, Equal{this}) {}

    // The id of the row last made by NewRow: a new one, or the known equal row's (the new row
    // is then dropped).
    std::pair<std::uint32_t, bool> FindOrAdd(std::uint32_t parent, Swipe move, int cost) {
        const auto id = static_cast<std::uint32_t>(parents_.size());
        const auto [it, added] = set_.insert(id);
        if (!added) {
            rows_.resize(rows_.size() - width_);
            return {*it, false};
        }
        parents_.push_back(parent);
        moves_.push_back(move);
        costs_.push_back(cost);
        return {id, true};
    }
    // A cheaper way to a known row.
    void Reroute(std::uint32_t id, std::uint32_t parent, Swipe move, int cost) {
        parents_[id] = parent;
        moves_[id] = move;
        costs_[id] = cost;
    }
    [[nodiscard]] int Cost(std::uint32_t id) const { return costs_[id]; }
    std::int16_t* NewRow() {
        rows_.resize(rows_.size() + width_);
        return rows_.data() + rows_.size() - width_;
    }
    [[nodiscard]] const std::int16_t* Row(std::uint32_t id) const {
        return rows_.data() + static_cast<size_t>(id) * width_;
    }
    [[nodiscard]] size_t size() const { return parents_.size(); }
    [[nodiscard]] std::vector<Swipe> PathTo(std::uint32_t id) const {
        std::vector<Swipe> path;
        for (; id != 0; id = parents_[id]) {
            path.push_back(moves_[id]);
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

  private:
    struct Hash {
        const StateTable* table;
        size_t operator()(std::uint32_t id) const {
            const std::int16_t* row = table->Row(id);
            std::uint64_t h = 1469598103934665603ull;
            for (size_t i = 0; i < table->width_; ++i) {
                h = (h ^ static_cast<std::uint16_t>(row[i])) * 1099511628211ull;
            }
            return static_cast<size_t>(h);
        }
    };
    struct Equal {
        const StateTable* table;
        bool operator()(std::uint32_t a, std::uint32_t b) const {
            return std::equal(table->Row(a), table->Row(a) + table->width_, table->Row(b));
        }
    };

    size_t width_;
    std::vector<std::int16_t> rows_;
    std::vector<std::uint32_t> parents_;
    std::vector<Swipe> moves_;
    std::vector<int> costs_;
    std::unordered_set<std::uint32_t, Hash, Equal> set_;
};

void Encode(const LotState& state, std::int16_t* row) {
    for (size_t i = 0; i < state.size(); ++i) {
        row[i] = state[i] ? static_cast<std::int16_t>(*state[i]) : kGone;
    }
}

void Decode(const std::int16_t* row, LotState& state) {
    for (size_t i = 0; i < state.size(); ++i) {
        state[i] = row[i] == kGone ? std::nullopt : std::optional<int>(row[i]);
    }
}

}  // namespace

namespace {

// A swipe worth searching: it changes the state and ends where the model can tell.
bool Worthwhile(const SlideResult& slide, const std::optional<int>& along) {
    return slide.outcome == SlideOutcome::LeftLot ||
           (slide.outcome == SlideOutcome::Stopped && !slide.crowded && slide.along != *along);
}

}  // namespace

// Breadth-first over the swipe count, in the 0-1 form: when every vehicle must leave, each
// solution has exactly one leaving swipe per vehicle, so only the other swipes are counted
// (leaving swipes go to the front of the queue) and the first won state taken from the queue
// has the fewest swipes. When only the challenge vehicle must leave, every swipe counts.
SolveResult SolveLevel(const LotModel& model, const LotState& start, SolveLimits limits) {
    SolveResult result;
    if (IsWon(model, start)) {
        result.solved = true;
        return result;
    }
    const bool leavingIsFree = !model.carOutVehicle.has_value();
    StateTable table(start.size());
    Encode(start, table.NewRow());
    table.FindOrAdd(0, {}, 0);
    std::deque<std::uint32_t> queue{0};
    std::vector<bool> done(1, false);
    LotState state = start, next = start;
    while (!queue.empty()) {
        const std::uint32_t id = queue.front();
        queue.pop_front();
        if (done[id]) {
            continue;
        }
        done[id] = true;
        Decode(table.Row(id), state);
        if (IsWon(model, state)) {
            result.solved = true;
            result.swipes = table.PathTo(id);
            break;
        }
        for (int v = 0; v < static_cast<int>(state.size()); ++v) {
            for (SwipeDirection d : {SwipeDirection::Forward, SwipeDirection::Backward}) {
                const SlideResult slide = Slide(model, state, v, d);
                if (!state[static_cast<size_t>(v)] ||
                    !Worthwhile(slide, state[static_cast<size_t>(v)])) {
                    continue;
                }
                next = state;
                ApplySlide(next, v, slide);
                const bool free = leavingIsFree && slide.outcome == SlideOutcome::LeftLot;
                const int cost = table.Cost(id) + (free ? 0 : 1);
                Encode(next, table.NewRow());
                const auto [to, added] = table.FindOrAdd(id, {v, d}, cost);
                if (added) {
                    done.push_back(false);
                } else if (done[to] || table.Cost(to) <= cost) {
                    continue;
                } else {
                    table.Reroute(to, id, {v, d}, cost);
                }
                free ? queue.push_front(to) : queue.push_back(to);
            }
        }
        if (table.size() >= limits.maxStates) {
            result.gaveUp = true;
            break;
        }
    }
    result.statesSeen = table.size();
    return result;
}

std::optional<LotState> PlaySwipes(const LotModel& model, LotState state,
                                   const std::vector<Swipe>& swipes) {
    for (const Swipe& s : swipes) {
        if (s.vehicle < 0 || static_cast<size_t>(s.vehicle) >= state.size()) {
            return std::nullopt;
        }
        const SlideResult slide = Slide(model, state, s.vehicle, s.direction);
        if (slide.outcome == SlideOutcome::NotInLot || slide.outcome == SlideOutcome::HitMoving ||
            slide.crowded) {
            return std::nullopt;
        }
        ApplySlide(state, s.vehicle, slide);
    }
    return state;
}

}  // namespace parkingjam
