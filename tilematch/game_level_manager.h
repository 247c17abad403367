#pragma once

#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "tilematch/board/level_template.h"
#include "tilematch/board/suggest_rule.h"
#include "tilematch/board/tile_layout.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
}  // namespace platform

namespace tilematch {

class ItemTile;
class ItemTileSlot;

// The board of one level: reads the template's floors into positions, deals the kinds, spawns
// and flies in the tiles, and runs the bar of seven slots (insertion beside equal tiles, triple
// removal, win and lose checks), undo, shuffle, suggest and the first-level tutorial.
class GameLevelManager final : public platform::SingleInstance<GameLevelManager> {
  public:
    // --- editor-set (by the level loader) ---
    LevelTemplate levelTemplate;
    ConfigLevelGame configLevelGame;
    std::vector<int> listItemDataOnMaps;
    int level = 1;
    bool isPlayTest = false;  // fit boards taller than eight rows
    std::vector<platform::SceneObject*> listFloors;
    platform::SceneObject* slotParentTranform = nullptr;
    platform::SceneObject* slotBG = nullptr;
    std::vector<platform::SpriteRenderer*> slotBGSprites;

    // --- runtime ---
    std::vector<ItemTileData> listItemTileDatas;
    std::vector<platform::Ref<ItemTile>> listItemTiles;  // by indexShowTile; empty once gone
    std::vector<ItemTileSlot*> listItemSlots;
    std::vector<ItemTileSlot*> listCheckUndo_ItemTileSlots;
    std::vector<ItemTile*> listShuffle_ItemTiles;
    std::vector<ItemTile*> listSuggest_ItemTiles;
    TilesByKind dicItemTiles;
    TilesByKind dicItemTiles_ALL;
    std::vector<ItemTile*> listItemTile_Tutorials;
    int indexMoveBoardStart = -1;
    glm::vec3 posSlotBG{0.0f};
    bool buildFailed = false;

    void InitSlotPosition(glm::vec3 worldPosition);
    void InitListMoveType();
    void ReadDataTileMap();
    void GenerateItemData();
    void FloorGenerateItemTileDatas();

    // --- the bar ---
    void AddItemSlot(ItemTile* tile);
    [[nodiscard]] int FindIndexAddItemTileSlot(const ItemTile* tile) const;
    void SetMoveItemSlot_Finished(ItemTile* tile);
    [[nodiscard]] std::vector<ItemTileSlot*> FindMatch3_ItemTile_Slots(const ItemTile* tile) const;
    [[nodiscard]] int CountItemTileSlot_Have_ItemData(int kind) const;
    [[nodiscard]] bool IsItemTileMoveToSlot() const;
    [[nodiscard]] bool CheckGameOver() const;
    [[nodiscard]] bool CheckGameFinished() const;
    void SetGameWin();
    void SetGameOver();
    void Revive();
    // Kinds of the bar's slots, left to right.
    [[nodiscard]] std::vector<int> BarKinds() const;

    // --- first-level tutorial ---
    [[nodiscard]] bool IsTutorial1Running() const;
    void ShowTut1_HandGuild();
    void SetNextTut1(ItemTile* tile);

    // --- help items ---
    [[nodiscard]] bool CheckUndoAvaiable() const;
    void SetUndo();
    void SetUndoAll();
    void SetShuffle();
    // Answers whether tiles were found (and are being sent).
    bool SetSuggest();
    [[nodiscard]] bool CheckSuggestAvaiable();
    void Split_ListSuggest_ItemTiles();
    [[nodiscard]] std::vector<ItemTile*> AI_Suggest() const;
    void SetSuggest_IEnumerator(std::vector<ItemTile*> tiles);
    // Every tile still under the floor objects, floors in order, children in order.
    [[nodiscard]] std::vector<ItemTile*> BoardTiles() const;

  private:
    void OnSingletonCreate() override {}
    void OnStart() override;
    void SpawnTile(std::size_t index);
    [[nodiscard]] int TallestColumn() const;
    void PlayFloorSound(int floorIndex);
    void ResetSlotsLater(float delay);
    void ShowSlotBG();
    void SetSlotBGLayer(const std::string& layer);

    platform::SceneObject* handGuide_ = nullptr;
    glm::vec3 slotBGRest_{0.0f};
};

}  // namespace tilematch
