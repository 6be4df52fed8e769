/*
 * Shows one menu-bar item and turns its tap into a lobby page change. OnShow sets name, icon and
 * caption from the model's page, draws the state, and then subscribes to the tutorial's steps. A
 * step that points at this item lifts it with a sorting canvas of its own, and the step's end or a
 * step pointing elsewhere removes that canvas. The tap itself does not touch the item's look; that
 * changes when the controller next calls RefreshStates.
 */
#include "presentation/lobby/menubar/MenuBarItemView.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/analytics/AnalyticEventData.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/ITutorialStepProcessor.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/audio/AudioClipNames.h"

namespace {

// Both the caption and the button name come from this enum name, so renaming an enum entry changes
// what the player reads and what the tutorial looks for.
std::string PageName(LobbyMenu menu) {
    return std::string(framework::EnumCodec::Name(menu));
}

// The first-time-user event of the item's first tap during the tutorial; none for Booster and Settings.
const char* FirstTouchEventOf(LobbyMenu menu) {
    switch (menu) {
        case LobbyMenu::Store:
            return AnalyticEventName::Touch_Store;
        case LobbyMenu::Horse:
            return AnalyticEventName::Horse_Menu_Touch;
        case LobbyMenu::Home:
            return AnalyticEventName::Touch_Home;
        default:
            return nullptr;
    }
}

TutorialManager* Tutorial() {
    AppManagerContainer* managers = LobbyServices::Managers();
    return managers ? managers->Tutorial() : nullptr;
}

}  // namespace

// An empty result makes FollowStep leave at once, so items without a highlight type are never
// raised by a step.
std::optional<TutorialHighlightObjectType> MenuBarItemView::HighlightTypeOf(LobbyMenu menu) {
    switch (menu) {
        case LobbyMenu::Store:
            return TutorialHighlightObjectType::StoreMenuBarItemView;
        case LobbyMenu::Horse:
            return TutorialHighlightObjectType::HorseMenuBarItemView;
        case LobbyMenu::Home:
            return TutorialHighlightObjectType::HomeMenuBarItemView;
        default:
            return std::nullopt;
    }
}

// OnShow gives the button this name and OnClick reports the same one to the tutorial, so both must
// keep using this method.
std::string MenuBarItemView::ButtonNameOf(LobbyMenu menu) {
    return ButtonNamePrefix + PageName(menu);
}

void MenuBarItemView::SetWidgets(const Widgets& widgets) {
    _icons.assign(widgets.Icons.begin(), widgets.Icons.end());
    _button = widgets.Button;
    _caption = widgets.Caption;
    _normalContainer = widgets.NormalContainer;
    _selectedContainer = widgets.SelectedContainer;
    _lockedContainer = widgets.LockedContainer;
    _animator = widgets.Animator;
}

// RefreshStates plays animations by these hashes, so they have to be set before it first runs.
void MenuBarItemView::Awake() {
    _idleHash = engine::Animator::StringToHash("Idle");
    _selectedHash = engine::Animator::StringToHash("Selected");
}

const std::string& MenuBarItemView::Caption() const {
    // The method returns a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    return _caption ? _caption->Text() : none;
}

// A canvas already marked for destruction counts as not raised, even if the object still exists.
bool MenuBarItemView::IsRaised() const {
    return _highlightCanvas && !_highlightCanvas->IsDestroyRequested() && _highlightCanvas->overrideSorting();
}

// Switches all three containers off before turning one on, so no trace of the earlier state
// remains. Without a model they all stay off and the animator is left at idle.
void MenuBarItemView::RefreshStates() {
    for (engine::GameObject* container :
         {_normalContainer.get(), _selectedContainer.get(), _lockedContainer.get()})
        if (container)
            container->SetActive(false);
    auto play = [this](int hash) {
        // Nothing is played while the animator's object is inactive, and the request is not kept;
        // a later RefreshStates has to play it.
        if (_animator && _animator->gameObject().activeInHierarchy())
            _animator->Play(hash);
    };
    play(_idleHash);
    if (!_model)
        return;
    switch (_model->State()) {
        case MenuBarItemState::Normal:
            if (_normalContainer)
                _normalContainer->SetActive(true);
            break;
        case MenuBarItemState::Selected:
            play(_idleHash);
            if (_selectedContainer)
                _selectedContainer->SetActive(true);
            // Played last and after its container is switched on, so the selected animation is the
            // one that stands, not the idle ones requested before it.
            play(_selectedHash);
            break;
        case MenuBarItemState::Locked:
            if (_lockedContainer)
                _lockedContainer->SetActive(true);
            break;
    }
}

