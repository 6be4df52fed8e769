#pragma once
// The settings page over the lobby: four switches (music, sound effects, vibration and the guide hand
// of the race), the support mail, the privacy policy, a progress button and the close button; a tap
// outside the panel closes it too. Every switch is stored at once in the preferences (1 on, 0 off, on
// when never stored); closing goes back to the page that was open before.
#include <string>

#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/settings/SettingsModel.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
}  // namespace engine
namespace framework {
class ZButton;
}  // namespace framework

class SettingsView : public framework::ZView<SettingsModel, SettingsModelData> {
public:
    static constexpr const char* MusicSettingsName = "Music";
    static constexpr const char* SfxSettingsName = "SFX";
    static constexpr const char* OpeningAnimation = "SettingsMenuOpeningAnimation";
    static constexpr const char* ClosingAnimation = "SettingsMenuClosingAnimation";
    static const int OpeningAnimationHash;
    static const int ClosingAnimationHash;

    enum class Setting { Haptic, Sfx, Music, GuideHand };

    struct Switch {
        framework::ZButton* Button = nullptr;
        engine::GameObject* Off = nullptr;
        engine::GameObject* On = nullptr;
    };
    struct Widgets {
        Switch Haptic, Sfx, Music, GuideHand;
        framework::ZButton* Progress = nullptr;
        framework::ZButton* Support = nullptr;
        framework::ZButton* Privacy = nullptr;
        framework::ZButton* Close = nullptr;
        // Covers the screen outside the panel.
        engine::Button* OutsideClose = nullptr;
        engine::Animator* Animator = nullptr;
        engine::RectTransform* TopContainer = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // Builds the page under `parent` (the template's builder).
    static SettingsView* Build(engine::Transform* parent);

    // What is stored now.
    static bool IsOn(Setting setting);
    // Whether the switch shows its "on" look.
    bool ShowsOn(Setting setting) const;

    const Switch& SwitchOf(Setting setting) const;
    framework::ZButton* ProgressButton() const { return _progress.get(); }
    framework::ZButton* SupportButton() const { return _support.get(); }
    framework::ZButton* PrivacyButton() const { return _privacy.get(); }
    framework::ZButton* CloseButton() const { return _close.get(); }
    engine::Button* OutsideCloseButton() const { return _outsideClose.get(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    struct SwitchRefs {
        engine::Ref<framework::ZButton> Button;
        engine::Ref<engine::GameObject> Off;
        engine::Ref<engine::GameObject> On;
    };
    SwitchRefs& RefsOf(Setting setting);
    void RefreshSwitch(Setting setting);
    void Toggle(Setting setting);
    void OnProgressClicked();
    void OnSupportClicked();
    void OnPrivacyClicked();
    void OnCloseClicked();
    static void Feedback();

    SwitchRefs _haptic, _sfx, _music, _guideHand;
    engine::Ref<framework::ZButton> _progress, _support, _privacy, _close;
    engine::Ref<engine::Button> _outsideClose;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RectTransform> _topContainer;
    mutable Switch _switchView;
};
