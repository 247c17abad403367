/*
 * Drives a tile through its life by tweens: entry, tap, flight to the bar, match, undo, shuffle
 * and hover. itemTileState gates the steps, going START_TO_FLOOR, FLOOR, MOVE_TO_SLOT, SLOT, while
 * an undo passes through MOVE_TO_SLOT back to FLOOR. A flight sets its final state on completion,
 * so a tile under way refuses taps. The tile's own object carries the position and objGroup the
 * swelling and tilt, which is why flights kill the tweens of both. The board decides whether a
 * tile may go to the bar and is told when it has landed.
 */
#include "tilematch/item_tile.h"

#include "platform/core/random.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "tilematch/fruit_pictures.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/game_play_manager.h"
#include "tilematch/item_picture_renderer.h"
#include "tilematch/item_tile_check_collision.h"
#include "tilematch/item_tile_slot.h"
#include "tilematch/sound_manager.h"

namespace tilematch {

namespace {

using platform::Ease;
using platform::Tween;

float RandomTilt() {
    return platform::Random::Range(10.0f, 15.0f);
}

glm::vec3 EntryOffset(START_MOVE_TYPE type) {
    switch (type) {
        case START_MOVE_TYPE::TOP:
            return {0.0f, 20.0f, 0.0f};
        case START_MOVE_TYPE::BOTTOM:
            return {0.0f, -20.0f, 0.0f};
        case START_MOVE_TYPE::LEFT:
            return {-12.0f, 0.0f, 0.0f};
        case START_MOVE_TYPE::RIGHT:
            return {12.0f, 0.0f, 0.0f};
    }
    return {};
}

}  // namespace

void ItemTile::InitTile(int indexShow, int indexOnMap_, int floorIndex_, TileCell posTile_,
                        int itemType_) {
    indexShowTile = indexShow;
    indexOnMap = indexOnMap_;
    floorIndex = floorIndex_;
    posTile = posTile_;
    itemType = itemType_;
    // Each map index gets its own depth: index 0 lies at 800, index 35 at 765.
    pZ = 800.0f - static_cast<float>(indexOnMap);
    // The fields must be set before these calls: the picture needs itemType, the layer posTile and
    // floorIndex, the entry flight pZ as well.
    LoadPicture();
    SetOrderLayer_Floor();
    ShowTile();
}

void ItemTile::LoadPicture() {
    if (!icon) {
        return;
    }
    // Without a render system the id becomes -1, for which ItemPictureRenderer draws nothing.
    auto* render = engine().FindSystem<platform::RenderSystem>();
    icon->imageId =
        render ? ItemPictureId(*render, ItemPicturePath(ThemeName(Config::currTheme), itemType))
               : -1;
}

// Computed from posTile and pZ alone, so an undo finds the way back without a remembered position.
glm::vec3 ItemTile::RestingPosition() const {
    return {TILE_SIZE * static_cast<float>(posTile.x), TILE_SIZE * static_cast<float>(posTile.y),
            pZ};
}

void ItemTile::ShowTile() {
    itemTileState = ITEMTILE_STATE::START_TO_FLOOR;
    const auto& types = Config::listStartMoveType;
    // Floors take the entry sides in turn: with four types, floor 5 uses index 1. The empty check
    // also avoids a modulo by zero.
    const START_MOVE_TYPE entry = types.empty()
                                      ? START_MOVE_TYPE::TOP
                                      : types[static_cast<std::size_t>(floorIndex) % types.size()];
    object().setLocalPosition(RestingPosition() + EntryOffset(entry));
    // Higher floors start later: floor 5 waits 0.2 s and lands after 1.2 s. Collision checking is
    // switched on at landing, not while the tile flies past others.
    Tween::LocalMove(gameObject(), RestingPosition(), 1.0f)
        .SetEase(Ease::InBack)
        .SetDelay(0.04f * static_cast<float>(floorIndex))
        .OnComplete([this] {
            itemTileState = ITEMTILE_STATE::FLOOR;
            if (itemTileCheckCollision) {
                itemTileCheckCollision->SetOn(true);
            }
        });
}

void ItemTile::SetLayer(const std::string& layer, int order, bool pictureAfterFaces) {
    layer_ = layer;
    order_ = order;
    // On a floor no two tiles overlap, so drawing every face of the floor before its pictures
    // and covers shows the same; it lets the rasteriser take each pass in one go instead of
    // stopping at every picture.
    const int pass = pictureAfterFaces ? kPicturePass : 0;
    // Faces get the plain order, pictures one pass more and shadows two. Passes stay apart across
    // a floor's tiles only while kPicturePass exceeds the spread of their orders; with a pass of 0
    // all three share one order.
    for (platform::Renderer* r : bg) {
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    }
    if (icon) {
        icon->sortingLayerName = layer;
        icon->sortingOrder = order + pass;
    }
    if (shadow) {
        shadow->sortingLayerName = layer;
        shadow->sortingOrder = order + 2 * pass;
    }
    if (itemTileCheckCollision) {
        itemTileCheckCollision->object().setLocalPosition({0.0f, 0.0f, 0.5f});
    }
}

void ItemTile::SetOrderLayer_Floor() {
    // Column 3, row 2 gives 3 - 40 + 400 = 363. One row up lowers the order by 20, so rows do not
    // mix while a floor is at most 20 columns wide.
    SetLayer(isTileTutorial ? "Tut" : "Floor" + std::to_string(floorIndex + 1),
             posTile.x - 20 * posTile.y + 400, true);
}

void ItemTile::SetLayer_Floor() {
    SetOrderLayer_Floor();
}

void ItemTile::SetTouch_Avaiable(bool on) {
    if (touchCollider2D) {
        touchCollider2D->setEnabled(on);
    }
}

bool ItemTile::GetTouch_Avaiable() const {
    return touchCollider2D && touchCollider2D->enabled();
}

void ItemTile::SetShadow_Avaiable(bool on) {
    if (shadow) {
        shadow->object().SetActive(on);
    }
}

void ItemTile::SetItemTileTut() {
    isTileTutorial = true;
    SetOrderLayer_Floor();
}

// --- Taps and flights ---

void ItemTile::SetTouchItemTile() {
    GameLevelManager* board = GameLevelManager::instance;
    if (Config::gameState != GAME_STATE::PLAYING || itemTileState != ITEMTILE_STATE::FLOOR ||
        !board) {
        return;
    }
    if (board->IsTutorial1Running()) {
        if (!isTileTutorial) {
            return;
        }
        board->SetNextTut1(this);
    }
    if (Config::isShowTut2 || Config::isShowTut3 || Config::isShowTut4 ||
        !board->IsItemTileMoveToSlot()) {
        return;
    }
    if (GamePlayManager* game = GamePlayManager::instance) {
        game->HideTut_HandGuide();
    }
    SoundManager::PlaySound_BlockClick();
    // Comes before AddItemSlot and sets MOVE_TO_SLOT, so a second tap during the flight fails the
    // state check at the top.
    LeaveFloor();
    board->AddItemSlot(this);
}

void ItemTile::SetItemTileSuggest() {
    // Takes the same way to the bar as a tap, but without checking the game state or the tutorials
    // and without the click sound.
    GameLevelManager* board = GameLevelManager::instance;
    if (!board || itemTileState != ITEMTILE_STATE::FLOOR || !board->IsItemTileMoveToSlot()) {
        return;
    }
    LeaveFloor();
    board->AddItemSlot(this);
}

void ItemTile::LeaveFloor() {
    if (itemTileCheckCollision) {
        itemTileCheckCollision->SetOn(false);
    }
    // Cleared directly, since SetHover(false) would put the tile back on its floor layer; a later
    // SetHover(false) now returns early. The flight's own scaling takes the hover size back to 1.
    hovered_ = false;
    SetLayer(isTileTutorial ? "TutMove" : "Move", 0);
    SetTouch_Avaiable(false);
    SetShadow_Avaiable(false);
    itemTileState = ITEMTILE_STATE::MOVE_TO_SLOT;
}

void ItemTile::SetMoveToSlot(int indexSlot) {
    // The flight ends at the parent's local origin, so the tile must already be parented to its
    // destination. Swelling (0.1 s) and settling (0.2 s) end together with the 0.3 s move.
    Tween::Kill(gameObject());
    Tween::Kill(objGroup);
    SetLayer(isTileTutorial ? "TutMove" : "Move", 10 * indexSlot);
    const float tilt = RandomTilt();
    auto sequence = Tween::Sequence();
    sequence.Insert(0.0f, Tween::Scale(objGroup, 1.1f, 0.1f).SetEase(Ease::OutQuad));
    sequence.Insert(0.0f, Tween::LocalRotate(objGroup, {0, 0, tilt}, 0.1f));
    sequence.Insert(0.1f, Tween::Scale(objGroup, 1.0f, 0.2f).SetEase(Ease::InQuad));
    sequence.Insert(0.1f, Tween::LocalRotate(objGroup, {0, 0, 0}, 0.2f).SetEase(Ease::InQuad));
    sequence.InsertCallback(0.1f, [] { SoundManager::PlaySound_Wind(); });
    sequence.Insert(0.0f, Tween::LocalMove(gameObject(), {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad));
    sequence.SetTarget(gameObject()).OnComplete([this] {
        // Set before the board is told, so that it finds this tile landed.
        itemTileState = ITEMTILE_STATE::SLOT;
        SoundManager::PlaySound_BlockMoveFinish();
        if (GameLevelManager* board = GameLevelManager::instance) {
            board->SetMoveItemSlot_Finished(this);
        }
    });
}

void ItemTile::SetItemTile_Match3(std::function<void()> callback) {
    Tween::Kill(objGroup);
    ShowMatchParticles();
    auto sequence = Tween::Sequence();
    sequence.Insert(0.0f, Tween::LocalRotate(objGroup, {0, 0, RandomTilt()}, 0.1f));
    sequence.Insert(
        0.0f,
        Tween::PunchScale(objGroup, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f).SetEase(Ease::InQuad));
    // Starts when the punch ends at 0.2 s, as both change objGroup's scale; the callback follows
    // at 0.3 s.
    sequence.Insert(0.2f, Tween::Scale(objGroup, 0.0f, 0.1f).SetEase(Ease::OutQuad));
    sequence.SetTarget(gameObject()).OnComplete(std::move(callback));
}

// A short burst of sparks where the tile vanishes; it dies with the tile.
void ItemTile::ShowMatchParticles() {
    // Parented to the tile and not to objGroup, whose scale the match takes to zero.
    platform::SceneObject* holder = engine().CreateObject("MatchParticles", gameObject());
    auto* sparks = holder->AddBehaviour<platform::ParticleEffect>();
    sparks->burstCount = 12;
    sparks->duration = 0.05f;
    sparks->lifetime = 0.45f;
    sparks->minSpeed = 1.5f;
    sparks->maxSpeed = 3.5f;
    sparks->startSize = 0.22f;
    sparks->startColor = platform::Color::Hex(0xffe066);
    sparks->endColor = platform::Color::White().WithAlpha(0.0f);
    sparks->sortingLayerName = isTileTutorial ? "TutMove" : "Move";
    sparks->sortingOrder = 900;
    sparks->Play();
}

// --- Undo ---

void ItemTile::SetItemTile_Undo() {
    Tween::Kill(gameObject());
    Tween::Kill(objGroup);
    SetLayer("Move", 0);
    // The way back shares its state with the way there, so the tile cannot be tapped and the hint
    // waits until it is down.
    itemTileState = ITEMTILE_STATE::MOVE_TO_SLOT;
    auto sequence = Tween::Sequence();
    sequence.Insert(0.0f, Tween::Scale(objGroup, 1.1f, 0.05f).SetEase(Ease::OutQuad));
    sequence.Insert(0.0f, Tween::LocalRotate(objGroup, {0, 0, RandomTilt()}, 0.05f));
    sequence.Insert(0.05f, Tween::Scale(objGroup, 1.0f, 0.1f).SetEase(Ease::InQuad));
    sequence.Insert(0.05f, Tween::LocalRotate(objGroup, {0, 0, 0}, 0.1f).SetEase(Ease::InQuad));
    sequence.Insert(0.0f,
                    Tween::LocalMove(gameObject(), RestingPosition(), 0.2f).SetEase(Ease::OutQuad));
    sequence.SetTarget(gameObject()).OnComplete([this] {
        itemTileState = ITEMTILE_STATE::FLOOR;
        SetItemTile_Undo_Finished();
    });
}

void ItemTile::SetItemTile_Undo_Now() {
    Tween::Kill(gameObject());
    Tween::Kill(objGroup);
    // Killed tweens can leave objGroup half scaled or tilted, so the end values are written by
    // hand.
    objGroup->setLocalScale({1, 1, 1});
    objGroup->setLocalEulerAngles({0, 0, 0});
    object().setLocalScale({1, 1, 1});
    object().setLocalPosition(RestingPosition());
    itemTileState = ITEMTILE_STATE::FLOOR;
    SetItemTile_Undo_Finished();
}

void ItemTile::SetItemTile_Undo_Finished() {
    SetTouch_Avaiable(true);
    SetOrderLayer_Floor();
    if (itemTileCheckCollision) {
        // Reset before checking resumes, so that counting starts from zero and not from the value
        // the tile left with.
        itemTileCheckCollision->countCollision = 0;
        itemTileCheckCollision->SetOn(true);
    }
}

// --- Shuffle ---

void ItemTile::SetItemTile_Shuffle(int kind) {
    // The kind changes at once, the picture only after 0.1 s, when the tile has shrunk to nothing;
    // in between, readers of itemType already get the new kind.
    itemType = kind;
    Tween::Kill(objGroup);
    auto sequence = Tween::Sequence();
    sequence.Insert(0.0f, Tween::Scale(objGroup, 0.0f, 0.1f).SetEase(Ease::OutQuad));
    sequence.Insert(0.0f, Tween::LocalRotate(objGroup, {0, 0, RandomTilt()}, 0.1f));
    sequence.InsertCallback(0.1f, [this] { SetItemTile_Shuffle_ChangeItemData(); });
    sequence.Insert(0.1f, Tween::Scale(objGroup, 1.0f, 0.2f).SetEase(Ease::InQuad));
    sequence.Insert(0.1f, Tween::LocalRotate(objGroup, {0, 0, 0}, 0.2f).SetEase(Ease::InQuad));
    sequence.SetTarget(gameObject()).OnComplete([this] {
        // A tile that is not on the floor by now keeps the layer it was given elsewhere.
        if (itemTileState == ITEMTILE_STATE::FLOOR) {
            SetLayer_Floor();
        }
    });
}

void ItemTile::SetItemTile_Shuffle_ChangeItemData() {
    LoadPicture();
}

// --- Hover ---

void ItemTile::SetHover(bool on) {
    // Repeated calls with the same value would otherwise start a new scale tween each time.
    if (on == hovered_) {
        return;
    }
    hovered_ = on;
    if (on) {
        SetLayer(isTileTutorial ? "TutHover" : "Hover", posTile.x - 20 * posTile.y + 400, true);
        Tween::Scale(objGroup, 1.1f, 0.1f).SetEase(Ease::Linear);
    } else {
        SetOrderLayer_Floor();
        Tween::Scale(objGroup, 1.0f, 0.1f).SetEase(Ease::Linear);
    }
}

}  // namespace tilematch
