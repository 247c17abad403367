#pragma once

namespace parkingjam {

// What a level holds and what the player has seen, as the power-up buttons' rule reads it.
struct PowerUpLevelFacts {
    bool challenge = false;
    int parkingLevel = 1;
    bool hasBarriers = false;
    bool hasPedestrians = false;
    bool hasVehicles = false;
    bool barrierTutorialSeen = false;
    bool pedestrianTutorialSeen = false;
    bool hammerTutorialSeen = false;
};

struct PowerUpButtonsShown {
    bool barriers = false;
    bool pedestrians = false;
    bool hammer = false;
};

// Which power-up buttons a level shows: none in a challenge level; each only where its kind of
// thing is in the level, once the player has met the power-up (or, late in the game, the ones
// before it).
[[nodiscard]] PowerUpButtonsShown PowerUpButtonsFor(const PowerUpLevelFacts& facts);

// The coin price of power-up id (1 barriers, 2 pedestrians, 3 hammer); 0 for any other id.
[[nodiscard]] int PowerUpPrice(int id, int barriers, int pedestrians, int hammer);

}  // namespace parkingjam
