#pragma once
// A purchase that did not go through: a button to write to support (the popup stays) and one to close.
// The support mail carries the session and the player in its subject so support can find the purchase.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/ui/ZPopup.h"
#include "managers/store/StorePopupData.h"

namespace engine {
class Transform;
}  // namespace engine
namespace presentation {
class KitButton;
}  // namespace presentation

class PurchaseFailedPopup : public framework::ZPopup<PurchaseFailedPopupData> {
public:
    static constexpr const char* PopupName = "PurchaseFailedPopup";

    static PurchaseFailedPopup* Create(engine::Transform* parent);

    // The mailto link: the subject query-escaped with every space (the last one too) as %20.
    static std::string SupportMailLink(const std::string& mailAddress, const std::string& sessionId,
                                       const std::string& playerId);

    presentation::KitButton* SupportButton() const { return _btnSupport.get(); }
    presentation::KitButton* HideButton() const { return _btnHide.get(); }

    void OnBtnSupportClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    engine::Ref<presentation::KitButton> _btnSupport;
    engine::Ref<presentation::KitButton> _btnHide;
    engine::Ref<engine::GameObject> _card;  // pops in as the popup shows
    engine::UIEvent<>::Id _supportListener = 0, _hideListener = 0;
};
