/*
 * Prepares the gameplay overlay each time it is shown and turns a tap on the settings button into
 * a popup. SetParts has to come before Init, which walks the canvases and their recorded orders by
 * the same index. Since every order is worked out from the recorded one, showing the view again
 * gives the same result.
 */
#include "presentation/game/scene/GameplayView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "managers/popup/PopupManager.h"
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/screen/UIHelper.h"

namespace {
constexpr const char* kOverlayLayer = "GameplayOverlay";
constexpr int kOverlayOrderRaise = 100;
}  // namespace

void GameplayView::SetParts(const Parts& parts) {
    _parts = parts;
    _settingsButton = parts.settingsButton;
    // The orders the template gave, so a second showing raises them from there again.
    _templateOrders.clear();
    // A null canvas still records an order of 0. Skipping it would shift the later entries, and
    // Init would then raise the wrong canvases.
    for (engine::Canvas* canvas : _parts.nonScaleCanvases)
        _templateOrders.push_back(canvas ? canvas->sortingOrder() : 0);
}

void GameplayView::Init() {
    for (std::size_t i = 0; i < _parts.nonScaleCanvases.size(); ++i) {
        engine::Canvas* canvas = _parts.nonScaleCanvases[i];
        if (!canvas)
            continue;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(kOverlayLayer);
        // The raise is added to the recorded order, not the current one: a template order of 5
        // becomes 105 on the first show and stays 105 on the next, where adding to the current
        // order would give 205.
        canvas->SetSortingOrder(_templateOrders[i] + kOverlayOrderRaise);
    }
    if (engine::Button* button = _settingsButton.get()) {
        // The first-launch derby has no way out.
        button->gameObject().SetActive(GameSceneContext::Current().IsCoreTutorialComplete());
        // Only x follows the safe area; y is set to 0 whatever the template had.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform()))
            rect->SetAnchoredPosition({app::UIHelper::GetLeftSafeOffset(), 0});
    }
    if (_parts.blastTitle)
        _parts.blastTitle->Reset();
}

bool GameplayView::IsSettingsButtonVisible() const {
    return _settingsButton && _settingsButton->gameObject().activeSelf();
}

void GameplayView::OnAddEvents() {
    // Drops a listener left from an earlier call, so that one tap cannot open the popup twice.
    OnRemoveEvents();
    if (engine::Button* button = _settingsButton.get())
        _settingsListener = button->onClick.AddListener([this] { OnSettingsButtonClicked(); });
}

void GameplayView::OnRemoveEvents() {
    if (engine::Button* button = _settingsButton.get(); button && _settingsListener)
        button->onClick.RemoveListener(_settingsListener);
    // An id of 0 means no listener is attached. It is cleared even when the button is gone, so a
    // repeated call does nothing.
    _settingsListener = 0;
}

void GameplayView::OnSettingsButtonClicked() {
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlayHaptic(app::HapticPreset::SoftImpact);
    context.PlaySound("CommonButton_SFXAudioData");
    // Without a popup manager the tap still gives its haptic and sound, but opens nothing.
    if (PopupManager* popups = context.Popup())
        popups->Show(PopupManager::CreatePopupConfigData(SettingsPopupName, framework::PopupType::Default,
                                                         std::make_shared<GameplaySettingsPopupData>(),
                                                         false));
}
