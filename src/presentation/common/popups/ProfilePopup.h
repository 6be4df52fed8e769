#pragma once
// The player's profile: the chosen avatar in its frame, the name (read-only until the edit button opens
// it, while renames remain) and every avatar set with its avatars, lock and unlocking trophy count. A
// name is saved on submit only when it keeps the name rules; anything else puts the saved name back.
// Choosing an avatar saves it at once and marks it across all sets. Everything inside is made at each
// show and ended at each hide.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/save/profile/ProfileData.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/ui/ZPopup.h"
#include "framework/ui/ZPopupData.h"
#include "presentation/common/widgets/AvatarSetView.h"

namespace engine {
class Image;
class InputField;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitButton;
}
struct SelectedAvatarUpdatedEventArgs;
class ProfileManager;

// The profile popup opens with an empty record.
class ProfilePopupData : public framework::ZPopupData {};

class ProfilePopup : public framework::ZPopup<ProfilePopupData> {
public:
    static ProfilePopup* Create(engine::Transform* parent);
    ~ProfilePopup() override;

    void OnBtnCloseClicked();
    void OnBtnEditInputFieldClicked();
    void OnInputFieldSubmitted(const std::string& text);

    engine::InputField* NameField() const { return _ifPlayerName.get(); }
    presentation::KitButton* EditButton() const { return _btnEditInputField.get(); }
    presentation::KitButton* CloseButton() const { return _btnClose.get(); }
    bool IsEditShown() const;
    bool IsInfoShown() const;
    engine::Image* SelectedAvatarImage() const { return _imgSelectedAvatar.get(); }
    // The avatar the popup's picture shows.
    std::string ShownAvatarId() const { return _avatarData ? _avatarData->AvatarId : std::string(); }
    const std::vector<std::unique_ptr<AvatarSetController>>& AvatarSetControllers() const {
        return _avatarSetControllers;
    }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Build();
    void FillImages();
    void FillNameField();
    void ShowSavedName();
    void FillAvatarSets();
    void RefreshEditState();
    void SetFieldEditable(bool editable);
    void OnSelectedAvatarUpdated(ProfileManager* sender, const SelectedAvatarUpdatedEventArgs& args);

    engine::Ref<presentation::KitButton> _btnClose;
    engine::Ref<presentation::KitButton> _btnEditInputField;
    engine::Ref<engine::Image> _imgSelectedAvatar;
    engine::Ref<engine::Image> _imgSelectedAvatarFrame;
    engine::Ref<engine::InputField> _ifPlayerName;
    engine::Ref<engine::GameObject> _txtInfo;
    engine::Ref<engine::RectTransform> _cntAvatarSet;
    std::vector<std::unique_ptr<AvatarSetController>> _avatarSetControllers;
    std::shared_ptr<AvatarData> _avatarData;
    framework::ZEventSubscription _selectedAvatarUpdated;
    std::uint64_t _closeListener = 0;
    std::uint64_t _editListener = 0;
    std::uint64_t _submitListener = 0;
};
