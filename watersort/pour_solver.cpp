/*
 * Solves a pour puzzle by best-first search over boards packed into 16-bit bottle codes. Solve
 * encodes and sorts the start board, and Search then takes boards from priority buckets, expands
 * their pours and keeps each distinct board once in a node list indexed by a hash table. Nodes
 * link to their parents by index, so Replay can walk back from the goal and translate positions in
 * sorted boards into bottle indexes of the puzzle as given. An exact search comes first unless the
 * limits skip it, and a greedier one follows if it reaches the node limit.
 */
#include "watersort/pour_solver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace watersort::levels {
namespace {

// A bottle as four nibbles, bottom layer in the lowest; a board as up to 16 such codes.
using Code = uint16_t;
using State = std::array<Code, kMaxBottles>;

// Facts about every possible bottle code, looked up instead of recomputed.
struct CodeTables {
    std::array<uint8_t, 65536> count{};
    std::array<uint8_t, 65536> top{};
    std::array<uint8_t, 65536> run{};
    std::array<uint8_t, 65536> runs{};
    std::array<bool, 65536> complete{};
    std::array<bool, 65536> uniform{};
    std::array<bool, 65536> valid{};  // layers contiguous from the bottom

    CodeTables() {
        for (uint32_t code = 0; code < 65536; ++code) {
            int n = 0;
            // Counting stops at the first zero nibble. Code 0x0211 holds 1, 1, 2 from the bottom,
            // giving count 3, top 2, run 1 and runs 2.
            while (n < 4 && ((code >> (4 * n)) & 0xF) != 0) {
                ++n;
            }
            valid[code] = (code >> (4 * n)) == 0;
            count[code] = static_cast<uint8_t>(n);
            // Code 0 keeps its zero entries, so an empty bottle adds no runs to the heuristic and
            // is neither uniform nor complete.
            if (n == 0) {
                continue;
            }
            auto layer = [&](int i) { return (code >> (4 * i)) & 0xF; };
            top[code] = static_cast<uint8_t>(layer(n - 1));
            int r = 1;
            while (r < n && layer(n - 1 - r) == layer(n - 1)) {
                ++r;
            }
            run[code] = static_cast<uint8_t>(r);
            int segments = 1;
            for (int i = 1; i < n; ++i) {
                segments += layer(i) != layer(i - 1) ? 1 : 0;
            }
            runs[code] = static_cast<uint8_t>(segments);
            uniform[code] = segments == 1;
            complete[code] = n == 4 && segments == 1;
        }
    }
};

// Built once on first use and kept on the heap, as the seven arrays take several hundred
// kilobytes.
const CodeTables& Tables() {
    static const auto tables = std::make_unique<CodeTables>();
    return *tables;
}

// One reached board: parent is an index into the node list, g the pours from the start. from and
// to are positions in the parent's sorted board, not bottle indexes of the puzzle.
struct Node {
    State state;
    uint32_t parent;
    uint8_t from, to;
    uint16_t g;
};

class Search {
  public:
    Search(int bottles, int colours, size_t maxNodes, int weight)
        : bottles_(bottles), colours_(colours), maxNodes_(maxNodes), weight_(weight) {
        // The size must stay a power of two, because mask_ replaces the modulo when a slot is
        // chosen.
        table_.assign(1 << 14, kEmpty);
        mask_ = table_.size() - 1;
    }

    // Answers the goal node, kEmpty when the space was exhausted, kLimit at the node limit.
    uint32_t Run(const State& start) {
        const uint32_t root = Insert(start, kEmpty, 0, 0, 0);
        Push(root);
        while (true) {
            while (current_ < buckets_.size() && buckets_[current_].empty()) {
                ++current_;
            }
            if (current_ >= buckets_.size()) {
                return kEmpty;
            }
            // Taking the newest entry of a bucket follows one line of play deeper before trying
            // others of equal priority.
            const uint32_t index = buckets_[current_].back();
            buckets_[current_].pop_back();
            // A copy, not a reference: Expand appends to nodes_, which may move its storage while
            // the node is still being read.
            const Node node = nodes_[index];
            if (Priority(node) != current_) {
                continue;  // a stale entry: the node was reached more cheaply since
            }
            // The run count is a cheap filter. IsGoal must still check, since having one run per
            // colour does not say that each run fills a bottle.
            if (Heuristic(node.state) == 0 && IsGoal(node.state)) {
                return index;
            }
            if (!Expand(index, node)) {
                return kLimit;
            }
        }
    }

    [[nodiscard]] const std::vector<Node>& nodes() const noexcept { return nodes_; }

    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
    static constexpr uint32_t kLimit = 0xFFFFFFFEu;

