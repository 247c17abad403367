/*
 * Answers a press of the Hint button with a ring and a hand on one tile, or with a message. A
 * press merely raises a flag; the frame update then waits until the board is at rest, flattens it
 * into a list of ints and hands a copy of the position to a background search. That list is also
 * the key: the answer is fetched by it, and a hint on screen is taken down once the board's
 * present list differs.
 */
#include "tilematch/hint_guide.h"

#include <algorithm>
#include <string>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_kit.h"
#include "tilematch/board/play_strategy.h"
#include "tilematch/board/tile_layout.h"
#include "tilematch/config.h"
#include "tilematch/game_level_manager.h"
#include "tilematch/game_play_manager.h"
#include "tilematch/item_tile.h"
#include "tilematch/item_tile_slot.h"
#include "tilematch/screens/popup_parts.h"
#include "tilematch/screens/tile_match_style.h"
#include "tilematch/screens/win_popup.h"
#include "tilematch/star_group.h"
#include "tilematch/tile_template.h"

namespace tilematch {

namespace {

using platform::Color;
using platform::SceneObject;

const Color kHintGold = Color::Hex(0xFFC53D);
// Round a tile's face (1.12 units) with a little room.
constexpr float kRingSide = 1.34f;

void SetShown(SceneObject* o, bool shown) {
    if (o) {
        o->SetActive(shown);
    }
}

// Every bar tile has landed and no triple waits to leave.
bool BarSettled(const GameLevelManager& board) {
    // The state check catches tiles still in flight. Three of a kind mean a match about to leave:
    // kinds {2, 5, 2, 2} are unsettled even when all four have landed. An empty bar counts as
    // settled.
    const std::vector<int> kinds = board.BarKinds();
    for (const ItemTileSlot* slot : board.listItemSlots) {
        if (!slot->itemTile || slot->itemTile->itemTileState != ITEMTILE_STATE::SLOT) {
            return false;
        }
        if (std::count(kinds.begin(), kinds.end(), slot->itemTile->itemType) >= 3) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Reads nothing but the given position, so it can run on the worker thread. A won board gives {-1,
// false}, neither a tap nor a dead end, and Show then puts nothing up.
TapAdvice AdviseTap(const BoardPlay& board) {
    if (board.outcome() == BoardPlay::Outcome::Won) {
        return {};
    }
    PlayStrategy strategy;
    bool safe = true;
    const int tile = strategy.ChooseTap(board, &safe);
    // A tile that the strategy names but marks as unsafe is dropped too, and the answer becomes a
    // dead end.
    if (tile < 0 || !safe) {
        return {-1, true};
    }
    return {tile, false};
}

void TileHintGuide::OnStart() {
    Hide();
}

void TileHintGuide::HintPressed() {
    if (shown_) {
        return;  // already on screen for the board as it stands
    }
    if (Config::gameState == GAME_STATE::PLAYING) {
        wanted_ = true;
    }
}

// Empty while the board cannot be judged, for instance with a tile in motion. Otherwise positions
// holding 4, nothing and 2, with a single 4 in the bar, give {4, -1, 2, 4}.
std::optional<TileQuestion> TileHintGuide::SettledQuestion() {
    const GameLevelManager* board = GameLevelManager::instance;
    if (!board || board->buildFailed || Config::gameState != GAME_STATE::PLAYING ||
        board->IsTutorial1Running() || !BarSettled(*board)) {
        return std::nullopt;
    }
    // Floors and covering come from the level's data and are read once per board; the kinds, which
    // a shuffle changes, are read afresh below.
    if (cachedFor_ != board) {
        cachedFor_ = board;
        floors_.clear();
        for (const ItemTileData& data : board->listItemTileDatas) {
            floors_.push_back(data.floorIndex);
        }
        covering_ = CoveringTiles(board->levelTemplate, board->listItemTileDatas);
    }
    // The initial -1 stands both for a tile that is gone (null) and for one already in the bar, as
    // neither case writes to its entry.
    TileQuestion question(board->listItemTiles.size(), -1);
    for (std::size_t i = 0; i < board->listItemTiles.size(); ++i) {
        const ItemTile* tile = board->listItemTiles[i].get();
        if (!tile) {
            continue;
        }
        const ITEMTILE_STATE state = tile->itemTileState;
        if (state == ITEMTILE_STATE::FLOOR || state == ITEMTILE_STATE::HOVER) {
            question[i] = tile->itemType;
        } else if (state != ITEMTILE_STATE::SLOT) {
            return std::nullopt;  // still flying in or on its way to the bar
        }
    }
    const std::vector<int> bar = board->BarKinds();
    question.insert(question.end(), bar.begin(), bar.end());
    return question;
}

// Splits the question where the board's positions end: with three floors, {4, -1, 2, 4} becomes
// kinds {4, 0, 2}, onBoard {true, false, true} and the bar {4}. Relies on floors_ and covering_
// filled by SettledQuestion.
std::optional<BoardPlay> TileHintGuide::Resumed(const TileQuestion& question) const {
    const std::size_t tiles = floors_.size();
    if (question.size() < tiles) {
        return std::nullopt;
    }
    std::vector<int> kinds(question.begin(), question.begin() + static_cast<long>(tiles));
    std::vector<bool> onBoard(tiles);
    for (std::size_t i = 0; i < tiles; ++i) {
        // Must be taken before the next line, after which an empty position looks like kind 0.
        onBoard[i] = kinds[i] >= 0;
        kinds[i] = std::max(kinds[i], 0);
    }
    BoardPlay play(std::move(kinds), floors_, covering_);
    play.Resume(onBoard,
                std::vector<int>(question.begin() + static_cast<long>(tiles), question.end()));
    return play;
}

void TileHintGuide::OnUpdate() {
    if (!shown_ && !wanted_) {
        return;
    }
    const std::optional<TileQuestion> question = SettledQuestion();
    // An unreadable board hides the hint too, so it goes as soon as a tile starts to fly or the
    // game pauses.
    if (shown_ && (!question || *question != shownQuestion_)) {
        Hide();
    }
    // A request waits through a pause; any other state drops it, so it cannot surface later in
    // another round.
    if (wanted_ && Config::gameState != GAME_STATE::PLAYING &&
        Config::gameState != GAME_STATE::PAUSE) {
        wanted_ = false;
    }
    if (wanted_ && question) {
        std::optional<BoardPlay> play = Resumed(*question);
        if (!play) {
            wanted_ = false;
            return;
        }
        // Reached on each frame until the answer is in. The closure owns its BoardPlay, so the
        // worker reads no scene objects that this thread may be changing.
        search_.Ask(*question, [p = std::move(*play)] { return AdviseTap(p); });
        if (std::optional<TapAdvice> answer = search_.Ready(*question)) {
            wanted_ = false;
            shownQuestion_ = *question;
            Show(*answer);
        }
    }
}

void TileHintGuide::Show(const TapAdvice& advice) {
    Hide();
    const GameLevelManager* board = GameLevelManager::instance;
    if (advice.deadEnd) {
        shown_ = advice;
        SetShown(noWayOut.get(), true);
        if (marker && noWayOut) {
            marker->object = noWayOut->path();
            marker->move = "none";
        }
        return;
    }
    // A tile of -1 turns into a huge unsigned index and fails the bounds check; shown_ then stays
    // empty and the button remains usable.
    const auto index = static_cast<std::size_t>(advice.tile);
    const ItemTile* tile =
        board && index < board->listItemTiles.size() ? board->listItemTiles[index].get() : nullptr;
    if (!tile) {
        return;
    }
    shown_ = advice;
    // The dead-end branch has returned before this, so its message does not count as a hint.
    ++hintsUsed_;
    if (winCount) {
        winCount->text = "Hints used: " + std::to_string(hintsUsed_);
    }
    const glm::vec3 at = tile->object().position();
    if (ring) {
        ring->object().setPosition(at);
        SetShown(&ring->object(), true);
    }
    if (pointer) {
        pointer->setPosition(at);
        SetShown(pointer.get(), true);
    }
    if (marker) {
        marker->object = tile->object().path();
        marker->move = "tap";
    }
}

// Leaves wanted_ and hintsUsed_ alone: taking the marks down neither cancels a pending request nor
// changes the count.
void TileHintGuide::Hide() {
    shown_.reset();
    SetShown(pointer.get(), false);
    SetShown(ring ? &ring->object() : nullptr, false);
    SetShown(noWayOut.get(), false);
    if (marker) {
        marker->Clear();
    }
}

namespace {

platform::SpriteRenderer* BuildRing(platform::Engine& engine) {
    auto* ring = engine.CreateObject("HintRing")->AddBehaviour<platform::SpriteRenderer>();
    ring->shape = platform::SpriteShape::Rectangle;
    ring->size = {kRingSide, kRingSide};
    ring->cornerRadius = 0.26f;
    ring->filled = false;
    ring->outlineWidth = 0.12f;
    ring->outlineColor = kHintGold;
    ring->color = kHintGold;
    ring->sortingLayerName = "TutHover";
    ring->sortingOrder = 899;  // over every floor, under the hand
    return ring;
}

}  // namespace

void BuildTileHint(platform::Engine& engine, SceneObject* canvas, GamePlayManager& game) {
    auto* hints = engine.CreateObject("TileHintGuide")->AddBehaviour<TileHintGuide>();
    auto* button = platform::MakeButton(
        engine, "BtnHint", canvas, {1.0f, 1.0f}, {170, 96}, {-100, -255}, "Hint", "",
        tm_colors::kGold, [hints] { hints->HintPressed(); }, TileMatchUiStyle());
    auto* message = platform::MakeCard(engine, "NoWayOut", canvas, {0.5f, 0.0f}, {980, 120},
                                       {0, 560}, Color(0.05f, 0.08f, 0.22f, 0.88f), 44);
    message->raycastTarget = false;
    // With the HUD, under the pop-ups and end screens; the button's shadow too.
    if (game.starGroup) {
        // With the star group at 4, the shadow goes to 5, the button to 6 and the message to 7;
        // with no shadow the button takes 5 and the message 6.
        const std::size_t hud = game.starGroup->object().siblingIndex() + 1;
        std::size_t next = hud;
        if (SceneObject* shadow = canvas->Find("BtnHintShadow")) {
            shadow->SetSiblingIndex(next++);
        }
        button->object().SetSiblingIndex(next);
        message->object().SetSiblingIndex(next + 1);
    }
    platform::MakeLabel(engine, "Text", &message->object(), {0.5f, 0.5f}, {940, 110}, {0, 0},
                        "No way out from here \u2014 undo or restart", 40, Color::White());
    hints->noWayOut = &message->object();
    SceneObject* hand = BuildHandGuide(engine, nullptr);
    hand->setName("HintPointer");
    hints->pointer = hand;
    hints->ring = BuildRing(engine);
    hints->marker = engine.CreateObject("HintMarker")->AddBehaviour<platform::AutomationHint>();
    // Without a win card winCount stays empty, and Show skips the text.
    if (SceneObject* card = game.screens.win ? game.screens.win->popupReward.get() : nullptr) {
        // Under the claim buttons.
        hints->winCount = MakeInkLabel(engine, "HintsUsed", card, {0.5f, 0.0f}, {700, 50}, {0, 36},
                                       "Hints used: 0", 36);
    }
}

}  // namespace tilematch
