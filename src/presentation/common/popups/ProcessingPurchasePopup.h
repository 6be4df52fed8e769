#pragma once
// The wait while a purchase runs; the store hides it with every other popup once the purchase is
// through.
#include "framework/ui/ZPopup.h"
#include "managers/store/StorePopupData.h"

namespace engine {
class Transform;
}  // namespace engine

class ProcessingPurchasePopup : public framework::ZPopup<ProcessingPurchasePopupData> {
public:
    static constexpr const char* PopupName = "ProcessingPurchasePopup";
    static constexpr const char* Message = "PROCESSING...";

    static ProcessingPurchasePopup* Create(engine::Transform* parent);

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