  private:
    [[nodiscard]] int Heuristic(const State& s) const {
        // Each pour removes at most one run from the board, and a solved board has one run
        // per colour: an admissible and consistent bound.
        const CodeTables& t = Tables();
        // Two colours in bottles AABB and BBAA make four runs, so the bound is two pours.
        int runs = 0;
        for (int i = 0; i < bottles_; ++i) {
            runs += t.runs[s[i]];
        }
        return runs - colours_;
    }
    [[nodiscard]] bool IsGoal(const State& s) const {
        const CodeTables& t = Tables();
        for (int i = 0; i < bottles_; ++i) {
            if (s[i] != 0 && !t.complete[s[i]]) {
                return false;
            }
        }
        return true;
    }
    // The result indexes a bucket, so the heuristic must not be negative; that holds while every
    // counted colour is on the board. With g 5 and a heuristic of 4, weight 1 gives 9 and weight 3
    // gives 17.
    [[nodiscard]] size_t Priority(const Node& n) const {
        return static_cast<size_t>(n.g) + static_cast<size_t>(weight_ * Heuristic(n.state));
    }
    void Push(uint32_t index) {
        const size_t f = Priority(nodes_[index]);
        if (f >= buckets_.size()) {
            buckets_.resize(f + 1);
        }
        buckets_[f].push_back(index);
        // With weight 3, a pour that joins two runs lowers the priority by 2 (one more pour, three
        // less for the bound), so the scan must be able to step back.
        current_ = std::min(current_, f);
    }

    [[nodiscard]] uint64_t Hash(const State& s) const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < bottles_; ++i) {
            h = (h ^ s[i]) * 0x100000001B3ull;
            h ^= h >> 29;
        }
        return h;
    }

    // Doubles the table when it is half full, so probes stay short.
    void GrowIfNeeded() {
        // The first table of 16384 slots doubles once 8192 boards are stored. Growing before the
        // probe in Insert also guarantees a free slot, without which that loop might not end.
        if (nodes_.size() * 2 < table_.size()) {
            return;
        }
        table_.assign(table_.size() * 2, kEmpty);
        mask_ = table_.size() - 1;
        // Stored boards are all different, so refilling needs only a free slot and no comparison.
        for (uint32_t index = 0; index < nodes_.size(); ++index) {
            size_t slot = Hash(nodes_[index].state) & mask_;
            while (table_[slot] != kEmpty) {
                slot = (slot + 1) & mask_;
            }
            table_[slot] = index;
        }
    }

    // Adds a board, or improves the path to a known one; answers its node or kEmpty when it
    // is known and no cheaper.
    uint32_t Insert(const State& s, uint32_t parent, int from, int to, int g) {
        GrowIfNeeded();
        size_t slot = Hash(s) & mask_;
        while (table_[slot] != kEmpty) {
            Node& known = nodes_[table_[slot]];
            if (std::memcmp(known.state.data(), s.data(), sizeof(Code) * bottles_) == 0) {
                if (g >= known.g) {
                    return kEmpty;
                }
                // The node keeps its index, so links from its children stay valid. from and to
                // change together with parent, because they are positions in that parent's board.
                known.parent = parent;
                known.from = static_cast<uint8_t>(from);
                known.to = static_cast<uint8_t>(to);
                known.g = static_cast<uint16_t>(g);
                return table_[slot];
            }
            slot = (slot + 1) & mask_;
        }
        const auto index = static_cast<uint32_t>(nodes_.size());
        nodes_.push_back(Node{s, parent, static_cast<uint8_t>(from), static_cast<uint8_t>(to),
                              static_cast<uint16_t>(g)});
        table_[slot] = index;
        return index;
    }

    bool Expand(uint32_t index, const Node& node) {
        const CodeTables& t = Tables();
        const State& s = node.state;
        for (int i = 0; i < bottles_; ++i) {
            const Code source = s[i];
            if (source == 0 || t.complete[source]) {
                continue;
            }
            const int sourceCount = t.count[source];
            const int top = t.top[source];
            bool triedEmpty = false;
            for (int j = 0; j < bottles_; ++j) {
                const Code target = s[j];
                if (j == i) {
                    continue;
                }
                const int targetCount = t.count[target];
                if (targetCount == 4 || (targetCount > 0 && t.top[target] != top)) {
                    continue;
                }
                if (targetCount == 0) {
                    // Empty bottles are alike; a whole single-colour bottle into one just
                    // swaps two bottles.
                    if (triedEmpty || t.uniform[source]) {
                        continue;
                    }
                    triedEmpty = true;
                }
                // A run of 3 over a target holding 2 layers moves 2. This amount must agree with
                // what ApplyPour moves, or Replay would drift away from the searched boards.
                const int moved = std::min<int>(t.run[source], 4 - targetCount);
                State child = s;
                const int keep = sourceCount - moved;
                // The mask keeps the lowest layers: 0x2211 losing two becomes 0x0011. A target of
                // 0x0002 then receives them at nibbles 1 and 2 and becomes 0x0222.
                child[i] = static_cast<Code>(source & ((1u << (4 * keep)) - 1u));
                Code filled = target;
                for (int k = 0; k < moved; ++k) {
                    filled = static_cast<Code>(filled | (top << (4 * (targetCount + k))));
                }
                child[j] = filled;
                Canonicalize(child);
                // Checked before Insert, so the node list does not grow past the limit; the search
                // stops here even if the child is a known board.
                if (nodes_.size() >= maxNodes_) {
                    return false;
                }
                // i and j refer to the parent's order, although the child has already been sorted.
                const uint32_t added = Insert(child, index, i, j, node.g + 1);
                if (added != kEmpty) {
                    Push(added);
                }
            }
        }
        return true;
    }

  public:
    // Sorts codes in ascending order, so empty bottles come first and boards differing only in
    // bottle order become equal. Solve must call it on the start board, because Run takes that
    // board as already sorted.
    void Canonicalize(State& s) const {
        // Insertion sort: boards hold at most 16 bottles.
        for (int i = 1; i < bottles_; ++i) {
            const Code v = s[i];
            int j = i - 1;
            while (j >= 0 && s[j] > v) {
                s[j + 1] = s[j];
                --j;
            }
            s[j + 1] = v;
        }
    }

  private:
    int bottles_;
    int colours_;
    size_t maxNodes_;
    int weight_;
    std::vector<Node> nodes_;
    std::vector<uint32_t> table_;
    size_t mask_ = 0;
    std::vector<std::vector<uint32_t>> buckets_;
    size_t current_ = 0;
};

