#include "lotmanagement/destination_handler.h"

#include "lotmanagement/model/lot_rules.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_text.h"

namespace lotmanagement {

namespace {

void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}
}  // namespace

void DestinationHandler::DestinationLightDecision(platform::Color color) {
    if (!ColorObj) {
        return;
    }
    if (auto* mesh = ColorObj->GetBehaviour<platform::MeshRenderer>()) {
        mesh->color = color;
    }
    ColorObj->SetActive(true);
    Invoke("disableColorObj", kPointFlashSeconds, [this] { disableColorObj(); });
}

void DestinationHandler::disableColorObj() {
    SetShown(ColorObj, false);
}

void DestinationHandler::checkPurchaseStatus() {
    ShowPrice(priceObj.get(), priceText.get(), ParkPointPrice);
}

void DestinationHandler::Unlock() {
    Parkingsituation = CurrentParkState::IsFree;
    isUnlocked = true;
    SetShown(priceObj, false);
    SetShown(numObj, true);
    SetShown(LineObjsToEnable, true);
    if (auto* collider = object().GetBehaviour<platform::BoxCollider>()) {
        collider->setEnabled(true);
    }
}

void DestinationHandler::Lock() {
    Parkingsituation = CurrentParkState::NotPurchased;
    isUnlocked = false;
    SetShown(priceObj, false);
    SetShown(numObj, false);
    SetShown(LineObjsToEnable, false);
    if (auto* collider = object().GetBehaviour<platform::BoxCollider>()) {
        collider->setEnabled(false);
    }
    cashListener.Listen(*this, &DestinationHandler::checkPurchaseStatus);
}

void DestinationHandler::ShowPriceTag() {
    SetShown(priceObj, true);
    cashListener.Listen(*this, &DestinationHandler::checkPurchaseStatus);
    checkPurchaseStatus();
}

void DestinationHandler::OnEnable() {
    if (priceText) {
        checkPurchaseStatus();
    }
}

void DestinationHandler::OnDestroy() {
    cashListener.Stop();
}

}  // namespace lotmanagement
