#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "parkingorder/board/parking_board.h"
#include "parkingorder/board/zone.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
}

namespace parkingorder {

// Holds the board of the "gameplay" scene and its rules: builds it from the level file on
// creation, starts drives on taps, books them and tells the screen. Board states: idle (taps
// accepted), driving (_moving), solved (_complete); taps are ignored in the last two.
class GameManager_ParkingOrder final : public platform::Behaviour {
  public:
    // --- authored ---
    std::vector<std::string> listCar;                            // car templates for "Blue".."Pink"
    std::vector<platform::Ref<platform::SceneObject>> listZone;  // child 0: the marker
    std::vector<std::string> listRoad;                           // the three road templates
    platform::Ref<platform::Camera> mainCamera;
    std::vector<platform::Ref<platform::SceneObject>> camPositions;  // levels 0..3
    bool Testing = false;
    int testLevel = 0;
    std::vector<std::string> autoFillCarsList;  // no behaviour

    // --- state ---
    std::vector<int> listConnected;  // built road pairs, 10 * i + j, both orders
    std::vector<Zone> parkingZone;
    std::vector<platform::Ref<platform::SceneObject>> CarZone;  // null for the empty zone
    int numZones = 0;
    bool _moving = false;
    bool _complete = false;

    [[nodiscard]] static GameManager_ParkingOrder* Instance();

    // Builds the board from the level file; false (and loadError() says why) when the file is
    // missing or breaks the format's rules, leaving an empty board.
    bool initMap(int level);
    void AssignCamPos(int level);
    // Starts a drive of the car in zone n when nothing drives, the level is not solved and the
    // car is joined to the gap; answers whether it started.
    bool MoveCar(int n);
    [[nodiscard]] bool checkCanMove(int pos) const { return board_.CanDrive(pos); }
    [[nodiscard]] int getIndexNull() const { return board_.EmptyZone(); }
    [[nodiscard]] bool checkComplete() const;
    // Turns the cars joined to zone n towards it.
    void RequestRotate(int n);

    [[nodiscard]] const std::string& loadError() const noexcept { return loadError_; }
    [[nodiscard]] const ParkingBoard& board() const noexcept { return board_; }
    [[nodiscard]] glm::vec3 ZonePosition(int zoneIndex) const;
    // The marker (child 0) of a zone's object; null when the zone object has none.
    [[nodiscard]] platform::SceneObject* MarkerOf(int zoneIndex) const;

  protected:
    void OnCreate() override;

  private:
    platform::Routine MoveCarProcess(int posCar);
    void BuildRoad(int i, int a);
    void ShowMarker(int zoneIndex, bool shown);

    ParkingBoard board_;
    std::string loadError_;
};

}  // namespace parkingorder
