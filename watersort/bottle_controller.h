#pragma once

#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/color.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/handle.h"
#include "watersort/bottle.h"
#include "watersort/bottle_animator.h"
#include "watersort/bottle_color_sets.h"
#include "watersort/curve.h"
#include "watersort/glass_renderer.h"
#include "watersort/liquid_renderer.h"

namespace watersort {

// One bottle: its layer model, the pour rule, and the fly-tilt-pour-return animation that
// drives its liquid renderer, plus completion detection.
class BottleController final : public platform::Behaviour {
  public:
    // Where a bottle is in a pour it makes.
    enum class PourPhase { Idle, FlyingOut, Tilting, TiltingBack, FlyingBack };

    // --- layer model ---
    LayerColors bottleColors{};
    int numberOfColorsInBottle = 4;
    platform::Color topColor;
    int numberOfTopColorLayers = 1;
    platform::Ref<BottleController> bottleControllerRef;
    int numberOfColorsToTransfer = 0;
    int rotationIndex = 0;
    bool doesBottle_full = false;
    bool t_1 = true;
    platform::Ref<platform::SceneObject> fullVFX;

    // --- presentation, wired by the bottle template ---
    platform::Ref<LiquidRenderer> bottleMaskSR;
    platform::Ref<GlassRenderer> bottleSprite;
    std::array<float, kBottleCapacity + 1> fillamounts{};
    std::array<float, kBottleCapacity> rotationValues{};
    Curve ScaleAndRotationMultiplierCureve;
    Curve FillAmountCurve;
    Curve RotationSpeedMultiplaier;
    platform::Ref<platform::SceneObject> leftRotationPoint;
    platform::Ref<platform::SceneObject> rightRotationPoint;
    platform::Ref<platform::SceneObject> choosenRotationPoint;
    float directionMultiplier = 1.0f;
    glm::vec3 originalPosition{0.0f};
    glm::vec3 startposition{0.0f};
    glm::vec3 endPosition{0.0f};
    std::array<platform::Ref<platform::SceneObject>, kBottleCapacity> DepathWaterEffectTop;
    std::array<platform::Ref<platform::SceneObject>, kBottleCapacity> DepathWaterEffectBottom;
    platform::Ref<platform::LineRenderer> lineRenderer;
    platform::TemplateFactory bottleFull_Effects;
    std::shared_ptr<const platform::AudioClip> pouringSound;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<BottleAnimator> bottle_Animator;
    float bottlemovmentSpeed = 2.0f;
    float bottleRotateSpeed = 1.0f;
    float timeToTotate = 1.0f;
    // The template's authored colour sets for 3-, 5- and 6-colour levels.
    BottleColorController colorSets = TemplateColorSets();

    // Recomputes topColor, numberOfTopColorLayers and rotationIndex; layer sprites follow
    // 0.1 s later.
    void UpadateTopColorValues();
    // The pour rule, evaluated on the target.
    [[nodiscard]] bool FillbottleCheck_Quill(const platform::Color& colorToCheck,
                                             const platform::Color& other_color) const;
    // Starts a pour into bottleControllerRef.
    void startColorTransfer();
    void bottleSelected();
    void bottleInselected();
    // Fill level and layer colours again, after the layer model was replaced.
    void setBottlemaskr();
    void UpdateColorsOnShader();
    void undoCompletBottler();
    // A refused pour: the shake, and a diagnostic line.
    void playNot_mus_anime();

    [[nodiscard]] PourPhase pourPhase() const noexcept { return phase_; }
    // In a pour as source (until back home) or as the target of one not yet booked.
    [[nodiscard]] bool isBusy() const noexcept {
        return phase_ != PourPhase::Idle || incomingPours_ > 0;
    }
    // A pour it makes or receives has not booked its layers yet.
    [[nodiscard]] bool hasUnbookedPour() const noexcept {
        return phase_ == PourPhase::FlyingOut || phase_ == PourPhase::Tilting || incomingPours_ > 0;
    }

  protected:
    void OnStart() override;
    void OnLateUpdate() override;

  private:
    // The layers' symbols for automation while the colour-blind mode is on; every frame, as the
    // switch may change at any moment.
    void RecordLayerSymbols();
    platform::Routine MoveBottle();
    platform::Routine RotateBottle();
    platform::Routine RotateBottleBack();
    platform::Routine MoveBottleBack();
    void ToggleDepthEffect();
    void ToggleDepthEffect_secondary(BottleController& target);
    void is_ref_full();
    void RotateAbout(const glm::vec3& pivot, float degrees);
    void SetSourceOrdersRaised(bool raised);
    void SetTransferAvailable(bool available) const;

    PourPhase phase_ = PourPhase::Idle;
    int incomingPours_ = 0;
};

}  // namespace watersort
