#include "parkingjam/model/solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace parkingjam {

namespace {

constexpr std::int16_t kGone = INT16_MIN;

// Every state seen, as rows of one int16 per vehicle, with the move that first reached it.
class StateTable {
  public:
    explicit StateTable(size_t width) : width_(width), set_(1024, Hash{this}, Equal{this}) {}

    // Adds the row (the last one appended to rows_) unless it is already known.
    bool AddPending(std::uint32_t parent, Swipe move) {
        const auto id = static_cast<std::uint32_t>(parents_.size());
        if (!set_.insert(id).second) {
            rows_.resize(rows_.size() - width_);
            return false;
        }
        parents_.push_back(parent);
        moves_.push_back(move);
        return true;
    }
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

SolveResult SolveLevel(const LotModel& model, const LotState& start, SolveLimits limits) {
    SolveResult result;
    if (IsWon(model, start)) {
        result.solved = true;
        return result;
    }
    StateTable table(start.size());
    Encode(start, table.NewRow());
    table.AddPending(0, {});
    LotState state = start, next = start;
    for (std::uint32_t id = 0; id < table.size(); ++id) {
        Decode(table.Row(id), state);
        for (int v = 0; v < static_cast<int>(state.size()); ++v) {
            for (SwipeDirection d : {SwipeDirection::Forward, SwipeDirection::Backward}) {
                const SlideResult slide = Slide(model, state, v, d);
                if (slide.outcome == SlideOutcome::NotInLot ||
                    slide.outcome == SlideOutcome::HitMoving ||
                    (slide.outcome == SlideOutcome::Stopped && slide.along == *state[v])) {
                    continue;
                }
                next = state;
                ApplySlide(next, v, slide);
                Encode(next, table.NewRow());
                if (!table.AddPending(id, {v, d})) {
                    continue;
                }
                if (IsWon(model, next)) {
                    result.solved = true;
                    result.swipes = table.PathTo(static_cast<std::uint32_t>(table.size() - 1));
                    result.statesSeen = table.size();
                    return result;
                }
                if (table.size() >= limits.maxStates) {
                    result.gaveUp = true;
                    result.statesSeen = table.size();
                    return result;
                }
            }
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
        if (slide.outcome == SlideOutcome::NotInLot || slide.outcome == SlideOutcome::HitMoving) {
            return std::nullopt;
        }
        ApplySlide(state, s.vehicle, slide);
    }
    return state;
}

}  // namespace parkingjam