void MenuBarItemView::OnShow() {
    if (!_model)
        return;
    const LobbyMenu menu = _model->LobbyMenu();
    // The tutorial's overlay finds the buttons it points at by these names.
    if (TutorialHelper::IsActive() && _button)
        _button->gameObject().SetName(ButtonNameOf(menu));
    // If no icon is found the images keep the sprite they have.
    if (auto icon = engine::AssetSprites::Get(app::SpriteResourceProvider::GetMenuBarItemIcon(menu)))
        for (auto& image : _icons)
            if (image)
                image->SetSprite(icon);
    if (_caption) {
        std::string caption = PageName(menu);
        // The unsigned char parameter matters: toupper is undefined for negative values, which a
        // plain char may hold. A page named Horse gets the caption HORSE.
        std::transform(caption.begin(), caption.end(), caption.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        _caption->SetText(caption);
    }
    RefreshStates();

    if (_button)
        _button->AddOnClickListener([this] { OnClick(); });
    if (TutorialManager* tutorial = Tutorial()) {
        _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) { FollowStep(e.StepData); },
            Lifetime());
        _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) { Lower(); }, Lifetime());
        // A step that started before the bar was shown (the lobby opened on it) points at it all the same.
        ITutorialPartProcessor* part = tutorial->CurrentPartProcessor();
        ITutorialStepProcessor* step =
            part && part->IsInProgress() ? part->GetCurrentStepProcessor() : nullptr;
        // Both the part and its step must be in progress, so a finished step does not raise the
        // item again.
        if (step && step->IsInProgress())
            FollowStep(step->StepData());
    }
}

// Raises the item if the step's highlight list holds its type and lowers it otherwise. When one
// step points at Store and the next at Horse, the Store item drops and the Horse item rises on the
// same event.
void MenuBarItemView::FollowStep(const TutorialStepDataPtr& stepData) {
    const auto type = _model ? HighlightTypeOf(_model->LobbyMenu()) : std::nullopt;
    if (!type)
        return;
    // Each missing link in the chain from step to highlight gives null, which counts as not
    // highlighted and lowers the item.
    const auto& config = stepData ? stepData->ConfigData : nullptr;
    const auto& highlight = config && config->UIData ? config->UIData->HighlightData : nullptr;
    const bool highlighted =
        highlight && std::find(highlight->ObjectTypeList.begin(), highlight->ObjectTypeList.end(), *type) !=
                         highlight->ObjectTypeList.end();
    if (highlighted)
        Raise();
    else
        Lower();
}

void MenuBarItemView::OnHide() {
    if (_button)
        _button->RemoveOnClickListener();
    // Ends both tutorial subscriptions, so steps that start or finish while the item is hidden do
    // not reach it; OnShow catches up with a running one.
    _stepStarted = {};
    _stepCompleted = {};
}

void MenuBarItemView::OnClick() {
    if (!_model)
        return;
    const LobbyMenu menu = _model->LobbyMenu();
    if (TutorialHelper::IsTutorialActive()) {
        AppManagerContainer* managers = LobbyServices::Managers();
        // No record of earlier taps is kept here, so each tap during the tutorial passes the event
        // on.
        if (const char* name = FirstTouchEventOf(menu))
            if (AnalyticsManager* analytics = managers ? managers->Analytics() : nullptr)
                analytics->FTUEEvent(AnalyticEventData(name));
        // The tutorial hears of the tap before the page changes below, so its step is told while
        // the lobby is still on the old page.
        if (TutorialManager* tutorial = Tutorial())
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton, ButtonNameOf(menu), 0, 1));
    }
    // Menu-bar items have a sound of their own and no haptic.
    LobbyServices::PlaySound(app::SfxAudioClipName::LobbyMenuBarItemSwitch);
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(menu);
}

void MenuBarItemView::Raise() {
    // A canvas awaiting destruction cannot be reused, so it is treated as missing, both here and
    // when found on the object. This covers a Raise that follows closely on a Lower.
    if (!_highlightCanvas || _highlightCanvas->IsDestroyRequested()) {
        engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
        if (!canvas || canvas->IsDestroyRequested())
            canvas = gameObject().AddComponent<engine::Canvas>();
        // A nested canvas needs a raycaster of its own for its graphics to receive taps. Lower
        // leaves it in place, so a later Raise finds it and adds no second one.
        if (!gameObject().GetComponent<engine::GraphicRaycaster>())
            gameObject().AddComponent<engine::GraphicRaycaster>();
        _highlightCanvas = canvas;
    }
    // Without the override a nested canvas sorts with its parent, and the layer and order set
    // below would have no effect.
    _highlightCanvas->SetOverrideSorting(true);
    _highlightCanvas->SetSortingLayerName(HighlightSortingLayer);
    _highlightCanvas->SetSortingOrder(HighlightSortingOrder);
}

// Does nothing if the item was not raised, so it can be called on each step's end. The reference
// is cleared at once, which makes the next Raise look for a canvas afresh.
void MenuBarItemView::Lower() {
    if (!_highlightCanvas)
        return;
    engine::GameObject::Destroy(_highlightCanvas.get());
    _highlightCanvas = nullptr;
}
