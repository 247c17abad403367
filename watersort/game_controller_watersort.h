#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/handle.h"
#include "platform/scene/single_instance.h"
#include "watersort/bottle.h"

namespace watersort {

class BottleController;

// One pour in the history: both bottles and their layer states before it.
struct UndoElement {
    int moveNumber = 0;
    platform::Ref<BottleController> undoFirst_ctrl;
    platform::Ref<BottleController> undoSeccond_ctrl;
    Bottle undoFirst_btl;
    Bottle undoSeccond_btl;
};

// The game scene's input: taps select a source and a target, pours are recorded without
// limit, and undo takes back the last one.
class GameController_watersort final : public platform::SingleInstance<GameController_watersort> {
  public:
    platform::Ref<BottleController> FirstBottle;
    platform::Ref<BottleController> SecondBottle;
    bool is_transform_avilibal = true;
    std::vector<UndoElement> undoElements;
    platform::Ref<platform::LineRenderer> lineRenderer;
    platform::Ref<platform::AudioSource> audioSource;
    std::shared_ptr<const platform::AudioClip> tapclip;
    platform::Ref<platform::SceneObject> MusicOnBtn;
    platform::Ref<platform::SceneObject> MusicOffBtn;

    void addNewActionToUndo(UndoElement element);
    [[nodiscard]] UndoElement retriveLastActionFromUndo() const;
    void makeUndoMovement();
    [[nodiscard]] bool doesUndoAvailibal() const noexcept { return !undoElements.empty(); }
    void setTheAbilityTrans(bool available) { is_transform_avilibal = available; }
    void SetMusicState(bool enabled);
    [[nodiscard]] bool IsPointerOverUIObject() const;
    // Some pour has not booked its layers yet (undo waits for it).
    [[nodiscard]] bool anyPourUnbooked() const;

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void HandleTap(BottleController& hit);
    void PlayTap();
    // Shows the button that offers the other music state.
    void ShowMusicButtons(bool enabled);
};

}  // namespace watersort
