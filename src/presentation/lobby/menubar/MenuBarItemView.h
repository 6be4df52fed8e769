#pragma once
// One captioned item of the lobby's menu bar. It shows its page's icon and name, its state's look,
// reports taps to the tutorial while a tutorial part runs, and rises above the tutorial's dim while
// the current step highlights it, so the pointed-at button is lit and takes the tap.
#include <optional>
#include <string>
#include <vector>

#include "data/config/tutorial/TutorialUIData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/menubar/MenuBarItemModel.h"

namespace engine {
class Animator;
class Canvas;
class GameObject;
class Image;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework

class MenuBarItemView : public framework::ZView<MenuBarItemModel, MenuBarItemModelData> {
public:
    static constexpr const char* ButtonNamePrefix = "Btn_Menu_Bar_";
    static constexpr const char* HighlightSortingLayer = "Tutorial";
    static constexpr int HighlightSortingOrder = 100;

    struct Widgets {
        std::vector<engine::Image*> Icons;
        framework::ZButton* Button = nullptr;
        framework::BorderedTextUIComponent* Caption = nullptr;
        engine::GameObject* NormalContainer = nullptr;
        engine::GameObject* SelectedContainer = nullptr;
        engine::GameObject* LockedContainer = nullptr;
        engine::Animator* Animator = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // Hides the three looks, then shows the one of the model's state.
    void RefreshStates();

    // The highlight each item answers to: its own page's item type; none for Booster and Settings.
    static std::optional<TutorialHighlightObjectType> HighlightTypeOf(LobbyMenu menu);
    // The button name the tutorial finds the item by.
    static std::string ButtonNameOf(LobbyMenu menu);
    // Raised above the tutorial's dim.
    bool IsRaised() const;

    framework::ZButton* Button() const { return _button.get(); }
    const std::string& Caption() const;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void OnClick();
    // Raised while the step highlights this item's type, lowered otherwise.
    void FollowStep(const TutorialStepDataPtr& stepData);
    void Raise();
    void Lower();

    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<framework::ZButton> _button;
    engine::Ref<framework::BorderedTextUIComponent> _caption;
    engine::Ref<engine::GameObject> _normalContainer;
    engine::Ref<engine::GameObject> _selectedContainer;
    engine::Ref<engine::GameObject> _lockedContainer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Canvas> _highlightCanvas;
    int _idleHash = 0;
    int _selectedHash = 0;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
};
