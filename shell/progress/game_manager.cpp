#include "shell/progress/game_manager.h"

GameManager& GameManager::Instance() {
    // Leaked on purpose: it must outlive every scene and every object torn down at exit.
    static GameManager* instance = new GameManager();
    return *instance;
}
