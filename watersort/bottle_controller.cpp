/*
 * Runs one pour as a single chain of coroutines on the source bottle: fly to the target, tilt,
 * tilt back, fly home. startColorTransfer fixes the number of layers and writes their colours into
 * the target, but both layer counts stay as they were until the tilt in RotateBottle ends. In
 * between, phase_ and the target's incomingPours_ mark the pour as unbooked. The remaining methods
 * bring the shader values, layer sprites and completion state into line with the layer model, so
 * they must run after the model has changed.
 */
#include "watersort/bottle_controller.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/scene/euler.h"
#include "platform/scene/time.h"
#include "watersort/bottle_rules.h"
#include "watersort/game_controller_watersort.h"
#include "watersort/levle_geneartor.h"
#include "watersort/liquid_look.h"

namespace watersort {
namespace {

// How far the stream line reaches straight down from the tilt pivot.
constexpr float kStreamLength = 1.3f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void BottleController::OnStart() {
    // Home for MoveBottleBack. It is taken once here because bottleSelected may have lifted the
    // bottle by the time a pour starts, and startposition would then bring it back too high.
    originalPosition = object().position();
    bottle_Animator = object().GetBehaviour<BottleAnimator>();
    if (bottleMaskSR) {
        bottleMaskSR->SetFloat("_FillAmount",
                               fillamounts[std::clamp(numberOfColorsInBottle, 0, kBottleCapacity)]);
    }
    UpdateColorsOnShader();
    UpadateTopColorValues();
    // These replace the header defaults, so editing the defaults changes nothing once a bottle has
    // started. A flight takes about 1 / 3.5 = 0.29 s; a tilt takes 0.2 / 0.5 = 0.4 s at a speed
    // multiplier of 1.
    bottlemovmentSpeed = 3.5f;
    bottleRotateSpeed = 0.5f;
    timeToTotate = 0.2f;
}

void BottleController::OnLateUpdate() {
    if (bottle_Animator) {
        // Lowers the flag that playNot_mus_anime raised, so one refusal does not keep it up and
        // the next one can raise it afresh.
        bottle_Animator->SetBool("not_the_same", false);
    }
    RecordLayerSymbols();
}

void BottleController::UpadateTopColorValues() {
    const int n = numberOfColorsInBottle;
    // ComputeTopRun needs at least one layer, so an emptied bottle keeps its last topColor and run
    // length; check the count before trusting them. Example: four layers with a top run of two
    // give rotationIndex 3 - 4 + 2 = 1.
    if (n > 0) {
        const TopRun run = ComputeTopRun(bottleColors, n);
        topColor = run.topColor;
        numberOfTopColorLayers = run.numberOfTopColorLayers;
        rotationIndex = RotationIndexFor(n, numberOfTopColorLayers);
    }
    // The layer count is read when the delayed call fires, not now, so the sprites show whatever
    // the bottle holds by then.
    Invoke("ToggleDepthEffect", 0.1f, [this] { ToggleDepthEffect(); });
}

bool BottleController::FillbottleCheck_Quill(const platform::Color& colorToCheck,
                                             const platform::Color& other_color) const {
    // Only the count comes from this bottle, the target; the caller supplies both colours, the
    // source's top first.
    return PourRuleAccepts(numberOfColorsInBottle, colorToCheck, other_color);
}

// Does not apply the pour rule itself; it only refuses a missing target, a source already pouring
// and an empty source. Example: a source of 3 with a top run of 2 and a target holding 3 has room
// for one layer, so k = 1, target slot 3 gets the colour and rotationIndex becomes 3 - 3 + 1 = 1.
void BottleController::startColorTransfer() {
    BottleController* target = bottleControllerRef.get();
    if (!target || phase_ != PourPhase::Idle || numberOfColorsInBottle <= 0) {
        return;
    }
    const int k =
        LayersToTransfer(PouringRun(bottleColors, numberOfColorsInBottle, numberOfTopColorLayers),
                         target->numberOfColorsInBottle);
    numberOfColorsToTransfer = k;
    for (int i = 0; i < k; ++i) {
        // Slots at and above the target's count are stale, so they can be filled early. The shader
        // needs the colours before the level starts to rise in RotateBottle.
        target->bottleColors[target->numberOfColorsInBottle + i] = topColor;
    }
    target->UpdateColorsOnShader();
    ++target->incomingPours_;
    // Replaces the index from UpadateTopColorValues, which assumed the whole top run leaves; a
    // target short of room takes fewer layers and needs a smaller tilt.
    rotationIndex = RotationIndexFor(numberOfColorsInBottle, k);
    SetSourceOrdersRaised(true);
    choosenRotationPoint = leftRotationPoint;
    directionMultiplier = -1.0f;
    phase_ = PourPhase::FlyingOut;
    StartRoutine(MoveBottle());
}

platform::Routine BottleController::MoveBottle() {
    startposition = object().position();
    if (BottleController* target = bottleControllerRef.get();
        target && target->rightRotationPoint) {
        endPosition = target->rightRotationPoint->position();
    } else {
        // Without a point to fly to, the bottle pours where it stands, but still spends the flight
        // time.
        endPosition = startposition;
    }
    float t = 0.0f;
    while (t <= 1.0f) {
        object().setPosition(glm::mix(startposition, endPosition, Clamp01(t)));
        t += platform::Time::deltaTime() * bottlemovmentSpeed;
        co_await platform::EndOfFrame();
    }
    // The last frame's t may fall short of 1, so the exact end is set here.
    object().setPosition(endPosition);
    phase_ = PourPhase::Tilting;
    co_await RotateBottle();
}

platform::Routine BottleController::RotateBottle() {
    BottleController* target = bottleControllerRef.get();
    // The target and both counts are read once; the source's own count stays at n until the
    // booking after the loop.
    const int n = numberOfColorsInBottle;
    const int k = numberOfColorsToTransfer;
    if (n > 0 && DepathWaterEffectTop[n - 1]) {
        DepathWaterEffectTop[n - 1]->SetActive(false);
    }
    const glm::vec3 pivot =
        choosenRotationPoint ? choosenRotationPoint->position() : object().position();
    // Angles are signed: with directionMultiplier at -1, a table value of 60 gives aEnd = -60, and
    // all three curves are read at such negative angles.
    const float aEnd = directionMultiplier * rotationValues[std::clamp(rotationIndex, 0, 3)];
    float t = 0.0f;
    float p = 0.0f;
    float a = 0.0f;
    bool streaming = false;
    float sourceFill = fillamounts[n];
    while (t < timeToTotate) {
        // Repeated each frame because all bottles share this flag, and another one ending its tilt
        // sets it back to true.
        SetTransferAvailable(false);
        a = aEnd * (t / timeToTotate);
        // RotateAbout adds to the current rotation, so it gets only the change since the last
        // frame: from p = -40 to a = -45 it turns by +5, counter-clockwise.
        RotateAbout(pivot, p - a);
        if (bottleMaskSR) {
            bottleMaskSR->SetFloat("_SARM", ScaleAndRotationMultiplierCureve.Evaluate(a));
        }
        const float fillAtLip = FillAmountCurve.Evaluate(a);
        // Liquid starts to flow once the tilt brings the lip's level down to the source's resting
        // level; until then only the bottle moves.
        if (fillamounts[n] >= fillAtLip) {
            if (!streaming) {
                streaming = true;
                if (lineRenderer) {
                    lineRenderer->color = ShownLiquid(topColor).WithAlpha(1.0f);
                    lineRenderer->endColor = ShownLiquid(topColor).WithAlpha(1.0f);
                    lineRenderer->points = {pivot, pivot - glm::vec3(0.0f, kStreamLength, 0.0f)};
                    lineRenderer->setEnabled(true);
                }
                if (target) {
                    if (target->bottleMaskSR) {
                        target->bottleMaskSR->sortingOrder = 2;
                    }
                    if (target->bottleSprite) {
                        target->bottleSprite->sortingOrder = 3;
                    }
                }
                if (audioSource && pouringSound) {
                    audioSource->setClip(pouringSound);
                    audioSource->Play();
                }
            }
            // What the source loses this frame is what the target gains.
            const float lost = std::max(0.0f, sourceFill - fillAtLip);
            // Keeps the lowest level reached, so a rise in the curve neither refills the source
            // nor drains the target. Levels of 0.8, 0.7 and 0.65 pass on 0.1 and then 0.05.
            sourceFill = std::min(sourceFill, fillAtLip);
            if (bottleMaskSR) {
                bottleMaskSR->SetFloat("_FillAmount", sourceFill);
            }
            if (target && target->bottleMaskSR) {
                target->bottleMaskSR->SetFloat(
                    "_FillAmount", target->bottleMaskSR->GetFloat("_FillAmount") + lost);
            }
        }
        // The multiplier must stay above zero over the whole tilt, or t would never reach
        // timeToTotate.
        t += platform::Time::deltaTime() * RotationSpeedMultiplaier.Evaluate(a) * bottleRotateSpeed;
        p = a;
        co_await platform::EndOfFrame();
    }
    RotateAbout(pivot, p - aEnd);
    if (bottleMaskSR) {
        bottleMaskSR->SetFloat("_SARM", ScaleAndRotationMultiplierCureve.Evaluate(aEnd));
        // RotateBottleBack does not touch _FillAmount, so this stays as the source's resting
        // level. The curve at each tilt angle therefore has to agree with the fillamounts entry
        // for the layers left.
        bottleMaskSR->SetFloat("_FillAmount", FillAmountCurve.Evaluate(aEnd));
    }
    // The booking: both counts and incomingPours_ change with no co_await before phase_ moves on,
    // so no frame sees half a pour. The target's level then snaps to its table value, dropping any
    // error from the per-frame sums.
    numberOfColorsInBottle = std::max(0, numberOfColorsInBottle - k);
    if (target) {
        target->numberOfColorsInBottle =
            std::min(kBottleCapacity, target->numberOfColorsInBottle + k);
        target->incomingPours_ = std::max(0, target->incomingPours_ - 1);
        if (target->bottleMaskSR) {
            target->bottleMaskSR->SetFloat("_FillAmount",
                                           target->fillamounts[target->numberOfColorsInBottle]);
        }
        ToggleDepthEffect_secondary(*target);
        target->is_ref_full();
    }
    if (audioSource) {
        audioSource->Stop();
    }
    SetTransferAvailable(true);
    if (lineRenderer) {
        lineRenderer->setEnabled(false);
    }
    if (target && target->bottleMaskSR) {
        target->bottleMaskSR->sortingOrder = 0;
    }
    phase_ = PourPhase::TiltingBack;
    co_await RotateBottleBack();
}

platform::Routine BottleController::RotateBottleBack() {
    // The same point as in RotateBottle, since turning about the pivot leaves the pivot in place.
    const glm::vec3 pivot =
        choosenRotationPoint ? choosenRotationPoint->position() : object().position();
    const float aEnd = directionMultiplier * rotationValues[std::clamp(rotationIndex, 0, 3)];
    float t = 0.0f;
    float p = aEnd;
    while (t < timeToTotate) {
        const float a = aEnd + (0.0f - aEnd) * (t / timeToTotate);
        RotateAbout(pivot, p - a);
        if (bottleMaskSR) {
            bottleMaskSR->SetFloat("_SARM", ScaleAndRotationMultiplierCureve.Evaluate(a));
        }
        p = a;
        t += platform::Time::deltaTime() * bottleRotateSpeed;
        co_await platform::EndOfFrame();
    }
    // The source's count is already reduced here, so this finds the newly exposed top colour.
    UpadateTopColorValues();
    // The loop ends before angle zero is applied; the identity rotation removes that remainder and
    // any rounding from the many small turns.
    object().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (bottleMaskSR) {
        bottleMaskSR->SetFloat("_SARM", ScaleAndRotationMultiplierCureve.Evaluate(0.0f));
    }
    phase_ = PourPhase::FlyingBack;
    co_await MoveBottleBack();
}

platform::Routine BottleController::MoveBottleBack() {
    startposition = object().position();
    endPosition = originalPosition;
    float t = 0.0f;
    while (t <= 1.0f) {
        object().setPosition(glm::mix(startposition, endPosition, Clamp01(t)));
        t += platform::Time::deltaTime() * bottlemovmentSpeed;
        co_await platform::EndOfFrame();
    }
    object().setPosition(endPosition);
    SetSourceOrdersRaised(false);
    // Set last, so isBusy holds until the bottle is home with its sorting orders restored.
    phase_ = PourPhase::Idle;
}

void BottleController::RotateAbout(const glm::vec3& pivot, float degrees) {
    // Positive degrees turn counter-clockwise as the camera sees it (about +z).
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    object().setPosition(pivot + q * (object().position() - pivot));
    object().setRotation(q * object().rotation());
}

void BottleController::SetSourceOrdersRaised(bool raised) {
    // A relative shift, so each raise must be matched by exactly one lowering; startColorTransfer
    // and MoveBottleBack form that pair.
    const int delta = raised ? 2 : -2;
    if (bottleSprite) {
        bottleSprite->sortingOrder += delta;
    }
    if (bottleMaskSR) {
        bottleMaskSR->sortingOrder += delta;
    }
}

void BottleController::SetTransferAvailable(bool available) const {
    if (GameController_watersort::instance) {
        GameController_watersort::instance->is_transform_avilibal = available;
    }
}

// One frame's step, not the whole lift: 0.02 s moves the bottle 0.1 units. The caller decides when
// to stop, and a very long frame moves it 5 units at most.
void BottleController::bottleSelected() {
    glm::vec3 p = object().position();
    p.y += 5.0f * Clamp01(platform::Time::deltaTime());
    p.z = 0.0f;
    object().setPosition(p);
}

void BottleController::bottleInselected() {
    glm::vec3 p = object().position();
    p.y -= 5.0f * Clamp01(platform::Time::deltaTime());
    p.z = 0.0f;
    object().setPosition(p);
}

void BottleController::RecordLayerSymbols() {
    auto* list = object().GetBehaviour<platform::ColourSymbolList>();
    if (!list) {
        list = object().AddBehaviour<platform::ColourSymbolList>();
    }
    // Rebuilt from scratch, bottom layer first; a colour for which LiquidSymbol returns nothing is
    // left out, so the list can be shorter than the layer count.
    list->symbols.clear();
    for (int i = 0; i < std::clamp(numberOfColorsInBottle, 0, kBottleCapacity); ++i) {
        if (const auto symbol = LiquidSymbol(bottleColors[i])) {
            list->symbols.push_back(*symbol);
        }
    }
}

void BottleController::setBottlemaskr() {
    if (bottleMaskSR) {
        bottleMaskSR->SetFloat("_FillAmount",
                               fillamounts[std::clamp(numberOfColorsInBottle, 0, kBottleCapacity)]);
    }
}

// Writes all four slots, including those above the count, because startColorTransfer relies on it
// to show colours of layers not yet booked.
void BottleController::UpdateColorsOnShader() {
    static constexpr const char* kNames[kBottleCapacity] = {"_C1", "_C2", "_C3", "_C4"};
    for (int i = 0; i < kBottleCapacity; ++i) {
        if (bottleMaskSR) {
            bottleMaskSR->SetColor(kNames[i], bottleColors[i]);
        }
        if (DepathWaterEffectBottom[i]) {
            if (auto* s = DepathWaterEffectBottom[i]->GetBehaviour<LiquidLayerSprite>()) {
                s->color = bottleColors[i];
            }
        }
        if (DepathWaterEffectTop[i]) {
            if (auto* s = DepathWaterEffectTop[i]->GetBehaviour<LiquidLayerSprite>()) {
                s->color = HalfSaturation(bottleColors[i]);
            }
        }
    }
}

void BottleController::ToggleDepthEffect() {
    const int n = numberOfColorsInBottle;
    for (int i = 0; i < kBottleCapacity; ++i) {
        if (DepathWaterEffectTop[i]) {
            // With 3 layers only surface 2 shows, along with bodies 0 to 2; an empty bottle
            // compares with -1 and shows none.
            DepathWaterEffectTop[i]->SetActive(i == n - 1);
        }
        if (DepathWaterEffectBottom[i]) {
            DepathWaterEffectBottom[i]->SetActive(i < n);
        }
    }
}

// Switches the target's surfaces but this bottle's own bodies. Called right after booking, it
// removes the poured bodies from the source at once.
void BottleController::ToggleDepthEffect_secondary(BottleController& target) {
    for (int i = 0; i < kBottleCapacity; ++i) {
        if (target.DepathWaterEffectTop[i]) {
            target.DepathWaterEffectTop[i]->SetActive(i == target.numberOfColorsInBottle - 1);
        }
        if (DepathWaterEffectBottom[i]) {
            DepathWaterEffectBottom[i]->SetActive(i < numberOfColorsInBottle);
        }
    }
}

void BottleController::is_ref_full() {
    // t_1 makes completion count once until undoCompletBottler sets it again. The check runs only
    // when a pour is booked into this bottle, after its count has grown.
    if (!t_1 || numberOfColorsInBottle != kBottleCapacity ||
        !IsCompleteBottle(bottleColors, numberOfColorsInBottle)) {
        return;
    }
    t_1 = false;
    doesBottle_full = true;
    if (bottleFull_Effects) {
        fullVFX = engine().Instantiate(bottleFull_Effects, object().position(),
                                       platform::QuatFromEuler({-90.0f, 0.0f, 0.0f}));
    }
    if (auto* collider = object().GetBehaviour<platform::BoxCollider2D>()) {
        collider->setEnabled(false);
    }
    if (LevleGeneartor::instance) {
        LevleGeneartor::instance->full_abottle();
    }
}

// Reverses is_ref_full step by step without checking that the bottle was complete, so call it only
// for a completed one; otherwise LevleGeneartor is told to take back a bottle it never counted.
void BottleController::undoCompletBottler() {
    if (fullVFX) {
        engine().Destroy(fullVFX.get());
    }
    fullVFX.reset();
    if (auto* collider = object().GetBehaviour<platform::BoxCollider2D>()) {
        collider->setEnabled(true);
    }
    if (LevleGeneartor::instance) {
        LevleGeneartor::instance->UndoPlyaerFullA_Bottle();
    }
    doesBottle_full = false;
    t_1 = true;
}

void BottleController::playNot_mus_anime() {
    if (bottle_Animator) {
        bottle_Animator->SetBool("not_the_same", true);
    }
    platform::LogInfo("NOt_MatchedColor_Quill");
}

}  // namespace watersort
