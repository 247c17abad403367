/*
 * Declares one builder for each popup of the menu. A builder returns a raw pointer to the
 * behaviour it added to the popup's root object. The popup types are only forward declared, so a
 * caller that uses the result must include that popup's own header.
 */
#pragma once

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace tilematch {

class ChestPopup;
class LevelPopup;
class PiggyPopup;
class RewardPopup;
class SettingPopup;
class ShopPopup;
class SpinPopup;

// The screens of the "Menu" scene, each built inactive on the canvas.
LevelPopup* BuildLevelPopup(platform::Engine& engine, platform::SceneObject* canvas);
ChestPopup* BuildChestPopup(platform::Engine& engine, platform::SceneObject* canvas);
SpinPopup* BuildSpinPopup(platform::Engine& engine, platform::SceneObject* canvas);
RewardPopup* BuildRewardPopup(platform::Engine& engine, platform::SceneObject* canvas);
ShopPopup* BuildShopPopup(platform::Engine& engine, platform::SceneObject* canvas);
SettingPopup* BuildSettingPopup(platform::Engine& engine, platform::SceneObject* canvas);
PiggyPopup* BuildPiggyPopup(platform::Engine& engine, platform::SceneObject* canvas);

}  // namespace tilematch
