#pragma once
// The player's avatar in its frame; a tap opens the profile popup. The view redraws when another
// avatar is selected (the record it holds is changed in place by the profile manager).
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/hud/HUDItemModels.h"

namespace engine {
class Image;
}  // namespace engine
namespace framework {
class ZButton;
}  // namespace framework

class ProfileHUDItemView : public framework::ZView<ProfileHUDItemModel, ProfileHUDItemModelData> {
public:
    struct Widgets {
        engine::Image* Avatar = nullptr;
        engine::Image* Frame = nullptr;
        framework::ZButton* Button = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    framework::ZButton* Button() const { return _button.get(); }
    engine::Image* AvatarImage() const { return _avatar.get(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void RedrawImages();
    void OnClick();

    engine::Ref<engine::Image> _avatar;
    engine::Ref<engine::Image> _frame;
    engine::Ref<framework::ZButton> _button;
    framework::ZEventSubscription _avatarUpdated;
};
