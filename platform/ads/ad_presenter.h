#pragma once

#include <memory>

namespace platform {
class SceneObject;
}

namespace platform::ads {

class SimulatedAdDisplay;
class BannerView;

// Builds the visible parts (widgets) of simulated ads; the app sets one that uses the UI layer.
// Without one the ads still run, with their state readable from SimulatedAdDisplay and
// BannerView, which is all headless runs and tests need.
class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    // Once, when a full-screen ad's object exists; widgets go under `root` and read `display`.
    virtual void PresentFullScreen(SceneObject& root, SimulatedAdDisplay& display) = 0;
    // Once per banner, when its strip object is made; the strip is active while it is displayed.
    virtual void PresentBanner(SceneObject& strip, const BannerView& banner) = 0;
};

void SetAdPresenter(std::shared_ptr<AdPresenter> presenter);
[[nodiscard]] AdPresenter* CurrentAdPresenter() noexcept;

}  // namespace platform::ads
