/*
 * Builds one level's board and then runs it. On start the template becomes a list of positions,
 * kinds are dealt onto them, tiles are spawned under the floor objects, and a timer hands play
 * over to GamePlayManager. A sent tile moves from its floor object to a new slot object, and
 * SetMoveItemSlot_Finished then removes a triple or schedules the lose check. listItemSlots keeps
 * the bar left to right while listCheckUndo_ItemTileSlots keeps the same slots in order of
 * arrival, so code that adds or removes a slot must update both. The matching rules see only the
 * kind list from BarKinds and answer with indexes into it.
 */
#include "tilematch/game_level_manager.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween.h"
#include "tilematch/board/slot_bar.h"
#include "tilematch/config.h"
#include "tilematch/game_play_manager.h"
#include "tilematch/item_tile.h"
#include "tilematch/item_tile_check_collision.h"
#include "tilematch/item_tile_slot.h"
#include "tilematch/sound_manager.h"
#include "tilematch/tile_template.h"

namespace tilematch {

namespace {

// The result is used as an index into n entries, so it has to stay below n.
int Draw(int n) {
    return platform::Random::Range(0, n);
}

}  // namespace

void GameLevelManager::OnStart() {
    if (slotBG) {
        // Saved before ShowSlotBG overwrites the position; the slide ends at this y.
        slotBGRest_ = slotBG->localPosition();
        slotBG->SetActive(false);
        // The first tutorial lifts the bar to its own sorting layer; SetNextTut1 puts it back on
        // the default one when the tutorial ends.
        if (Config::CheckTutorial_1(level)) {
            SetSlotBGLayer("TutUI");
        }
    }
    // Filled before ReadDataTileMap, because that call goes all the way to spawning and
    // initialising the tiles.
    InitListMoveType();
    ReadDataTileMap();
    ShowSlotBG();
}

// Only the y of the position reaches the bar's parent; x and z are fixed at 0. The whole vector is
// kept in posSlotBG so that ReadDataTileMap can apply it again. Repeated calls are fine, since
// values are set and not accumulated.
void GameLevelManager::InitSlotPosition(glm::vec3 worldPosition) {
    posSlotBG = worldPosition;
    if (slotBG && slotBG->parent()) {
        slotBG->parent()->setPosition({0.0f, worldPosition.y, 0.0f});
        slotBG->parent()->setLocalScale({0.92f, 0.92f, 0.92f});
    }
}

void GameLevelManager::SetSlotBGLayer(const std::string& layer) {
    for (platform::SpriteRenderer* sprite : slotBGSprites) {
        sprite->sortingLayerName = layer;
    }
}

void GameLevelManager::ShowSlotBG() {
    if (!slotBG) {
        return;
    }
    // The bar is put at y -5 while still inactive, shown after half a second, and then slides for
    // another half second, so it rests about one second after the start.
    slotBG->setLocalPosition({slotBGRest_.x, -5.0f, slotBGRest_.z});
    Invoke("ShowSlotBG", 0.5f, [this] {
        slotBG->SetActive(true);
        platform::Tween::LocalMoveY(slotBG, slotBGRest_.y, 0.5f).SetEase(platform::Ease::OutQuart);
    });
}

// Draws without replacement from a shrinking pool (4, 3, 2, then 1 entries), so the shared list
// ends with each direction exactly once in random order. Clearing it first keeps an earlier
// level's order from staying in front.
void GameLevelManager::InitListMoveType() {
    std::vector<START_MOVE_TYPE> pool = {START_MOVE_TYPE::TOP, START_MOVE_TYPE::BOTTOM,
                                         START_MOVE_TYPE::RIGHT, START_MOVE_TYPE::LEFT};
    Config::listStartMoveType.clear();
    while (!pool.empty()) {
        const auto pick = static_cast<std::size_t>(Draw(static_cast<int>(pool.size())));
        Config::listStartMoveType.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

void GameLevelManager::ReadDataTileMap() {
    // The qualifier is needed: inside the class the plain name finds this member and not the free
    // function.
    listItemTileDatas = tilematch::ReadDataTileMap(levelTemplate);
    if (isPlayTest && TallestColumn() > 8) {
        object().setLocalScale({1.0f, 1.0f, 1.0f});
        object().setLocalPosition({0.0f, -0.5f, 0.0f});
        InitSlotPosition({posSlotBG.x, posSlotBG.y, 0.0f});
    }
    GenerateItemData();
}

// Measures each floor on its own and takes the span from lowest to highest row in a column, not
// the number of cells. Cells at rows 2 and 9 of one column give 9 - 2 + 1 = 8, even with nothing
// between them.
int GameLevelManager::TallestColumn() const {
    int tallest = 0;
    for (const FloorLayout& floor : levelTemplate.floors) {
        std::map<int, std::pair<int, int>> rows;  // column -> lowest, highest row
        for (const TileCell& cell : floor.cells) {
            // The first cell of a column seeds both ends of the span, so the min and max below
            // never compare with a made-up start value.
            auto [it, fresh] = rows.try_emplace(cell.x, cell.y, cell.y);
            it->second = {std::min(it->second.first, cell.y), std::max(it->second.second, cell.y)};
        }
        for (const auto& [column, span] : rows) {
            tallest = std::max(tallest, span.second - span.first + 1);
        }
    }
    return tallest;
}

void GameLevelManager::GenerateItemData() {
    const std::size_t n = listItemTileDatas.size();
    // Tiles leave in threes, so 20 positions (20 % 3 = 2) can't be dealt. On failure nothing is
    // spawned and the StartPlaying timer is never set.
    if (n % 3 != 0 || listItemDataOnMaps.empty()) {
        platform::LogError("Số phần tử phải là x3: " + std::to_string(n));
        buildFailed = true;
        return;
    }
    tilematch::GenerateItemData(listItemTileDatas, listItemDataOnMaps, level, Draw);
    listItemTile_Tutorials.clear();
    FloorGenerateItemTileDatas();
}

void GameLevelManager::FloorGenerateItemTileDatas() {
    // Sized up front because SpawnTile writes by index; an entry whose tile is not spawned stays
    // empty.
    listItemTiles.assign(listItemTileDatas.size(), {});
    for (std::size_t i = 0; i < listItemTileDatas.size(); ++i) {
        SpawnTile(i);
    }
    // Grows with the number of floors: five floors give 0.04 * 5 + 1.05 = 1.25 seconds.
    const float landed = 0.04f * static_cast<float>(listFloors.size()) + 1.05f;
    Invoke("StartPlaying", landed, [] {
        // Looked up when the timer fires, not when it is set, as the play manager may be gone by
        // then.
        if (GamePlayManager* game = GamePlayManager::instance) {
            game->SetStartPlayingGame();
        }
    });
}

void GameLevelManager::SpawnTile(std::size_t i) {
    const ItemTileData& data = listItemTileDatas[i];
    // A negative floor index picks floor 0 as the parent; an index past the last floor spawns
    // nothing.
    const auto floor = static_cast<std::size_t>(std::max(data.floorIndex, 0));
    if (floor >= listFloors.size()) {
        return;
    }
    ItemTile* tile = BuildItemTile(engine(), listFloors[floor], std::to_string(i));
    listItemTiles[i] = tile;
    // Picks the last three entries of level 1: with 12 entries, indexes 9, 10 and 11.
    const bool tutorial =
        Config::CheckTutorial_1(level) && i + 3 >= listItemTileDatas.size() && level == 1;
    if (tutorial) {
        listItemTile_Tutorials.push_back(tile);
        tile->isTileTutorial = true;
    }
    tile->InitTile(static_cast<int>(i), data.indexOnMap, data.floorIndex, data.posTile,
                   data.itemType);
    PlayFloorSound(data.floorIndex);
}

// Runs once per spawned tile, yet a floor is heard once: the first timer for it raises
// indexMoveBoardStart, and later ones for the same floor fail the comparison. Floor 2 sounds at
// 0.2 * 2 + 0.18 = 0.58 seconds.
void GameLevelManager::PlayFloorSound(int floorIndex) {
    Invoke("FloorSound", 0.2f * static_cast<float>(floorIndex) + 0.18f, [this, floorIndex] {
        if (floorIndex > indexMoveBoardStart) {
            indexMoveBoardStart = floorIndex;
            SoundManager::PlaySound_ShowBoard();
        }
    });
}

// --- The bar ---

std::vector<int> GameLevelManager::BarKinds() const {
    std::vector<int> kinds;
    for (const ItemTileSlot* slot : listItemSlots) {
        // A slot without a tile gives 0 instead of being skipped, so that index i here still means
        // listItemSlots[i].
        kinds.push_back(slot->itemTile ? slot->itemTile->itemType : 0);
    }
    return kinds;
}

int GameLevelManager::FindIndexAddItemTileSlot(const ItemTile* tile) const {
    return tilematch::FindIndexAddItemTileSlot(BarKinds(), tile->itemType);
}

bool GameLevelManager::IsItemTileMoveToSlot() const {
    return static_cast<int>(listItemSlots.size()) < kSlotCount;
}

// Does nothing when the bar is full, so callers that need to know should ask IsItemTileMoveToSlot
// first.
void GameLevelManager::AddItemSlot(ItemTile* tile) {
    if (!tile || !slotParentTranform || !IsItemTileMoveToSlot()) {
        return;
    }
    const int index = FindIndexAddItemTileSlot(tile);
    platform::SceneObject* slotObject = engine().CreateObject("Slot", slotParentTranform);
    slotObject->setLocalPosition({ItemTileSlot::SlotPosition(index).x, 0.0f, 0.0f});
    auto* slot = slotObject->AddBehaviour<ItemTileSlot>();
    slot->itemTile = tile;
    // From here the tile no longer counts as on the board, since BoardTiles and CheckGameFinished
    // look only at the floors' children.
    tile->object().SetParent(slotObject, true);
    tile->object().setLocalScale({0.92f, 0.92f, 0.92f});
    tile->SetMoveToSlot(index);
    listCheckUndo_ItemTileSlots.push_back(slot);
    // The two lists differ on purpose. With three slots and index 2, the new slot becomes third in
    // the bar and pushes the old third to fourth, but it is last in the undo list.
    listItemSlots.insert(listItemSlots.begin() + index, slot);
    ResetSlotsLater(0.01f);
    if (GamePlayManager* game = GamePlayManager::instance; game && Config::CheckTutorial_2(level)) {
        game->ShowTut2();
    }
}

// The list is read when the timer fires, so slots settle into the order valid then, including
// changes made during the delay.
void GameLevelManager::ResetSlotsLater(float delay) {
    Invoke("ResetSlots", delay, [this] {
        for (std::size_t j = 0; j < listItemSlots.size(); ++j) {
            listItemSlots[j]->ResetPosSlot(static_cast<int>(j));
        }
    });
}

std::vector<ItemTileSlot*> GameLevelManager::FindMatch3_ItemTile_Slots(const ItemTile* tile) const {
    std::vector<ItemTileSlot*> found;
    for (const int index : tilematch::FindMatch3_ItemTile_Slots(BarKinds(), tile->itemType)) {
        found.push_back(listItemSlots[static_cast<std::size_t>(index)]);
    }
    return found;
}

int GameLevelManager::CountItemTileSlot_Have_ItemData(int kind) const {
    return tilematch::CountItemTileSlot_Have_ItemData(BarKinds(), kind);
}

// Settles the bar for this tile's kind: fewer than three equal tiles lead to a delayed lose check,
// three are removed and may win the level.
void GameLevelManager::SetMoveItemSlot_Finished(ItemTile* tile) {
    const std::vector<ItemTileSlot*> triple = FindMatch3_ItemTile_Slots(tile);
    if (triple.size() < 3) {
        if (!IsItemTileMoveToSlot()) {
            SoundManager::PlaySound_NoMoreMove();
        }
        // The bar is judged again after a second, so a triple completed meanwhile still averts the
        // loss. The tile's index gives each tile its own timer name.
        Invoke("GameOverCheck" + std::to_string(tile->indexShowTile), 1.0f, [this] {
            if (CheckGameOver()) {
                SetGameOver();
            }
        });
        return;
    }
    for (ItemTileSlot* slot : triple) {
        // The slots leave both lists at once, before their removal plays out, so insertion, undo
        // and the lose check stop counting them. Looping stays valid because triple is a separate
        // vector.
        std::erase(listItemSlots, slot);
        std::erase(listCheckUndo_ItemTileSlots, slot);
        slot->SetItemSlot_Match3();
    }
    ResetSlotsLater(0.3f);
    // Asked only after a triple. Should another triple complete once the floors are empty, a
    // second Win is scheduled, and GamePlayManager::SetGameWin returns early if the state is
    // already WIN.
    const bool finished = CheckGameFinished();
    if (finished) {
        SoundManager::PlaySound_Clear();
        Invoke("Win", 0.5f, [this] { SetGameWin(); });
    }
    SoundManager::PlaySound_FreeBlock();
    if (GamePlayManager* game = GamePlayManager::instance) {
        game->AddScore();
    }
    Config::AddPiggyBank_Triple();
}

bool GameLevelManager::CheckGameOver() const {
    return tilematch::CheckGameOver(BarKinds());
}

// Looks at the floors alone, so tiles still in the bar don't prevent it. With no floors the answer
// is true.
bool GameLevelManager::CheckGameFinished() const {
    return std::all_of(listFloors.begin(), listFloors.end(),
                       [](const platform::SceneObject* floor) { return floor->childCount() == 0; });
}

void GameLevelManager::SetGameWin() {
    if (GamePlayManager* game = GamePlayManager::instance) {
        game->SetGameWin();
    }
}

void GameLevelManager::SetGameOver() {
    if (GamePlayManager* game = GamePlayManager::instance) {
        game->SetGameLose();
    }
}

void GameLevelManager::Revive() {
    // The undo must come before the shuffle: only tiles back under their floors are found by
    // BoardTiles and get new kinds.
    Invoke("ReviveUndo", 0.1f, [this] { SetUndoAll(); });
    Invoke("ReviveShuffle", 0.2f, [this] { SetShuffle(); });
}

// --- First-level tutorial ---

bool GameLevelManager::IsTutorial1Running() const {
    return Config::CheckTutorial_1(level) && !listItemTile_Tutorials.empty();
}

void GameLevelManager::ShowTut1_HandGuild() {
    if (listItemTile_Tutorials.empty()) {
        return;
    }
    if (!handGuide_) {
        handGuide_ = BuildHandGuide(engine(), gameObject());
    }
    const glm::vec3 at = listItemTile_Tutorials.front()->object().position();
    handGuide_->setPosition({at.x, at.y, 0.0f});
}

// Drops the sent tile and points at the next one; when none is left, it ends the tutorial and
// takes back what OnStart and ShowTut1_HandGuild set up.
void GameLevelManager::SetNextTut1(ItemTile* tile) {
    std::erase(listItemTile_Tutorials, tile);
    if (!listItemTile_Tutorials.empty()) {
        ShowTut1_HandGuild();
        return;
    }
    if (handGuide_) {
        engine().Destroy(handGuide_);
        handGuide_ = nullptr;
    }
    if (GamePlayManager* game = GamePlayManager::instance) {
        game->HideTut1();
    }
    SetSlotBGLayer(std::string(platform::SortingLayers::kDefault));
}

// --- Help items ---

bool GameLevelManager::CheckUndoAvaiable() const {
    return !listCheckUndo_ItemTileSlots.empty();
}

std::vector<ItemTile*> GameLevelManager::BoardTiles() const {
    std::vector<ItemTile*> tiles;
    for (const platform::SceneObject* floor : listFloors) {
        for (const auto& child : floor->children()) {
            if (auto* tile = child->GetBehaviour<ItemTile>()) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

void GameLevelManager::SetUndo() {
    if (listCheckUndo_ItemTileSlots.empty()) {
        return;
    }
    ItemTileSlot* slot = listCheckUndo_ItemTileSlots.back();
    listCheckUndo_ItemTileSlots.pop_back();
    std::erase(listItemSlots, slot);
    if (ItemTile* tile = slot->itemTile) {
        // The tile is a child of the slot object destroyed below, so it has to be moved out first.
        // Its floorIndex must name an existing floor.
        tile->object().SetParent(listFloors[static_cast<std::size_t>(tile->floorIndex)], true);
        tile->object().setLocalScale({1, 1, 1});
        tile->SetItemTile_Undo();
    }
    slot->itemTile = nullptr;
    engine().Destroy(slot->gameObject());
    ResetSlotsLater(0.01f);
}

// Empties the bar newest first. No slot reset is scheduled, because no slots remain to be moved.
void GameLevelManager::SetUndoAll() {
    while (!listCheckUndo_ItemTileSlots.empty()) {
        ItemTileSlot* slot = listCheckUndo_ItemTileSlots.back();
        listCheckUndo_ItemTileSlots.pop_back();
        std::erase(listItemSlots, slot);
        if (ItemTile* tile = slot->itemTile) {
            tile->object().SetParent(listFloors[static_cast<std::size_t>(tile->floorIndex)], true);
            tile->SetItemTile_Undo_Now();
        }
        slot->itemTile = nullptr;
        engine().Destroy(slot->gameObject());
    }
}

// Tiles keep their places and swap kinds. Kinds are drawn without replacement, so the count of
// each stays the same and triples remain possible: from 1, 1, 2 the picks 2, 0, 0 give 2, 1, 1.
// All are collected before the first tile is changed.
void GameLevelManager::SetShuffle() {
    listShuffle_ItemTiles = BoardTiles();
    std::vector<ItemTile*> copy = listShuffle_ItemTiles;
    std::vector<int> kinds;
    while (!copy.empty()) {
        const auto pick = static_cast<std::size_t>(Draw(static_cast<int>(copy.size())));
        kinds.push_back(copy[pick]->itemType);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    for (std::size_t j = 0; j < listShuffle_ItemTiles.size(); ++j) {
        listShuffle_ItemTiles[j]->SetItemTile_Shuffle(kinds[j]);
    }
}

// Groups tiles by kind as indexes into listSuggest_ItemTiles, so that list must not change until
// AI_Suggest has turned them back into tiles. dicItemTiles holds just the touchable ones.
void GameLevelManager::Split_ListSuggest_ItemTiles() {
    dicItemTiles = {};
    dicItemTiles_ALL = {};
    // Runs from last to first, so tiles of later floors are entered first. Testing before the
    // decrement lets the unsigned counter stop at 0.
    for (std::size_t k = listSuggest_ItemTiles.size(); k-- > 0;) {
        const ItemTile* tile = listSuggest_ItemTiles[k];
        dicItemTiles_ALL.Add(tile->itemType, static_cast<int>(k));
        if (tile->GetTouch_Avaiable()) {
            dicItemTiles.Add(tile->itemType, static_cast<int>(k));
        }
    }
}

std::vector<ItemTile*> GameLevelManager::AI_Suggest() const {
    std::vector<ItemTile*> tiles;
    for (const int k : tilematch::AI_Suggest(BarKinds(), dicItemTiles, dicItemTiles_ALL)) {
        tiles.push_back(listSuggest_ItemTiles[static_cast<std::size_t>(k)]);
    }
    return tiles;
}

// Rebuilds the suggestion lists but sends no tile and charges nothing.
bool GameLevelManager::CheckSuggestAvaiable() {
    listSuggest_ItemTiles = BoardTiles();
    Split_ListSuggest_ItemTiles();
    return !AI_Suggest().empty();
}

bool GameLevelManager::SetSuggest() {
    listSuggest_ItemTiles = BoardTiles();
    Split_ListSuggest_ItemTiles();
    std::vector<ItemTile*> tiles = AI_Suggest();
    if (tiles.empty()) {
        return false;
    }
    // Charged here, once tiles are known to exist, and before the first one is sent.
    if (GamePlayManager* game = GamePlayManager::instance) {
        game->SetSuggestSuccess();
    }
    SetSuggest_IEnumerator(std::move(tiles));
    return true;
}

void GameLevelManager::SetSuggest_IEnumerator(std::vector<ItemTile*> tiles) {
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        // A Ref, because the tile may be destroyed before its turn comes; the third tile waits
        // 0.02 + 0.1 * 2 = 0.22 seconds.
        platform::Ref<ItemTile> tile(tiles[k]);
        Invoke("Suggest" + std::to_string(k), 0.02f + 0.1f * static_cast<float>(k), [tile] {
            if (ItemTile* t = tile.get()) {
                t->SetItemTileSuggest();
            }
        });
    }
}

}  // namespace tilematch
