#pragma once

// The process-wide app state: made on first use of Instance(), never destroyed, never persisted.
class GameManager {
  public:
    [[nodiscard]] static GameManager& Instance();

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // True once the progress record has been created and loaded in this process.
    bool Initialized = false;
    // The challenge level (1..10) chosen in the Parking Jam menu.
    int CurrentChallangeLevel = 0;
    // The Parking Jam scene plays CurrentChallangeLevel instead of the next normal level.
    bool isChallangeLevel = false;

  private:
    GameManager() = default;
};
