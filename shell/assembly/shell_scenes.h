#pragma once

namespace platform {
class Engine;
}

// Registers the shell's scenes: both consent scenes, "SplashScreen", the hub "MainMenu",
// "Loading", and placeholder scenes for games registered later (replaced by name or index).
void RegisterShellScenes(platform::Engine& engine);

// The services that live across scenes (ads, analytics, the remote ad switches), made as the
// boot scenes make them: only those that do not exist yet. For a run started in a game's scene.
void AddPersistentServices(platform::Engine& engine);

// The scene names of the two consent flows.
inline constexpr const char* kConsentSdkScene = "Consent";
inline constexpr const char* kConsentDialogScene = "ConsentDialog";
