#pragma once

#include <string>

#include "platform/core/color.h"

namespace platform {
class UiText;
}

// Small shared interface helpers of the games.
class Helper {
  public:
    // The toast: writes msg into messageUi, shows it in textClr from opacity 0, fades in over
    // 0.3 s, stays stayDuration seconds, fades out over 0.3 s and hides the text.
    static void ShowMessage(platform::UiText* messageUi, const std::string& msg,
                            platform::Color textClr, float stayDuration);
};
