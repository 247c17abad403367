#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_timeline.h"
#include "platform/scene/engine_system.h"

namespace platform {
class Engine;
}

namespace platform::ads {

enum class SecondaryLoadError { InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout };
enum class SecondaryShowError {
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError,
};
enum class SecondaryShowCompletionState { Skipped, Completed, Unknown };

// The enumerator's own name, as logs print it.
[[nodiscard]] std::string_view ToString(SecondaryLoadError error) noexcept;
[[nodiscard]] std::string_view ToString(SecondaryShowError error) noexcept;
[[nodiscard]] std::string_view ToString(SecondaryShowCompletionState state) noexcept;

// Listener callbacks; any may be left empty. They run on the frame loop, never inside the call
// that caused them. A listener that must not outlive its owner captures a guard.
struct SecondaryInitializationListener {
    std::function<void()> onInitializationComplete;
    std::function<void(std::string message)> onInitializationFailed;
};
struct SecondaryLoadListener {
    std::function<void(std::string placementId)> onAdLoaded;
    std::function<void(std::string placementId, SecondaryLoadError, std::string message)>
        onAdFailedToLoad;
};
struct SecondaryShowListener {
    std::function<void(std::string placementId, SecondaryShowError, std::string message)>
        onShowFailure;
    std::function<void(std::string placementId)> onShowStart;
    std::function<void(std::string placementId)> onShowClick;
    std::function<void(std::string placementId, SecondaryShowCompletionState)> onShowComplete;
};

// The simulated secondary ad network: placements loaded and shown by id. A loaded placement can
// be shown once, then must be loaded again. Placements whose id contains "rewarded" (any case)
// are unskippable rewarded videos, all others interstitials. One per engine, made on first use.
class SecondaryAdNetwork final : public EngineSystem {
  public:
    explicit SecondaryAdNetwork(Engine& engine);
    ~SecondaryAdNetwork() override;
    [[nodiscard]] static SecondaryAdNetwork& Of(Engine& engine);

    void Initialize(const std::string& gameId, bool testMode,
                    SecondaryInitializationListener listener);
    void Load(const std::string& placementId, SecondaryLoadListener listener);
    void Show(const std::string& placementId, SecondaryShowListener listener);

    [[nodiscard]] bool isInitialized() const noexcept;
    [[nodiscard]] bool isTestMode() const noexcept;
    [[nodiscard]] bool IsLoaded(const std::string& placementId) const;
    // Every request, oldest first: "initialize <game id>", "load <id>", "show <id>".
    [[nodiscard]] const std::vector<std::string>& journal() const noexcept;

  private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace platform::ads
