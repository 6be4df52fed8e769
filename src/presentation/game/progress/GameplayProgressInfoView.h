#pragma once
// The in-race progress panel beside the board: the booster panel, the moves or time left, the round
// list, the placement, the elimination line and the mini race track, and the label that says the round
// is still being run by the others.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/progress/GameplayProgressInfoBoosterView.h"
#include "presentation/game/progress/GameplayProgressInfoEliminationAlertView.h"
#include "presentation/game/progress/GameplayProgressInfoModel.h"
#include "presentation/game/progress/GameplayProgressInfoMoveLimitView.h"
#include "presentation/game/progress/GameplayProgressInfoPlacementView.h"
#include "presentation/game/progress/GameplayProgressInfoRaceView.h"
#include "presentation/game/progress/GameplayProgressInfoRoundView.h"
#include "presentation/game/progress/GameplayProgressInfoTimeLimitView.h"

class GameplayProgressInfoView
    : public framework::ZView<GameplayProgressInfoModel, GameplayProgressInfoModelData> {
public:
    struct Parts {
        GameplayProgressInfoBoosterView* booster = nullptr;
        GameplayProgressInfoMoveLimitView* moveLimit = nullptr;
        GameplayProgressInfoRoundView* round = nullptr;
        GameplayProgressInfoTimeLimitView* timeLimit = nullptr;
        GameplayProgressInfoEliminationAlertView* eliminationAlert = nullptr;
        GameplayProgressInfoRaceView* race = nullptr;
        GameplayProgressInfoPlacementView* placement = nullptr;
        framework::BorderedTextUIComponent* runToTheFinish = nullptr;
        framework::BorderedTextUIComponent* infiniteMoves = nullptr;
        framework::BorderedTextUIComponent* waitingForRoundEnd = nullptr;
        engine::RectTransform* eliminationAlertSingleRoundContent = nullptr;
        engine::RectTransform* eliminationAlertContent = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& Views() const { return _parts; }

    GameplayProgressInfoBoosterView* BoosterView() const { return _parts.booster; }
    GameplayProgressInfoMoveLimitView* MoveLimitView() const { return _parts.moveLimit; }
    GameplayProgressInfoRoundView* RoundView() const { return _parts.round; }
    GameplayProgressInfoTimeLimitView* TimeLimitView() const { return _parts.timeLimit; }
    GameplayProgressInfoEliminationAlertView* EliminationAlertView() const { return _parts.eliminationAlert; }
    GameplayProgressInfoRaceView* RaceView() const { return _parts.race; }
    GameplayProgressInfoPlacementView* PlacementView() const { return _parts.placement; }

    void ShowWaitingForRoundEnd();
    void HideWaitingForRoundEnd();
    bool IsWaitingForRoundEndShown() const;
    void OnRoundStateChanged(GameplayRoundStateData* sender, const GameplayRoundStateChangedEventArgs& e);

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};
