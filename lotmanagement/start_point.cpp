#include "lotmanagement/start_point.h"

#include "lotmanagement/car_handler.h"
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

void StartPoint::StartLightDecision(platform::Color color) {
    if (!ColorObj) {
        return;
    }
    if (auto* mesh = ColorObj->GetBehaviour<platform::MeshRenderer>()) {
        mesh->color = color;
    }
    ColorObj->SetActive(true);
    Invoke("disableColorObj", kStandFlashSeconds, [this] { disableColorObj(); });
}

void StartPoint::disableColorObj() {
    SetShown(ColorObj, false);
}

void StartPoint::setPurchaseStatusText() {
    ShowPrice(priceObj.get(), PriceText.get(), StandPrice);
}

void StartPoint::Unlock() {
    CurrentStandSituation = CurrentParkState::IsFree;
    isUnlocked = true;
    SetShown(priceObj, false);
    SetShown(BorderLinesToEnable, true);
    if (auto* collider = object().GetBehaviour<platform::BoxCollider>()) {
        collider->setEnabled(true);
    }
}

void StartPoint::Lock() {
    CurrentStandSituation = CurrentParkState::NotPurchased;
    isUnlocked = false;
    SetShown(priceObj, false);
    SetShown(BorderLinesToEnable, false);
    if (auto* collider = object().GetBehaviour<platform::BoxCollider>()) {
        collider->setEnabled(false);
    }
    cashListener.Listen(*this, &StartPoint::setPurchaseStatusText);
}

void StartPoint::ShowPriceTag() {
    SetShown(priceObj, true);
    cashListener.Listen(*this, &StartPoint::setPurchaseStatusText);
    setPurchaseStatusText();
}

void StartPoint::OnEnable() {
    if (PriceText) {
        setPurchaseStatusText();
    }
}

void StartPoint::OnDestroy() {
    cashListener.Stop();
}

}  // namespace lotmanagement
