/*
 * Builds the shop items from the bottle and background style lists, adds the texts and links, and
 * keeps the result in one object that callers share and may change through the returned reference.
 */
#include "watersort/general_game_settings.h"

#include "watersort/bottle_template.h"
#include "watersort/skin_styles.h"

namespace watersort {
namespace {

GeneralGameSettings MakeSettings() {
    GeneralGameSettings s;
    const int tubePrices[] = {0, 100, 250, 500};
    for (int i = 0; i < static_cast<int>(BottleSkinStyles().size()); ++i) {
        TubeBack item;
        item.objectTemplate = MakeBottleTemplate(i);
        // Prices repeat every four styles, so index 5 costs 100 like index 1; index 0 is free and
        // the one item open from the start.
        item.coinsNumber_To_Unlock = tubePrices[i % 4];
        item.isOpened = i == 0;
        item.templateSprite = i;
        s.shopTubes.push_back(item);
    }
    const int backPrices[] = {0, 80, 200, 400};
    for (int i = 0; i < static_cast<int>(BackgroundStyles().size()); ++i) {
        TubeBack item;
        item.coinsNumber_To_Unlock = backPrices[i % 4];
        item.isOpened = i == 0;
        item.templateSprite = i;
        item.templateSpritebg = i;
        s.shopBackgrounds.push_back(item);
    }
    s.GDPR_message =
        "We use your data to show ads that fit you and to make the game better. "
        "You can change your mind at any time in the settings.";
    s.privacy_Policy_Link = "https://example.com/watersort/privacy";
    s.moreGamesLink = "https://example.com/games";
    s.storePageLink = "https://example.com/store/watersort";
    s.instagram_username = "watersortgame";
    s.facebook_page_ID = "watersortgame";
    return s;
}

}  // namespace

GeneralGameSettings& GameSettings() {
    // Built on the first call, once even if several threads arrive together; an unlock written
    // through the reference is seen by later callers.
    static GeneralGameSettings settings = MakeSettings();
    return settings;
}

}  // namespace watersort
