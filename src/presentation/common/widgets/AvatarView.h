#pragma once
// One avatar of an avatar set in the profile popup: its picture in its frame, a mark while it is the
// chosen one, and a tap that chooses it (through the profile manager, which saves the choice and tells
// every set, so exactly one avatar is marked across all of them).
#include <memory>

#include "data/save/profile/ProfileData.h"
#include "engine/core/Object.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

class AvatarModelData : public framework::ZModelData {
public:
    explicit AvatarModelData(std::shared_ptr<::AvatarData> avatarData) : AvatarData(std::move(avatarData)) {}
    // Made for this avatar; not the saved selection.
    std::shared_ptr<::AvatarData> AvatarData;
};

class AvatarModel : public framework::ZModel<AvatarModelData> {
public:
    using ZModel::ZModel;
    bool IsSelected = false;
};

class AvatarView : public framework::ZView<AvatarModel, AvatarModelData> {
public:
    static constexpr float Size = 170;

    // The avatar's object tree (the template "AvatarView"), made without a parent.
    static AvatarView* Build();

    void RefreshSelection();
    bool IsSelectedShown() const;
    engine::Button* SelectButton() const { return _btnSelect.get(); }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnBtnSelectClicked();

    engine::Ref<engine::Image> _imgAvatar;
    engine::Ref<engine::Image> _imgAvatarFrame;
    engine::Ref<engine::Button> _btnSelect;
    engine::Ref<engine::GameObject> _goSelected;
    engine::Ref<engine::GameObject> _goNotSelected;
    std::uint64_t _selectListener = 0;
};

class AvatarController : public framework::ZController<AvatarModel, AvatarModelData, AvatarView> {
public:
    const std::string& AvatarId() const;
    void SetSelectedState(bool selected);

protected:
    void OnInit() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
