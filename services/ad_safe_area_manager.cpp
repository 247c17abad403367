/*
 * Copies the mode chosen by SimIdx into the static AdSafeArea::Sim.
 */
#include "services/ad_safe_area_manager.h"

#include "platform/scene/engine.h"

void AdSafeAreaManager::OnSingletonCreate() {
    // Filled before ToggleSafeArea, which ignores an index into an empty list; the order makes
    // SimIdx 1 the bottom band.
    Sims = {AdSafeArea::SimDevice::None, AdSafeArea::SimDevice::AdSpace_Bottom,
            AdSafeArea::SimDevice::AdSpace_Top};
    ToggleSafeArea();
    if (platform::SceneObject* ui = adSpaceUI.get()) {
        ui->SetActive(true);
    }
}

void AdSafeAreaManager::ToggleSafeArea() {
    if (SimIdx >= 0 && static_cast<std::size_t>(SimIdx) < Sims.size()) {
        AdSafeArea::Sim = Sims[static_cast<std::size_t>(SimIdx)];
    }
}
