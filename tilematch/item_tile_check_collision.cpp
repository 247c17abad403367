/*
 * Keeps a tile untouchable and shaded while tiles of higher floors lie over it. An overlap that
 * begins raises a count and covers the tile at once; one that ends lowers it, and at zero a
 * delayed call uncovers the tile. Both handlers act only while the tile's own state is FLOOR.
 */
#include "tilematch/item_tile_check_collision.h"

#include "platform/physics/box_collider_2d.h"
#include "platform/scene/scene_object.h"
#include "tilematch/item_tile.h"

namespace tilematch {

namespace {

ItemTileCheckCollision* CheckerOf(platform::Collider2D& other) {
    if (!other.object().CompareTag(ItemTileCheckCollision::kTag)) {
        return nullptr;
    }
    return other.object().GetBehaviour<ItemTileCheckCollision>();
}

}  // namespace

void ItemTileCheckCollision::SetOn(bool on) {
    if (area) {
        area->setEnabled(on);
    }
}

void ItemTileCheckCollision::OnTriggerEnter2D(platform::Collider2D& other) {
    ItemTileCheckCollision* checker = CheckerOf(other);
    if (!checker || !checker->itemTile || !itemTile ||
        itemTile->itemTileState != ITEMTILE_STATE::FLOOR ||
        checker->itemTile->floorIndex <= itemTile->floorIndex) {
        return;
    }
    ++countCollision;
    listCollisionObjecs.push_back(checker);
    // Drops a release still waiting from an earlier exit, so covering and uncovering within 0.1 s
    // starts the wait anew.
    CancelInvoke("Release");
    itemTile->SetTouch_Avaiable(false);
    itemTile->SetShadow_Avaiable(true);
}

void ItemTileCheckCollision::OnTriggerExit2D(platform::Collider2D& other) {
    ItemTileCheckCollision* checker = CheckerOf(other);
    if (!checker || !checker->itemTile || !itemTile ||
        itemTile->itemTileState != ITEMTILE_STATE::FLOOR) {
        return;
    }
    // Applies the same floor test as on entry, so tiles of the same or a lower floor never change
    // the count.
    if (checker->itemTile->floorIndex > itemTile->floorIndex) {
        --countCollision;
    }
    if (countCollision <= 0) {
        ReleaseLater();
    }
}

// The tile becomes touchable 0.1 s later, unless something covered it again meanwhile.
void ItemTileCheckCollision::ReleaseLater() {
    Invoke("Release", 0.1f, [this] {
        // The tile may also have left the FLOOR state during the wait.
        if (itemTile && countCollision <= 0 && itemTile->itemTileState == ITEMTILE_STATE::FLOOR) {
            itemTile->SetTouch_Avaiable(true);
            itemTile->SetShadow_Avaiable(false);
        }
    });
}

}  // namespace tilematch
