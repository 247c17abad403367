#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "lotmanagement/model/lot_types.h"
#include "platform/navigation/nav_grid.h"

// Lot coordinates: metres in the frame of a level's root object; x to the right on screen, z away
// from the camera (up the screen), the ground at y = 0. A yaw is in degrees about +y: 0 faces +z,
// 90 faces +x. Ground points are glm::vec2 (x, z). Each level has the same plan: the start
// stands in a row along z = 2.5 with the entry road below (z < 0), islands (kerbed obstacles)
// with a row of parking bays on either side, lanes between them, and the exit road at the top
// (z > depth), where cars drive away.
namespace lotmanagement {

struct LotPose {
    glm::vec2 position{0.0f};
    float yawDegrees = 0.0f;
};

// One start stand (the scene's StartPoint), in purchase order.
struct StandInfo {
    int StandPrice = 0;
    // Where a car enters before sliding onto the stand, and where it retreats to.
    LotPose StartMovingPos;
    // The car's place on the stand (its price tag stands here too).
    LotPose EndCarStandPos;
};

// One parking point (the scene's DestinationHandler), in purchase order.
struct PointInfo {
    int ParkPointPrice = 0;
    ::lotmanagement::Destinationtype Destinationtype = ::lotmanagement::Destinationtype::None;
    ::lotmanagement::Destinationtype SecondryDestinationtype =
        ::lotmanagement::Destinationtype::None;
    // Where the car parks, facing into the bay (its price tag and kind sign stand here too).
    LotPose ParkingPointPos;
    // Where the car backs out to, in the lane in front of the bay.
    glm::vec2 ExitBackwordPos{0.0f};
    // Where it drives away to, on the exit road beyond the lot.
    glm::vec2 AfterParkSituationComPos{0.0f};
    // Where it is put when it has left: off the lot, out of view.
    glm::vec2 initialStartingPos{0.0f};
};

// One lot level: its values, its stands and points in purchase order, and its layout.
struct LevelInfo {
    float PoolingSpeed = 3.0f;
    std::vector<StandInfo> standObjs;
    std::vector<PointInfo> parkObjs;
    int nbrOfActiveStands = 1;
    int nbrOfActiveParkObjs = 1;
    int startPlacingNumCars = 0;
    int startPlacingOtherCars = 0;
    int MoveCamToNextPos = 0;
    int nextLevelPrice = 0;

    // --- layout ---
    // x of this level's root in the scene (levels stand side by side along x).
    float originX = 0.0f;
    // The drivable ground: stands, lanes and bays (the path-finding area).
    platform::NavBox ground;
    // Kerbed islands between bay rows: cars never drive over them.
    std::vector<platform::NavBox> obstacles;
    // The entry road below the stands and the exit road above the lot, for drawing.
    platform::NavBox entryRoad;
    platform::NavBox exitRoad;
    // What the level's camera shows at first, and after its "CamAni" move.
    platform::NavBox cameraView;
    platform::NavBox cameraViewAfterMove;
    // Where the next-level price tag stands.
    glm::vec2 nextLevelTagPos{0.0f};
};

// One pooled car: its kind and the cash it pays when it has parked.
struct CarInfo {
    Cartype CarType = Cartype::simple;
    int rewardedCash = 0;
};

// The car pools and timings of the stand handler, shared by every level of the scene.
struct LotCars {
    std::vector<CarInfo> SimpleCars;
    // Indexed by numbered point kind: NumCars[k] parks on points of kind k.
    std::vector<CarInfo> NumCars;
    std::vector<CarInfo> PetrolPumpCars;
    std::vector<CarInfo> PowerUpCars;
    std::vector<CarInfo> disableSignCars;
    std::vector<CarInfo> TaxiCars;
    std::vector<CarInfo> AmbulanceCars;
    float TimeToStartCounterForAllCars = 0.0f;
    float SpeedToDecreaseFillerAtStand = 0.1f;
    float SpeedToinreaseFillerAtPark = 0.5f;
};

}  // namespace lotmanagement
