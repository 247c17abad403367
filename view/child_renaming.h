#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

enum class NameRules { NoZero = 0, OneZero = 1, DoubleZero = 2 };

// The name of the index-th child (from 1): `name` split at the `split` entries, the first piece,
// the index with at least the rule's digits (1, 2, 3), the second piece. An unknown rule gives the
// first piece.
[[nodiscard]] std::string NumberedName(const std::string& name,
                                       const std::vector<std::string>& split, NameRules rule,
                                       int index);

// An authoring command: names a level list's children in numbered order.
class ChildRenaming final : public platform::Behaviour {
  public:
    std::string Name = "Level-%d";
    std::vector<std::string> split{"%d"};
    NameRules rule = NameRules::NoZero;

    void Rename();
};
