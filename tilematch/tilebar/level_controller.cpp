/*
 * Runs one level from the deal to the empty board. OnCreate builds and shuffles the list of tile
 * templates, and Deal puts them in place of the placeholders. A tile then enters the bar through
 * PutTileToBar, and CheckMatchTile empties the places of a triple at once, leaving the wait and
 * the closing of gaps to CleanUpBar. MoveTile calls CheckClicked while it runs, which refreshes
 * covering and detects the win. The routines share `tilesInBar`, where null means an empty place,
 * while `lastPut_`, `UndoPos` and `oldParent` describe the one move Undo can take back.
 */
#include "tilematch/tilebar/level_controller.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "tilematch/tilebar/floor.h"
#include "tilematch/tilebar/game_manager_tavrel.h"
#include "tilematch/tilebar/tile.h"

namespace tilematch::tilebar {

namespace {

// The placeholders below a floor, depth first, parents before children.
void CollectPlaceholders(platform::SceneObject& node, std::vector<platform::SceneObject*>& out) {
    // An explicit stack replaces recursion; an inactive object is never pushed, so its whole
    // subtree is skipped.
    std::vector<platform::SceneObject*> pending{&node};
    while (!pending.empty()) {
        platform::SceneObject* o = pending.back();
        pending.pop_back();
        if (o != &node && o->activeSelf() && o->GetBehaviour<Tile>()) {
            out.push_back(o);
        }
        // Children are pushed last to first, so the first is popped first: for A and B the stack
        // gets B, then A, and A's subtree is finished before B. The deal order depends on this.
        for (size_t i = o->childCount(); i-- > 0;) {
            if (o->child(i)->activeSelf()) {
                pending.push_back(o->child(i));
            }
        }
    }
}

}  // namespace

void LevelController::OnCreate() {
    TilesOfLevel.clear();
    // The shorter of the two lists sets how many kinds are used, and a negative amount counts as
    // zero. Amounts 3 and 6 give nine entries, three of the first kind and six of the second.
    for (size_t i = 0; i < TypeOfLevel.size() && i < TileAmount.size(); ++i) {
        TilesOfLevel.insert(TilesOfLevel.end(), static_cast<size_t>(std::max(0, TileAmount[i])),
                            TypeOfLevel[i]);
    }
    const int count = static_cast<int>(TilesOfLevel.size());
    // Each position swaps with a random one from itself onward, so entries already settled are not
    // moved again.
    for (int i = 0; i < count; ++i) {
        std::swap(TilesOfLevel[static_cast<size_t>(i)],
                  TilesOfLevel[static_cast<size_t>(platform::Random::Range(i, count))]);
    }
    Deal();
    tilesInBar.fill(nullptr);
    TypeInBar.clear();
}

void LevelController::Deal() {
    // `k` runs on across the floors, so the shuffled list is dealt bottom floor first.
    size_t k = 0;
    for (platform::SceneObject* floor : floors) {
        std::vector<platform::SceneObject*> placeholders;
        // The placeholders are gathered before any tile is spawned, because the new tiles go under
        // the same floor and would otherwise be found as well.
        CollectPlaceholders(*floor, placeholders);
        for (platform::SceneObject* placeholder : placeholders) {
            if (k >= TilesOfLevel.size()) {
                return;
            }
            platform::SceneObject* tile = engine().Instantiate(TilesOfLevel[k++], glm::vec3(0.0f),
                                                               glm::quat(1, 0, 0, 0), floor);
            SetLocalXY(*tile, LocalXY(*placeholder));
            placeholder->SetActive(false);
            engine().Destroy(placeholder);
        }
    }
}

void LevelController::OnStart() {
    for (size_t i = 0; i < floors.size(); ++i) {
        if (auto* floor = floors[i]->GetBehaviour<Floor>()) {
            i % 2 == 0 ? floor->MoveLeft(1.0f) : floor->MoveRight(1.0f);
        }
    }
    StartRoutine(FirstCheck());
    if (undoBtn) {
        undoBtn->onClick.AddListener([this] { Undo(); });
    }
}

platform::Routine LevelController::FirstCheck() {
    // Half a second outlasts the 0.2 s slide that OnStart gives the floors.
    for (float left = 0.5f; left > 0.0f; left -= platform::Time::deltaTime()) {
        co_await platform::NextFrame();
    }
    CheckClicked();
}

void LevelController::CheckClicked() {
    int count = 0;
    std::vector<Floor*> floorTiles;
    for (platform::SceneObject* object : floors) {
        Floor* floor = object->GetBehaviour<Floor>();
        // SetTiles marks each tile tappable again, so this pass must finish before the loops below
        // take that back from covered tiles. Tiles in the bar hang under `bar` and are not
        // counted, so the win depends on the floors alone.
        floor->SetTiles();
        count += floor->GetTilesCount();
        floorTiles.push_back(floor);
    }
    if (count == 0) {
        if (GameManager_Tavrel::instance) {
            GameManager_Tavrel::instance->WinPhase();
        }
        return;
    }
    // Only the floor directly above can cover, so the top floor is never checked and its tiles
    // stay tappable.
    for (size_t i = 0; i + 1 < floorTiles.size(); ++i) {
        for (Tile* t : floorTiles[i]->tiles) {
            for (Tile* u : floorTiles[i + 1]->tiles) {
                if (u->isActive && Covers(LocalXY(u->object()), {t->x, t->y})) {
                    t->SetClickAble(false);
                }
            }
        }
    }
}

void LevelController::PutTileToBar(Tile* tile) {
    const auto empty = std::find(tilesInBar.begin(), tilesInBar.end(), nullptr);
    if (empty != tilesInBar.end()) {
        const int place = static_cast<int>(empty - tilesInBar.begin());
        // The undo data must be read before SetParent, which changes both the parent and what the
        // local position refers to.
        UndoPos = LocalXY(tile->object());
        oldParent = tile->object().parent();
        const glm::vec2 onCanvas = CanvasXY(tile->object());
        tile->object().SetParent(bar);
        // Subtracting the bar's canvas position keeps the tile where it was on screen: a tile at
        // (100, 300) and a bar at (0, -400) give the local position (100, 700).
        SetLocalXY(tile->object(), onCanvas - CanvasXY(*bar));
        tile->isActive = false;
        tilesInBar[static_cast<size_t>(place)] = tile;
        undoIndex = place;
        lastPut_ = tile;
        StartRoutine(MoveTile(tile, {BarPlaceX(place), 0.0f}, 0.5f));
        // Each kind is listed once, in order of first arrival; CheckMatchTile uses its position in
        // this list as the counter index.
        if (std::find(TypeInBar.begin(), TypeInBar.end(), tile->tileType) == TypeInBar.end()) {
            TypeInBar.push_back(tile->tileType);
        }
    }
    CheckMatchTile();
}

platform::Routine LevelController::MoveTile(Tile* tile, glm::vec2 target, float duration) {
    platform::SceneObject& moved = tile->object();
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += platform::Time::deltaTime();
        SetLocalXY(moved, LocalXY(moved) + (target - LocalXY(moved)) * 0.5f);
        co_await platform::NextFrame();
        SetLocalXY(moved, target);
        CheckClicked();
    }
}

