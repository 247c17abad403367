#pragma once

#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace watersort {

// One shop item: a bottle skin (its template) or a background (its picture).
struct TubeBack {
    platform::TemplateFactory objectTemplate;
    int coinsNumber_To_Unlock = 0;
    bool isOpened = false;
    int templateSprite = 0;    // card picture: index of the drawn style
    int templateSpritebg = 0;  // a background skin's picture: index of the background style
};

// The settings asset Water Sort reads: shop items, prices and rewards, the button sound, and
// the menu's links and consent text.
struct GeneralGameSettings {
    std::vector<TubeBack> shopTubes;
    std::vector<TubeBack> shopBackgrounds;
    int coinsNumber_to_skip = 60;
    int coinsNumber_to_UndoMoves = 5;
    int coinsNumberRewarded_bottleFillsUp = 5;
    std::string click_sound = "click";
    std::string GDPR_message;
    std::string privacy_Policy_Link;
    std::string moreGamesLink;
    std::string storePageLink;
    std::string instagram_username;
    std::string facebook_page_ID;
};

// The shipped settings, one object for the process (shop items record their unlocks in it).
[[nodiscard]] GeneralGameSettings& GameSettings();

}  // namespace watersort
