#pragma once
// The ranking board page of the results, for fields of more than three racers and for the first derby
// of a new player: while a tutorial step points at the board or at the home button, those are lifted
// above the tutorial's dim, the podium horses and the fireworks with them.
#include <optional>

#include "framework/core/ZEventSubscription.h"
#include "presentation/game/results/GameEndPageView.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

class GameEndChartView : public GameEndPageView {
public:
    void OnStepStarted(const TutorialStepDataPtr& step);
    void OnStepCompleted(const TutorialStepDataPtr& step);
    void OnPartCompleted();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnBtnHomeClicked() override;

private:
    void InitTexts();
    void InitButtons();
    void ResetLayers();

    TutorialRaise _boardRaise, _tapRaise, _homeRaise;
    std::optional<float> _homeX;
    framework::ZEventSubscription _stepStarted, _stepCompleted, _partCompleted;
};
