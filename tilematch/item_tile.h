#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "tilematch/board/tile_layout.h"
#include "tilematch/config.h"

namespace platform {
class BoxCollider2D;
class Renderer;
class SpriteRenderer;
}  // namespace platform

namespace tilematch {

class ItemPictureRenderer;
class ItemTileCheckCollision;

// One tile: its face, item picture and dark cover, its touch area, its cover checker, and the
// animations of entering the board, flying to the bar, vanishing, undo and shuffle.
class ItemTile final : public platform::Behaviour {
  public:
    // Scene units between neighbouring cells.
    static constexpr float TILE_SIZE = kTileSize;

    // --- parts (set by the builder) ---
    std::vector<platform::Renderer*> bg;  // the face and its rim and drop shadow
    ItemPictureRenderer* icon = nullptr;
    platform::SpriteRenderer* shadow = nullptr;
    platform::SceneObject* objGroup = nullptr;
    ItemTileCheckCollision* itemTileCheckCollision = nullptr;
    platform::BoxCollider2D* touchCollider2D = nullptr;

    // --- position record ---
    int indexOnMap = 0;
    int floorIndex = 0;
    TileCell posTile;
    int itemType = 0;
    int indexShowTile = 0;
    float pZ = 0.0f;
    ITEMTILE_STATE itemTileState = ITEMTILE_STATE::START;
    bool isTileTutorial = false;

    void InitTile(int indexShow, int indexOnMap, int floorIndex, TileCell posTile, int itemType);
    void ShowTile();
    void SetOrderLayer_Floor();
    void SetLayer_Floor();
    // The drawing layer and order of the tile's sprites. With `pictureAfterFaces` (only where
    // tiles cannot overlap) the picture and cover are drawn in later passes of the layer.
    void SetLayer(const std::string& layer, int order, bool pictureAfterFaces = false);
    [[nodiscard]] const std::string& sortingLayer() const noexcept { return layer_; }
    [[nodiscard]] int sortingOrder() const noexcept { return order_; }
    void SetTouch_Avaiable(bool on);
    void SetShadow_Avaiable(bool on);
    [[nodiscard]] bool GetTouch_Avaiable() const;
    void SetItemTileTut();

    // The tap (after the release over the tile).
    void SetTouchItemTile();
    void SetMoveToSlot(int indexSlot);
    void SetItemTile_Match3(std::function<void()> callback);
    void SetItemTile_Undo();
    void SetItemTile_Undo_Now();
    void SetItemTile_Undo_Finished();
    void SetItemTile_Shuffle(int kind);
    void SetItemTile_Shuffle_ChangeItemData();
    void SetItemTileSuggest();
    // A finger over the tile (true) or gone (false).
    void SetHover(bool on);
    [[nodiscard]] bool hovered() const noexcept { return hovered_; }
    // Where the tile rests on its floor.
    [[nodiscard]] glm::vec3 RestingPosition() const;

  private:
    void LoadPicture();
    void LeaveFloor();
    void ShowMatchParticles();

    // Beyond any order of a floor (x − 20 y + 400 stays within 0..800).
    static constexpr int kPicturePass = 1000;

    std::string layer_;
    int order_ = 0;
    bool hovered_ = false;
};

}  // namespace tilematch
