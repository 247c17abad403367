#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace platform {

// Two colliders by creation serial, the smaller first: pairs sort and compare by it.
struct PairKey {
    uint64_t first = 0;
    uint64_t second = 0;
    auto operator<=>(const PairKey&) const = default;
};

[[nodiscard]] inline PairKey MakePairKey(uint64_t a, uint64_t b) noexcept {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

// The pairs touching after the last step, sorted by key, and the exits owed to pairs a collider
// ended by going away. Record needs `PairKey key` and `bool announced` (its enter was delivered;
// only announced pairs owe an exit).
template <class Record>
class PairBook {
  public:
    struct Changes {
        std::vector<Record> exits;    // owed exits first, then pairs that stopped touching
        std::vector<PairKey> enters;  // new pairs
        std::vector<PairKey> stays;   // announced pairs still touching
    };

    // Makes `next` (sorted, one record per key) the touching set; answers what changed.
    Changes Replace(std::vector<Record> next) {
        Changes changes;
        changes.exits.swap(owedExits_);
        size_t i = 0;
        for (Record& now : next) {
            while (i < touching_.size() && touching_[i].key < now.key) {
                LeaveWithExit(touching_[i++], changes.exits);
            }
            const bool known = i < touching_.size() && touching_[i].key == now.key;
            now.announced = known && touching_[i].announced;
            if (known) {
                ++i;
            }
            (now.announced ? changes.stays : changes.enters).push_back(now.key);
        }
        while (i < touching_.size()) {
            LeaveWithExit(touching_[i++], changes.exits);
        }
        touching_ = std::move(next);
        return changes;
    }

    [[nodiscard]] Record* Find(const PairKey& key) {
        auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                                   [](const Record& r, const PairKey& k) { return r.key < k; });
        return it != touching_.end() && it->key == key ? &*it : nullptr;
    }

    // Ends every pair `involves` matches; the announced ones owe an exit unless `silently`.
    template <class Involves>
    void EndPairs(Involves&& involves, bool silently) {
        for (Record& r : touching_) {
            if (involves(r) && r.announced && !silently) {
                owedExits_.push_back(r);
            }
        }
        std::erase_if(touching_, involves);
    }

    // Takes the owed exits `involves` matches, for delivery now.
    template <class Involves>
    [[nodiscard]] std::vector<Record> TakeOwedExits(Involves&& involves) {
        auto kept = std::stable_partition(owedExits_.begin(), owedExits_.end(),
                                          [&](const Record& r) { return !involves(r); });
        std::vector<Record> taken(std::make_move_iterator(kept),
                                  std::make_move_iterator(owedExits_.end()));
        owedExits_.erase(kept, owedExits_.end());
        return taken;
    }

    [[nodiscard]] const std::vector<Record>& touching() const noexcept { return touching_; }

  private:
    static void LeaveWithExit(Record& r, std::vector<Record>& exits) {
        if (r.announced) {
            exits.push_back(std::move(r));
        }
    }

    std::vector<Record> touching_;
    std::vector<Record> owedExits_;
};

}  // namespace platform
