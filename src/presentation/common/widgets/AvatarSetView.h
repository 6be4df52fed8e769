#pragma once
// One avatar set of the profile popup: its avatars in a row, the lock cover while the set is locked,
// and how many trophies unlock it (for every set a trophy level gives, unlocked or not). Its avatars are
// made when the set's controller starts and ended with it; while shown the set follows the profile's
// chosen avatar and marks exactly that one.
#include <memory>
#include <string>
#include <vector>

#include "data/config/economy/ProfileConfigData.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"
#include "presentation/common/widgets/AvatarView.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
struct SelectedAvatarUpdatedEventArgs;
class ProfileManager;

class AvatarSetModelData : public framework::ZModelData {
public:
    explicit AvatarSetModelData(std::shared_ptr<const ::AvatarSetConfigData> avatarSetConfigData)
        : AvatarSetConfigData(std::move(avatarSetConfigData)) {}
    std::shared_ptr<const ::AvatarSetConfigData> AvatarSetConfigData;
};

class AvatarSetModel : public framework::ZModel<AvatarSetModelData> {
public:
    using ZModel::ZModel;
};

class AvatarSetView : public framework::ZView<AvatarSetModel, AvatarSetModelData> {
public:
    static constexpr float Width = 860;
    static constexpr float Height = 250;

    // The set's object tree (the template "AvatarSetView") under parent.
    static AvatarSetView* Build(engine::Transform* parent);

    engine::Transform* CntAvatarParent() const;
    bool IsLockedShown() const;
    bool IsRequirementShown() const;
    std::string RequirementText() const;

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::RectTransform> _cntAvatarParent;
    engine::Ref<engine::GameObject> _goLockedState;
    engine::Ref<framework::BorderedTextUIComponent> _txtRequirements;
};

class AvatarSetController : public framework::ZController<AvatarSetModel, AvatarSetModelData, AvatarSetView> {
public:
    ~AvatarSetController() override;
    const std::vector<std::unique_ptr<AvatarController>>& AvatarControllers() const {
        return _avatarControllers;
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnSelectedAvatarUpdated(ProfileManager* sender, const SelectedAvatarUpdatedEventArgs& args);

    std::vector<std::unique_ptr<AvatarController>> _avatarControllers;
    framework::ZEventSubscription _selectedAvatarUpdated;
};
