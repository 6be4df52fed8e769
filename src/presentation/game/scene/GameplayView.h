#pragma once
// The gameplay screen's view: the in-race screens' views, the praise title and the settings button.
// Showing it puts its overlay canvases on the gameplay overlay layer and the settings button at the
// left safe edge; the button is hidden in the first-launch tutorial derby.
#include <vector>
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/ZPopupData.h"
#include "presentation/game/scene/GameplayModel.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
}  // namespace engine

class GameplayMatchmakingView;
class GameplayPendingScreenView;
class GameplayRaceScreenView;
class GameplayHandView;
class GameplayTryAgainOverlayView;
class GameplayRaceFinishedOverlayView;
class GameplaySXTVOverlayView;
class GameplaySyncingOverlayView;
class GameplayBlastTitleAnimationView;
class GameplayProgressInfoView;
class GameplayResultOverlayView;
class GameplayRoundInfoOverlayView;
class MatchView;

// The game scene's settings popup opens with an empty record.
class GameplaySettingsPopupData : public framework::ZPopupData {};

class GameplayView : public framework::ZView<GameplayModel, GameplayModelData> {
public:
    static constexpr const char* SettingsPopupName = "GameplaySettingsPopup";

    struct Parts {
        std::vector<engine::Canvas*> nonScaleCanvases;
        GameplayMatchmakingView* matchmaking = nullptr;
        GameplayProgressInfoView* progressInfo = nullptr;
        GameplayRaceScreenView* race = nullptr;
        MatchView* match = nullptr;
        GameplayResultOverlayView* resultOverlay = nullptr;
        GameplayHandView* hand = nullptr;
        GameplayPendingScreenView* boosterOverlay = nullptr;
        GameplayRoundInfoOverlayView* roundInfoOverlay = nullptr;
        GameplayTryAgainOverlayView* tryAgainOverlay = nullptr;
        GameplayRaceFinishedOverlayView* raceFinishedOverlay = nullptr;
        GameplaySXTVOverlayView* sxtvOverlay = nullptr;
        GameplaySyncingOverlayView* syncingOverlay = nullptr;
        GameplayBlastTitleAnimationView* blastTitle = nullptr;
        engine::Button* settingsButton = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& Views() const { return _parts; }

    void Init();
    bool IsSettingsButtonVisible() const;

protected:
    void OnShow() override { Init(); }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnSettingsButtonClicked();

    Parts _parts;
    engine::Ref<engine::Button> _settingsButton;
    engine::UIEvent<>::Id _settingsListener = 0;
    std::vector<int> _templateOrders;
};
