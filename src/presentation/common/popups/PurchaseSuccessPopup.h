#pragma once
// What was just granted: the reward's picture (a horse on its banner, with fireworks), what it gives,
// the player's gold after the payment and one button to go on: CONTINUE for gold or energy, USE NOW for
// a horse, which then becomes the horse in use.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/ZPopup.h"
#include "managers/store/StorePopupData.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace presentation {
class KitButton;
}  // namespace presentation

class PurchaseSuccessPopup : public framework::ZPopup<PurchaseSuccessPopupData> {
public:
    const StorePopupContent& Content() const { return _content; }
    static constexpr const char* PopupName = "PurchaseSuccessPopup";
    static constexpr const char* TutorialProceedButtonName = "Btn_Purchase_Success_Popup_Use";

    static PurchaseSuccessPopup* Create(engine::Transform* parent);

    // The proceed button's caption for a reward kind; empty keeps the template's.
    static std::string ProceedLabel(RewardType type);

    presentation::KitButton* ProceedButton() const { return _btnProceed.get(); }
    presentation::KitButton* CloseButton() const { return _btnClose.get(); }
    engine::GameObject* FireWorks() const { return _goFireWorksContainer.get(); }

    void OnBtnProceedClicked();
    void OnBtnCloseClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    StorePopupContent _content;
    engine::Ref<framework::BorderedTextUIComponent> _txtCurrency;
    engine::Ref<framework::BorderedTextUIComponent> _txtCommonBtn;
    engine::Ref<engine::GameObject> _goCurrency;
    engine::Ref<engine::GameObject> _goFireWorksContainer;
    engine::Ref<presentation::KitButton> _btnProceed;
    engine::Ref<presentation::KitButton> _btnClose;
    engine::Ref<engine::GameObject> _card;  // pops in as the popup shows
    engine::UIEvent<>::Id _proceedListener = 0, _closeListener = 0;
};
