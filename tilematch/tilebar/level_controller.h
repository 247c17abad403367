#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "tilematch/tilebar/model/bar_board.h"

namespace platform {
class Button;
}

namespace tilematch::tilebar {

class Tile;

// One level of the tile-bar variant: deals the shuffled kinds onto the placeholders of its
// floors, keeps touchability, sends tapped tiles into the bar of seven places, takes triples
// out, offers a one-step undo and reports the empty board to the manager.
class LevelController final : public platform::Behaviour {
  public:
    std::vector<platform::SceneObject*> floors;  // bottom up
    platform::SceneObject* bar = nullptr;
    std::vector<platform::TemplateFactory> TypeOfLevel;
    std::vector<int> TileAmount;
    platform::Button* undoBtn = nullptr;

    std::vector<platform::TemplateFactory> TilesOfLevel;
    std::array<Tile*, kBarPlaces> tilesInBar{};
    std::vector<int> TypeInBar;
    int undoIndex = -1;
    glm::vec2 UndoPos{0.0f};
    platform::SceneObject* oldParent = nullptr;

    void PutTileToBar(Tile* tile);
    void Undo();
    // Re-evaluates which tiles are covered, and declares the win when no tile is left.
    void CheckClicked();
    // Takes out the first triple in the bar; true when it did.
    bool CheckMatchTile();

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void Deal();
    platform::Routine FirstCheck();
    platform::Routine MoveTile(Tile* tile, glm::vec2 target, float duration);
    platform::Routine CleanUpBar(std::array<Tile*, 3> matched);
    // The tile the undo can take back; none once it has left the bar or been taken back.
    Tile* lastPut_ = nullptr;
};

}  // namespace tilematch::tilebar
