#pragma once
// A store product card: a gold or energy pack (or a horse) with its price on the buy button. A gold
// product opens the purchase popup; a free one is granted at once. Products can be bought again and
// again, so the card has no purchased state.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}  // namespace framework
namespace presentation {
class KitButton;
}  // namespace presentation
class StoreProductConfigData;

class StoreProductItemView : public engine::Component {
public:
    static constexpr const char* TemplateName = "StoreProductItemView";

    struct Cell {
        engine::GameObject* Root = nullptr;
        engine::Image* Picture = nullptr;
        framework::BorderedTextUIComponent* Amount = nullptr;
    };
    struct Widgets {
        Cell Currency, Energy, Horse;
        framework::BorderedTextUIComponent* Price = nullptr;
        presentation::KitButton* Purchase = nullptr;
    };
    void SetWidgets(const Widgets& widgets) { _widgets = widgets; }

    // Draws the product; the cells of the other kinds stay as the template has them (hidden).
    void Init(std::shared_ptr<const StoreProductConfigData> product);
    void DeInit();
    void OnBtnPurchaseClicked();

    const std::shared_ptr<const StoreProductConfigData>& Product() const { return _product; }
    const Widgets& Parts() const { return _widgets; }

    // "{0} <sprite=0>": the number and the gold coin.
    static std::string PriceText(int price);
    static std::string CurrencyAmountText(int amount);
    static std::string EnergyAmountText(int amount);

protected:
    bool WantsUpdate() const override { return false; }

private:
    Widgets _widgets;
    std::shared_ptr<const StoreProductConfigData> _product;
    engine::UIEvent<>::Id _listener = 0;
};