// Needs at most kMaxBottles bottles, which Solve checks first. Ids up to 15 fit a nibble, and
// unused places stay 0.
State Encode(const Puzzle& puzzle) {
    State s{};
    for (size_t i = 0; i < puzzle.bottles.size(); ++i) {
        Code code = 0;
        for (int l = 0; l < puzzle.bottles[i].count; ++l) {
            code = static_cast<Code>(code | (puzzle.bottles[i].layers[l] << (4 * l)));
        }
        s[i] = code;
    }
    return s;
}

// Turns the goal's chain of canonical moves into pours on the bottles as given.
std::vector<Pour> Replay(const Puzzle& puzzle, const Search& search, uint32_t goal) {
    std::vector<uint32_t> chain;
    // The root has no parent and stands for no pour, so it is left out; an already solved puzzle
    // gives an empty list.
    for (uint32_t at = goal; search.nodes()[at].parent != Search::kEmpty;
         at = search.nodes()[at].parent) {
        chain.push_back(at);
    }
    std::reverse(chain.begin(), chain.end());
    Puzzle board = puzzle;
    std::vector<Pour> moves;
    const int n = static_cast<int>(puzzle.bottles.size());
    for (uint32_t at : chain) {
        // Sorting bottle indexes by code recovers the parent's order. Codes 0x12, 0, 0x11 give
        // order 1, 2, 0, so a move from position 2 to 0 pours bottle 0 into bottle 1. The board is
        // encoded again for each move because a pour changes the order.
        const State actual = Encode(board);
        std::array<int, kMaxBottles> order{};
        for (int i = 0; i < n; ++i) {
            order[i] = i;
        }
        std::stable_sort(order.begin(), order.begin() + n,
                         [&](int a, int b) { return actual[a] < actual[b]; });
        const Node& node = search.nodes()[at];
        const Pour pour{order[node.from], order[node.to]};
        (void)ApplyPour(board, pour);
        moves.push_back(pour);
    }
    return moves;
}

}  // namespace

const char* SolveOutcomeName(SolveOutcome outcome) noexcept {
    switch (outcome) {
        case SolveOutcome::Optimal:
            return "optimal";
        case SolveOutcome::Found:
            return "found";
        case SolveOutcome::Unsolvable:
            return "unsolvable";
        case SolveOutcome::Unknown:
            break;
    }
    return "unknown";
}

SolveResult Solve(const Puzzle& puzzle, const SolverLimits& limits) {
    SolveResult result;
    const int bottles = static_cast<int>(puzzle.bottles.size());
    // A State has no room for more, so the answer stays Unknown without a search.
    if (bottles > kMaxBottles || puzzle.colours > kMaxColours) {
        return result;
    }
    const int weights[] = {1, 3};
    for (int weight : weights) {
        if (weight == 1 && limits.anySolution) {
            continue;
        }
        Search search(bottles, puzzle.colours, limits.maxNodes, weight);
        State start = Encode(puzzle);
        search.Canonicalize(start);
        const uint32_t goal = search.Run(start);
        result.nodes += search.nodes().size();
        // Exhaustion proves there is no solution at either weight: the weight changes the order of
        // the search, not which boards can be reached.
        if (goal == Search::kEmpty) {
            result.outcome = SolveOutcome::Unsolvable;
            return result;
        }
        if (goal != Search::kLimit) {
            result.moves = Replay(puzzle, search, goal);
            result.outcome = weight == 1 ? SolveOutcome::Optimal : SolveOutcome::Found;
            return result;
        }
    }
    return result;
}

}  // namespace watersort::levels
