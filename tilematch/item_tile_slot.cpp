/*
 * Places the bar's slots, slides them and removes them. A slot keeps its slide in one tween
 * handle, killed before a new slide or the vanishing starts, so two never move it at once.
 */
#include "tilematch/item_tile_slot.h"

#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "tilematch/item_tile.h"

namespace tilematch {

glm::vec3 ItemTileSlot::SlotPosition(int indexSlot) {
    // Centres seven slots on x = 0: index 0 gives -3 tile sizes, index 3 gives 0 and index 6 gives
    // +3.
    return {ItemTile::TILE_SIZE * static_cast<float>(indexSlot) - 3.0f * ItemTile::TILE_SIZE,
            -0.35f, 0.0f};
}

void ItemTileSlot::SetItemSlot_Match3() {
    moveResetPosSlot_Sequence.Kill();
    if (!itemTile) {
        engine().Destroy(gameObject());
        return;
    }
    itemTile->SetItemTile_Match3([this] { engine().Destroy(gameObject(), 1.0f); });
}

void ItemTileSlot::ResetPosSlot(int indexSlot) {
    if (itemTile) {
        itemTile->SetLayer(itemTile->isTileTutorial ? "TutMove" : "Move", 10 * indexSlot);
    }
    moveResetPosSlot_Sequence.Kill();
    moveResetPosSlot_Sequence =
        platform::Tween::LocalMove(gameObject(), SlotPosition(indexSlot), 0.2f)
            .SetEase(platform::Ease::OutQuad)
            .SetDelay(0.1f);
}

}  // namespace tilematch
