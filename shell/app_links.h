#pragma once

// Links the shell and the Parking Jam menu open; settings, not code paths.
struct AppLinks {
    const char* privacyPolicy = "https://compendium.example/privacy";
    const char* termsAndConditions = "https://compendium.example/terms";
    // The app's page is the store link with the app's identifier appended.
    const char* storePage = "https://play.google.com/store/apps/details?id=";
    const char* appIdentifier = "example.compendium.puzzles";
    const char* developerPage = "https://compendium.example/games";
};

[[nodiscard]] inline const AppLinks& Links() {
    static const AppLinks links;
    return links;
}
