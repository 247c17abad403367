#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/ui/ui_graphic.h"

namespace watersort {

// One section of the level map behind the level list: a winding road through little islands,
// drawn from shapes; its seed varies the scenery.
class MapSectionGraphic final : public platform::UiGraphic {
  public:
    MapSectionGraphic() { raycastTarget = false; }
    int seed = 0;

  protected:
    void OnPaint(const platform::UiPaintContext& context) const override;
};

// The map kit: sections stacked from the top of the list, and a controller that, once
// enabled, keeps a bobbing marker over the furthest unlocked level.
class LevelMapMaker final : public platform::Behaviour {
  public:
    static constexpr float kSectionHeight = 240.0f;  // canvas units: eight levels, two rows

    void AppendSection();
    [[nodiscard]] int sectionCount() const noexcept { return static_cast<int>(sections_.size()); }
    void EnableController();
    [[nodiscard]] bool controllerEnabled() const noexcept { return controllerEnabled_; }
    // What the controller marks: the button of the furthest unlocked level.
    platform::Ref<platform::SceneObject> markerTarget;
    platform::Ref<platform::SceneObject> marker;

  protected:
    void OnUpdate() override;

  private:
    std::vector<platform::Ref<platform::SceneObject>> sections_;
    bool controllerEnabled_ = false;
    float phase_ = 0.0f;
};

}  // namespace watersort
