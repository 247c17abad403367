#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
}

namespace lotmanagement {

class DestinationHandler;
class InputTouchManager;
class StartPoint;

// Matches the selected stand's car against a tapped free point and sends it there, or refuses
// it with a red flash and the wrong-place sound (the selection stays).
class ParkedLotHandler final : public platform::Behaviour {
  public:
    platform::Ref<InputTouchManager> inputRef;
    std::string rightDesClip = "match";
    std::string WrongDesClip = "error";
    std::string CarClick = "click";

    void PlaceingADesiredCar(StartPoint& stand, DestinationHandler& point);
    void CarCanGo(StartPoint& stand, DestinationHandler& point);
    void onWronGPlaceClick(DestinationHandler& point);
    // Plays a clip through the handler's own audio source.
    void Play(const std::string& clipName);

  protected:
    void OnStart() override;

  private:
    platform::Ref<platform::AudioSource> audio_;
};

}  // namespace lotmanagement
