#pragma once

// Links the shell opens; settings, not code paths.
struct AppLinks {
    const char* privacyPolicy = "https://compendium.example/privacy";
    const char* termsAndConditions = "https://compendium.example/terms";
};

[[nodiscard]] inline const AppLinks& Links() {
    static const AppLinks links;
    return links;
}
