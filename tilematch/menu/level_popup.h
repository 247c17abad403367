#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class Button;
class ScrollList;
class UiGraphic;
class UiText;
}  // namespace platform

namespace tilematch {

// One entry of the level list.
struct InfoLevel {
    int level = 1;
    int star = 0;
};

// Levels in the list, four to a row.
inline constexpr int kLevelsPerRow = 4;

// One level of the list: below or at the highest unlocked level it is playable and shows its
// number (and its stars); above it shows a lock and does not react.
class ItemLevel final : public platform::Behaviour {
  public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::UiText> txtLevel;
    platform::Ref<platform::SceneObject> lockObj;
    platform::Ref<platform::UiGraphic> stars[3];
    InfoLevel infoLevel;

    void SetInitItemLevel(const InfoLevel& info);
    void TouchLevel();
    [[nodiscard]] bool isPlayable() const;
};

// The level list: the stars gathered so far and a scrolling grid of every level.
class LevelPopup final : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popup;
    platform::Ref<platform::UiText> txtStars;
    platform::Ref<platform::ScrollList> list;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::SceneObject> lockGroup;

    void ShowLevelPopup();
    void SelectLevel(const InfoLevel& infoLevel);
    void TouchClose();

  private:
    bool selecting_ = false;
};

}  // namespace tilematch
