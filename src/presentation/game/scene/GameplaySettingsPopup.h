#pragma once
// The race's settings popup, opened from the gameplay screen's settings button while the race goes on
// behind it: music, sound effects and vibration switches (each with a mark that shows while it is off)
// and a way out of the derby behind a confirmation. Every showing starts on the switches; leaving from
// the confirmation hands the derby to the game mode, which counts it lost and goes back to the lobby.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ui/ZPopup.h"
#include "presentation/common/settings/SoundSettings.h"
#include "presentation/game/scene/GameplayView.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
namespace presentation {
class KitButton;
}

class GameplaySettingsPopup : public framework::ZPopup<GameplaySettingsPopupData> {
public:
    // Made hidden under parent (a popup host's pool), named for the popup manager.
    static GameplaySettingsPopup* Create(engine::Transform* parent);

    void OnBtnMusicClicked();
    void OnBtnSfxClicked();
    void OnBtnHapticClicked();
    void OnBtnLeaveGameClicked();
    void OnBtnLeaveClicked();
    void OnBtnStayClicked();
    void OnBtnHideClicked();

    bool IsSettingsFaceShown() const;
    bool IsConfirmationFaceShown() const;
    bool IsOffMarkerShown(presentation::SoundSetting setting) const;
    engine::Button* SwitchButton(presentation::SoundSetting setting) const;
    presentation::KitButton* LeaveGameButton() const { return _btnLeaveGame.get(); }
    presentation::KitButton* LeaveButton() const { return _btnLeave.get(); }
    presentation::KitButton* StayButton() const { return _btnStay.get(); }
    presentation::KitButton* HideButton() const { return _btnHide.get(); }

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    struct Switch {
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::GameObject> OffMarker;
        std::uint64_t Listener = 0;
    };

    void Build();
    void Init();
    Switch& SwitchOf(presentation::SoundSetting setting);
    const Switch& SwitchOf(presentation::SoundSetting setting) const;
    void RefreshMarker(presentation::SoundSetting setting);
    void Toggle(presentation::SoundSetting setting);
    void Feedback();
    void HideSelf();

    Switch _music, _sfx, _haptic;
    engine::Ref<presentation::KitButton> _btnLeaveGame;
    engine::Ref<presentation::KitButton> _btnLeave;
    engine::Ref<presentation::KitButton> _btnStay;
    engine::Ref<presentation::KitButton> _btnHide;
    engine::Ref<engine::GameObject> _settingsContainer;
    engine::Ref<engine::GameObject> _confirmationContainer;
    std::uint64_t _leaveGameListener = 0;
    std::uint64_t _leaveListener = 0;
    std::uint64_t _stayListener = 0;
    std::uint64_t _hideListener = 0;
};
