#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "watersort/general_game_settings.h"
#include "watersort/ui_graphics.h"

namespace watersort {

// One card of a skin list, as built: its button, picture, label, price row and mark.
struct ShopCard {
    platform::Ref<platform::Button> button;
    platform::Ref<ui::SkinPreview> picture;
    platform::Ref<platform::UiText> label;
    platform::Ref<platform::SceneObject> priceRow;
    platform::Ref<platform::UiText> price;
    platform::Ref<platform::SceneObject> selectionMark;
    platform::Ref<platform::SceneObject> lock;
};

// A list of skin cards over a list of shop items: "Use" for an unlocked item, "Selected" (with
// its mark) for the one whose index is stored under the key, the price for a locked one.
class ShopListBase : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> listParent;
    std::vector<ShopCard> cards;

    // Buys a locked item when the balance allows, then selects it; an unlocked one is selected.
    void selectBack(int index);

  protected:
    void OnStart() override;
    [[nodiscard]] virtual std::vector<TubeBack>& items() const = 0;
    [[nodiscard]] virtual std::string_view key() const = 0;
    [[nodiscard]] virtual bool backgrounds() const = 0;
    virtual void StoreBought(int index) const = 0;
    virtual void OnSelected(int) {}
    virtual void OnTooPoor() {}
    void BuildCards();
    void RefreshCard(int index);
};

class backgShopListManager final : public ShopListBase {
  public:
    // The large picture of the background in use.
    platform::Ref<ui::SkinPreview> previewSprite;

  protected:
    [[nodiscard]] std::vector<TubeBack>& items() const override {
        return GameSettings().shopBackgrounds;
    }
    [[nodiscard]] std::string_view key() const override;
    [[nodiscard]] bool backgrounds() const override { return true; }
    void StoreBought(int index) const override;
    void OnSelected(int index) override;
    void OnTooPoor() override;
};

class tubeShopListManager final : public ShopListBase {
  protected:
    [[nodiscard]] std::vector<TubeBack>& items() const override { return GameSettings().shopTubes; }
    [[nodiscard]] std::string_view key() const override;
    [[nodiscard]] bool backgrounds() const override { return false; }
    void StoreBought(int index) const override;
};

}  // namespace watersort
