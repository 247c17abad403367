/*
 * Turns pointer presses into pours and keeps their history. A press that misses the UI is mapped
 * to a world point, then to a collider, then to HandleTap, which holds the selection in
 * FirstBottle between two taps. The second tap asks the target whether it accepts the colour, then
 * starts the pour or plays the refusal. Each started pour leaves snapshots of both bottles for
 * makeUndoMovement, which itself does not wait for a running pour: the caller has to check
 * anyPourUnbooked first.
 */
#include "watersort/game_controller_watersort.h"

#include "platform/audio/audio_listener.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_system.h"
#include "watersort/bottle_controller.h"
#include "watersort/levle_geneartor.h"

namespace watersort {
namespace {

// Only the layers and their count describe the state; the top colour and run length are left out
// because Restore has them recomputed.
Bottle Snapshot(const BottleController& b) {
    Bottle copy;
    copy.Bottlename = b.object().name();
    copy.bottleColors = b.bottleColors;
    copy.numberOfColorsInBottle = b.numberOfColorsInBottle;
    return copy;
}

void Restore(BottleController& b, const Bottle& state) {
    // Both fields must be in place before the calls below, which work out fill level, top run and
    // layer colours from them.
    b.bottleColors = state.bottleColors;
    b.numberOfColorsInBottle = state.numberOfColorsInBottle;
    b.setBottlemaskr();
    b.UpadateTopColorValues();
    b.UpdateColorsOnShader();
}

}  // namespace

void GameController_watersort::OnStart() {
    undoElements.clear();
    if (audioSource && tapclip) {
        audioSource->setClip(tapclip);
    }
    // The switch starts as the music is now, which the menu's switch may have set.
    ShowMusicButtons(platform::AudioListener::Volume() > 0.0f);
}

bool GameController_watersort::IsPointerOverUIObject() const {
    auto* ui = engine().FindSystem<platform::UiSystem>();
    return ui && ui->IsPointerOverControl(platform::Input::pointerPosition());
}

void GameController_watersort::OnUpdate() {
    if (!platform::Input::GetPointerDown() || IsPointerOverUIObject()) {
        return;
    }
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        return;
    }
    const glm::vec2 screen = platform::Input::pointerPosition();
    const glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
    platform::Collider2D* hit = platform::Physics2D::OverlapPoint({world.x, world.y});
    if (!hit) {
        return;
    }
    if (BottleController* bottle = hit->object().GetBehaviour<BottleController>()) {
        HandleTap(*bottle);
    }
}

void GameController_watersort::HandleTap(BottleController& hit) {
    // A bottle that is making or receiving a pour takes no part in another until it is done;
    // otherwise two pours would write the same layer slots.
    if (hit.isBusy()) {
        return;
    }
    BottleController* first = FirstBottle.get();
    if (!first) {
        FirstBottle = &hit;
        // The selected bottle is the source of any pour that follows, so it gets the shared line
        // renderer now.
        hit.lineRenderer = lineRenderer;
        PlayTap();
        hit.bottleSelected();
        return;
    }
    if (first == &hit) {
        hit.bottleInselected();
        FirstBottle.reset();
        PlayTap();
        return;
    }
    // While transfers are switched off the tap is dropped but the selection stays, so the player
    // can tap the target again later. Deselecting is handled above and still works.
    if (!is_transform_avilibal) {
        return;
    }
    SecondBottle = &hit;
    first->bottleControllerRef = &hit;
    PlayTap();
    // The check below compares the stored top colours, so both bottles refresh them first.
    first->UpadateTopColorValues();
    hit.UpadateTopColorValues();
    const bool accepted = hit.FillbottleCheck_Quill(first->topColor, hit.topColor);
    // The check receives two colours and no source count, so an empty source has to be refused
    // here.
    if (accepted && first->numberOfColorsInBottle >= 1) {
        UndoElement record;
        record.undoFirst_ctrl = first;
        record.undoSeccond_ctrl = &hit;
        // Both snapshots are taken before startColorTransfer, so that undo gets the layers as they
        // were before the pour.
        record.undoFirst_btl = Snapshot(*first);
        record.undoSeccond_btl = Snapshot(hit);
        first->startColorTransfer();
        addNewActionToUndo(std::move(record));
    } else {
        first->playNot_mus_anime();
        first->bottleInselected();
    }
    FirstBottle.reset();
    SecondBottle.reset();
}

void GameController_watersort::PlayTap() {
    if (audioSource && tapclip) {
        audioSource->PlayOneShot(tapclip);
    }
}

void GameController_watersort::addNewActionToUndo(UndoElement element) {
    undoElements.push_back(std::move(element));
    // Keeps moveNumber equal to the element's index, which makeUndoMovement uses to erase: with
    // three pours the last has number 2 and begin() + 2 is removed.
    for (size_t i = 0; i < undoElements.size(); ++i) {
        undoElements[i].moveNumber = static_cast<int>(i);
    }
}

UndoElement GameController_watersort::retriveLastActionFromUndo() const {
    // The history must not be empty; back() on an empty vector is undefined.
    return undoElements.back();
}

void GameController_watersort::makeUndoMovement() {
    if (undoElements.empty()) {
        return;
    }
    const UndoElement last = retriveLastActionFromUndo();
    BottleController* source = last.undoFirst_ctrl.get();
    BottleController* target = last.undoSeccond_ctrl.get();
    if (source) {
        Restore(*source, last.undoFirst_btl);
    }
    if (target) {
        Restore(*target, last.undoSeccond_btl);
        if (target->doesBottle_full) {
            target->undoCompletBottler();
        }
    }
    if (source && source->doesBottle_full) {
        source->undoCompletBottler();
    }
    undoElements.erase(undoElements.begin() + last.moveNumber);
}

bool GameController_watersort::anyPourUnbooked() const {
    // Without a generator there is no bottle list to wait for, so undo may go ahead.
    if (!LevleGeneartor::instance) {
        return false;
    }
    for (BottleController* b : LevleGeneartor::instance->bottles()) {
        if (b->hasUnbookedPour()) {
            return true;
        }
    }
    return false;
}

void GameController_watersort::SetMusicState(bool enabled) {
    // Works through the listener's volume, whereas the sound switch in GameScManger pauses the
    // listener, so the two settings do not overwrite each other.
    platform::AudioListener::SetVolume(enabled ? 1.0f : 0.0f);
    ShowMusicButtons(enabled);
}

void GameController_watersort::ShowMusicButtons(bool enabled) {
    if (MusicOffBtn) {
        MusicOffBtn->SetActive(enabled);
    }
    if (MusicOnBtn) {
        MusicOnBtn->SetActive(!enabled);
    }
}

}  // namespace watersort
