#pragma once
// The horse detail popup as the popup manager opens it: it draws the detail of the horse it is given
// anew at every show, makes the horse the one in use from its button, and follows a change of the
// horse in use while it is open.
#include <memory>

#include "framework/core/ZEventSubscription.h"
#include "framework/ui/ZPopup.h"
#include "framework/ui/ZPopupData.h"
#include "presentation/common/popups/HorseSelectionPopup.h"

namespace engine {
class RectTransform;
}  // namespace engine

class HorseSelectionPopupRecord : public framework::ZPopupData {
public:
    explicit HorseSelectionPopupRecord(HorseSelectionPopupData data) : Data(std::move(data)) {}
    HorseSelectionPopupData Data;
};

class HorseSelectionPopupWindow : public framework::ZPopup<HorseSelectionPopupRecord> {
public:
    // Waits hidden under `parent` (the popup host's pool).
    static HorseSelectionPopupWindow* Create(engine::Transform* parent);

    HorseSelectionPopup* Detail() const { return _detail.get(); }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Close();

    engine::Ref<engine::RectTransform> _content;
    std::unique_ptr<HorseSelectionPopup> _detail;
    framework::ZEventSubscription _activeHorseUpdated;
};