bool LevelController::CheckMatchTile() {
    std::vector<int> counters(TileAmount.size(), 0);
    // -1 stands for no match, so tile kinds must not be negative. With kinds 4, 2, 4, 4 in the
    // bar, the counter for 4 reaches three at the fourth tile.
    int matched = -1;
    for (const Tile* tile : tilesInBar) {
        if (!tile) {
            continue;
        }
        const auto kind = std::find(TypeInBar.begin(), TypeInBar.end(), tile->tileType);
        const size_t index = static_cast<size_t>(kind - TypeInBar.begin());
        if (index < counters.size() && ++counters[index] == 3) {
            matched = tile->tileType;
            break;
        }
    }
    if (matched < 0) {
        return false;
    }
    std::array<Tile*, 3> triple{};
    size_t taken = 0;
    for (Tile*& place : tilesInBar) {
        if (place && place->tileType == matched && taken < triple.size()) {
            triple[taken++] = place;
            lastPut_ = place == lastPut_ ? nullptr : lastPut_;
            // The place is freed now, not after the wait in CleanUpBar, so the same triple cannot
            // match twice and a new tile may already use the place.
            place = nullptr;
        }
    }
    StartRoutine(CleanUpBar(triple));
    return true;
}

// `matched` is taken by value because the routine outlives the local array in CheckMatchTile.
platform::Routine LevelController::CleanUpBar(std::array<Tile*, 3> matched) {
    for (float elapsed = 0.0f; elapsed < 0.3f; elapsed += platform::Time::deltaTime()) {
        co_await platform::NextFrame();
    }
    for (Tile* tile : matched) {
        if (auto* scale = tile->object().GetBehaviour<ScaleTransision>()) {
            scale->Disable();
        }
    }
    // The remaining tiles close up in order: those at places 0 and 4 go to 0 and 1, at x -450 and
    // -300. Tiles put in during the wait are included, since the bar is read only now.
    std::array<Tile*, kBarPlaces> closed{};
    size_t m = 0;
    for (Tile* tile : tilesInBar) {
        if (tile) {
            closed[m] = tile;
            StartRoutine(MoveTile(tile, {BarPlaceX(static_cast<int>(m)), 0.0f}, 0.5f));
            ++m;
        }
    }
    tilesInBar = closed;
}

void LevelController::Undo() {
    const auto place = std::find(tilesInBar.begin(), tilesInBar.end(), lastPut_);
    // The null test is needed: with no last tile, the search would find an empty place and look
    // successful.
    if (!lastPut_ || place == tilesInBar.end()) {
        return;
    }
    Tile* tile = lastPut_;
    lastPut_ = nullptr;
    *place = nullptr;
    const glm::vec2 onCanvas = CanvasXY(tile->object());
    tile->object().SetParent(oldParent);
    SetLocalXY(tile->object(), onCanvas - CanvasXY(*oldParent));
    tile->isActive = true;
    StartRoutine(MoveTile(tile, UndoPos, 1.0f));
}

}  // namespace tilematch::tilebar
