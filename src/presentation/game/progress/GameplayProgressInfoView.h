/*
 * Gathers the inner panels, labels and slots in one record that is set as a whole and read through
 * accessors. SetParts has to come before the first show, because OnShow places the elimination
 * line from these pointers. The view subscribes to nothing itself, its event hooks being empty, so
 * OnRoundStateChanged has to be connected from outside.
 */
#pragma once
// The in-race progress panel beside the board: the booster panel, the moves or time left, the round
// list, the placement, the elimination line and the mini race track, and the label that says the round
// is still being run by the others.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/progress/GameplayProgressInfoBoosterView.h"
#include "presentation/game/progress/GameplayProgressInfoModel.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelView.h"

class GameplayProgressInfoView
    : public framework::ZView<GameplayProgressInfoModel, GameplayProgressInfoModelData> {
public:
    // Plain pointers that own nothing, so the objects must live for as long as the view uses them.
    struct Parts {
        GameplayProgressInfoBoosterView* booster = nullptr;
        GameplayProgressInfoSimplePanelView* moveLimit = nullptr;
        GameplayProgressInfoSimplePanelView* round = nullptr;
        GameplayProgressInfoSimplePanelView* timeLimit = nullptr;
        GameplayProgressInfoSimplePanelView* eliminationAlert = nullptr;
        GameplayProgressInfoSimplePanelView* race = nullptr;
        GameplayProgressInfoSimplePanelView* placement = nullptr;
        // The three labels from here on have no accessor of their own; outside code reaches them
        // through Views().
        framework::BorderedTextUIComponent* runToTheFinish = nullptr;
        framework::BorderedTextUIComponent* infiniteMoves = nullptr;
        framework::BorderedTextUIComponent* waitingForRoundEnd = nullptr;
        // One of these two slots becomes the elimination line's parent: this one when the derby
        // has fewer than two round configs, the next one otherwise.
        engine::RectTransform* eliminationAlertSingleRoundContent = nullptr;
        engine::RectTransform* eliminationAlertContent = nullptr;
    };
    // Replaces the whole record, so an entry left out of the new one becomes null.
    void SetParts(const Parts& parts);
    const Parts& Views() const { return _parts; }

    GameplayProgressInfoBoosterView* BoosterView() const { return _parts.booster; }
    GameplayProgressInfoSimplePanelView* MoveLimitView() const { return _parts.moveLimit; }
    GameplayProgressInfoSimplePanelView* RoundView() const { return _parts.round; }
    GameplayProgressInfoSimplePanelView* TimeLimitView() const { return _parts.timeLimit; }
    GameplayProgressInfoSimplePanelView* EliminationAlertView() const { return _parts.eliminationAlert; }
    GameplayProgressInfoSimplePanelView* RaceView() const { return _parts.race; }
    GameplayProgressInfoSimplePanelView* PlacementView() const { return _parts.placement; }

    void ShowWaitingForRoundEnd();
    void HideWaitingForRoundEnd();
    bool IsWaitingForRoundEndShown() const;
    // Acts on RoundState::End alone and ignores the sender; showing the label is left to the
    // caller.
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
