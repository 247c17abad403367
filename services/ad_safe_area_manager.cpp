#include "services/ad_safe_area_manager.h"

#include "platform/scene/engine.h"

AdSafeAreaManager::~AdSafeAreaManager() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void AdSafeAreaManager::OnCreate() {
    if (Instance && Instance != this) {
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(gameObject());
    Sims = {AdSafeArea::SimDevice::None, AdSafeArea::SimDevice::AdSpace_Bottom,
            AdSafeArea::SimDevice::AdSpace_Top};
    ToggleSafeArea();
    if (platform::SceneObject* ui = adSpaceUI.get()) {
        ui->SetActive(true);
    }
}

void AdSafeAreaManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void AdSafeAreaManager::ToggleSafeArea() {
    if (SimIdx >= 0 && static_cast<std::size_t>(SimIdx) < Sims.size()) {
        AdSafeArea::Sim = Sims[static_cast<std::size_t>(SimIdx)];
    }
}
