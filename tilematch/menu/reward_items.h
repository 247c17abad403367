#pragma once

#include <string>
#include <vector>

#include "tilematch/config.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tilematch {

// The engine icon of a reward kind: coin, undo, bulb (suggest), shuffle.
[[nodiscard]] std::string RewardIconName(SHOPITEM kind);
// Replaces what place shows by one reward: its kind's picture and "+{0}" with its count.
void ShowRewardItem(platform::Engine& engine, platform::SceneObject* place,
                    const ConfigItemShopData& data);
// A row of rewards centred in parent, replacing the previous row.
void ShowRewardRow(platform::Engine& engine, platform::SceneObject* parent,
                   const std::vector<ConfigItemShopData>& rewards);
// Grants every reward once (Config::BuySucces_ItemShop each).
void GrantRewards(const std::vector<ConfigItemShopData>& rewards);

}  // namespace tilematch
