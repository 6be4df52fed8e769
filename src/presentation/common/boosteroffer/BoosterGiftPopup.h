#pragma once
// The boosters given to a player who has none left: the gift's booster on its rank's colours with the
// count, collected with one button, which hands the boosters over and closes the popup.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/ZPopup.h"
#include "managers/booster/BoosterPopupData.h"
#include "presentation/common/boosteroffer/BoosterTileArt.h"

namespace engine {
class GameObject;
}
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitButton;
}

class BoosterGiftPopup : public framework::ZPopup<BoosterGiftPopupData> {
public:
    static constexpr const char* PopupName = "BoosterGiftPopup";

    static BoosterGiftPopup* Create(engine::Transform* parent);

    void OnBtnCollectClicked();
    presentation::KitButton* CollectButton() const { return _btnCollect.get(); }
    std::string CountText() const;

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    engine::Ref<presentation::KitButton> _btnCollect;
    engine::Ref<framework::BorderedTextUIComponent> _txtBoosterItemCount;
    engine::Ref<engine::GameObject> _card;
    BoosterTileArt _booster;
    engine::UIEvent<>::Id _collectListener = 0;
};
