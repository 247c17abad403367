#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/color.h"

namespace platform {

// How the kit draws a named icon: as the renderer's icon image, or from the icon's shape parts.
enum class UiIconLook { RendererImage, Parts };

// A button's face: the look the kit gives every button of one interface.
struct UiButtonLook {
    // Corner radius in canvas units; unset: cornerFraction of the button's height.
    std::optional<float> cornerRadius;
    float cornerFraction = 0.32f;
    bool circle = false;         // the ellipse inscribed in the button's rectangle
    float topLighten = 0.0f;     // the face's top colour, lightened towards white
    float bottomDarken = 0.18f;  // the gradient's bottom colour, darkened towards black
    float outlineWidth = 6.0f;
    // A fixed outline colour; unset: the face darkened by outlineDarken.
    std::optional<Color> outlineColor = Color(1, 1, 1, 0.9f);
    float outlineDarken = 0.35f;
    // A shadow below the button (a sibling, so a pressed look leaves it); alpha 0: none.
    Color shadowColor = Color(0, 0, 0, 0);
    glm::vec2 shadowOffset = {0.0f, 0.0f};
    bool shine = false;  // a soft highlight across the top of the face
    // Where an icon sits next to a label: on the left (else above the label).
    bool iconLeftOfLabel = true;
    float labelFraction = 0.42f;  // label font size as a fraction of the button's height
    // Largest label font size for buttons up to / above tallThreshold; unset: no cap.
    std::optional<float> labelCap;
    std::optional<float> tallLabelCap;
    float tallThreshold = 90.0f;
};

// A dimmed full-screen panel with a card in the middle.
struct UiModalLook {
    Color dim = Color(0.02f, 0.03f, 0.10f, 0.62f);
    float cardRadius = 68.0f;
    Color cardTop = Color(1, 1, 1, 1);
    Color cardBottom = Color(0.86f, 0.91f, 1.0f, 1.0f);
    float cardOutlineWidth = 10.0f;
    Color cardOutlineColor = Color(0.55f, 0.70f, 1.0f, 1.0f);
    float titleHeight = 140.0f;
    float titleInset = 40.0f;  // from the card's top, and twice this from its sides
    float titleFont = 80.0f;
    float longTitleFont = 68.0f;  // for titles longer than 14 characters
    float openSeconds = 0.22f;
    float openScale = 0.85f;
};

// Counters (a coin pill) and price badges.
struct UiCounterLook {
    glm::vec2 pillSize = {300.0f, 100.0f};
    Color pillColor = Color(0.05f, 0.08f, 0.22f, 0.55f);
    float pillOutlineWidth = 4.0f;
    Color pillOutlineColor = Color(1, 1, 1, 0.35f);
    float countFont = 56.0f;
    glm::vec2 badgeSize = {92.0f, 52.0f};
    glm::vec2 badgeOffset = {8.0f, 12.0f};
    float badgeFont = 36.0f;
    float badgeOutlineWidth = 4.0f;
};

// Everything that differs between two interfaces built with the kit: the reference screen the
// canvas scales from, and the look of buttons, modal panels and counters. Sizes are canvas units.
struct UiStyle {
    glm::vec2 referenceResolution = {1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    UiIconLook iconLook = UiIconLook::RendererImage;
    UiButtonLook button;
    UiModalLook modal;
    UiCounterLook counter;

    // This style with buttons of a fixed corner radius, or circular ones.
    [[nodiscard]] UiStyle WithCorner(float radius) const {
        UiStyle s = *this;
        s.button.cornerRadius = radius;
        s.button.circle = false;
        return s;
    }
    [[nodiscard]] UiStyle WithCircleButtons() const {
        UiStyle s = *this;
        s.button.circle = true;
        return s;
    }
};

// The look of the compendium's own screens, for a 1080 x 1920 reference.
[[nodiscard]] const UiStyle& ReferenceUiStyle();

}  // namespace platform
