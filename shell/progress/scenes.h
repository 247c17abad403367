#pragma once

#include <cstdint>
#include <string_view>

// A scene named by the enumerator's own text; code holding a value loads the scene of that name.
enum class Scenes : std::int32_t {
    SplashScreen = 0,
    MainMenu = 1,
    LevelSelection = 2,
    PlayerSelection = 3,
    GamePlay = 4,
    EndLess = 5,
    GamePlay_Multiplayer = 6,
};

// The scene name of a value; empty for a value outside the enumeration.
[[nodiscard]] constexpr std::string_view SceneName(Scenes scene) noexcept {
    switch (scene) {
        case Scenes::SplashScreen:
            return "SplashScreen";
        case Scenes::MainMenu:
            return "MainMenu";
        case Scenes::LevelSelection:
            return "LevelSelection";
        case Scenes::PlayerSelection:
            return "PlayerSelection";
        case Scenes::GamePlay:
            return "GamePlay";
        case Scenes::EndLess:
            return "EndLess";
        case Scenes::GamePlay_Multiplayer:
            return "GamePlay_Multiplayer";
    }
    return {};
}
