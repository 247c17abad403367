#include "parkingjam/level_functionality.h"

#include "parkingjam/gameplay_handler.h"

namespace parkingjam {

void LevelFunctionality::CheckCompletionStatus() {
    if (vehiclesParked != totalVehicles) {
        return;
    }
    GameplayHandler* handler = GameplayHandler::instance;
    if (handler) {
        handler->ShowWinEffect();
    }
    if (!flag) {
        flag = true;
        if (handler) {
            handler->LevelComplete();
        }
    }
}

void LevelFunctionality::CheckFailStatus() {
    if (flag) {
        return;
    }
    flag = true;
    if (GameplayHandler* handler = GameplayHandler::instance) {
        handler->LevelFail(false);
    }
}

}  // namespace parkingjam
