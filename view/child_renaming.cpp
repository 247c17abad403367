/*
 * Builds numbered names from a pattern and gives them to an object's children. Rename walks the
 * children in order and takes each new name from NumberedName, which cuts the pattern with SplitAt
 * and sets the padded number between the first two pieces.
 */
#include "view/child_renaming.h"

namespace {

// The earliest match wins, and at equal positions the separator listed first, because the
// comparison is strict. Empty separators are skipped, since they would match without moving
// `from`. The result holds at least one piece, so pieces[0] exists even for an empty text.
std::vector<std::string> SplitAt(const std::string& text, const std::vector<std::string>& seps) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        std::size_t best = std::string::npos;
        std::size_t bestLength = 0;
        for (const std::string& sep : seps) {
            const std::size_t at = sep.empty() ? std::string::npos : text.find(sep, from);
            if (at < best) {
                best = at;
                bestLength = sep.size();
            }
        }
        if (best == std::string::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, best - from));
        from = best + bestLength;
    }
}

}  // namespace

std::string NumberedName(const std::string& name, const std::vector<std::string>& split,
                         NameRules rule, int index) {
    const std::vector<std::string> pieces = SplitAt(name, split);
    const std::string second = pieces.size() > 1 ? pieces[1] : std::string();
    if (rule != NameRules::NoZero && rule != NameRules::OneZero && rule != NameRules::DoubleZero) {
        return pieces[0];
    }
    // The rule's digit pattern "0", "00" or "000": at least that many digits.
    const std::size_t digits = static_cast<std::size_t>(rule) + 1;
    std::string number = std::to_string(index);
    if (number.size() < digits) {
        // Pads only short numbers: with DoubleZero, 7 becomes "007" and 1000 stays whole.
        number.insert(0, digits - number.size(), '0');
    }
    return pieces[0] + number + second;
}

void ChildRenaming::Rename() {
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        object().child(i)->setName(NumberedName(Name, split, rule, static_cast<int>(i) + 1));
    }
}
