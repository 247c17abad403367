#include "lotmanagement/price_tag.h"

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_text.h"
#include "shell/progress/save_data.h"

namespace lotmanagement {

namespace {
// Lives as long as the process: listeners of a closed scene are removed by clearing it.
MulticastEvent<> cashChanged;
const platform::Color kShortOfCash = platform::Color::Hex(0xFF4D4F);
}  // namespace

void ShowPrice(const platform::SceneObject* tag, platform::UiText* text, int price) {
    if (!tag || !text || !tag->activeInHierarchy()) {
        return;
    }
    const int cash = SaveData::Instance ? SaveData::Instance->Cash : 0;
    text->text = std::to_string(price);
    text->color = cash < price ? kShortOfCash : platform::Color::White();
}

void CashListener::Stop() {
    if (listening_) {
        Event().Remove(subscription_);
        listening_ = false;
    }
}

MulticastEvent<>& CashListener::Event() {
    return cashChanged;
}

}  // namespace lotmanagement
