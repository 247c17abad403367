/*
 * Pure decisions about power-ups, which buttons a level shows and what one costs, worked out from
 * the arguments alone with no stored state.
 */
#include "parkingjam/power_up_rules.h"

namespace parkingjam {

PowerUpButtonsShown PowerUpButtonsFor(const PowerUpLevelFacts& f) {
    if (f.challenge) {
        return {};
    }
    PowerUpButtonsShown shown;
    // At level 10 the barrier tutorial must have been seen; from level 11 barriers in the level
    // are enough.
    shown.barriers = f.hasBarriers && (f.parkingLevel > 10 || f.barrierTutorialSeen);
    // From level 16 the barrier tutorial decides instead of the pedestrians' own.
    shown.pedestrians = f.hasPedestrians &&
                        (f.parkingLevel < 16 ? f.pedestrianTutorialSeen : f.barrierTutorialSeen);
    shown.hammer =
        f.hasVehicles && (f.parkingLevel < 22 ? f.hammerTutorialSeen
                                              : f.barrierTutorialSeen && f.pedestrianTutorialSeen);
    return shown;
}

int PowerUpPrice(int id, int barriers, int pedestrians, int hammer) {
    switch (id) {
        case 1:
            return barriers;
        case 2:
            return pedestrians;
        case 3:
            return hammer;
        default:
            return 0;
    }
}

}  // namespace parkingjam
