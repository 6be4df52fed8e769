#pragma once
// The results screen's controller: it builds both pages when the game scene is built for a derby and
// takes the trophy road's picture before the derby is played; at the end it shows the trophy widget when
// the road moved, picks the page (the podium for up to three racers outside the first-launch tutorial,
// the chart otherwise), tells the tutorial and, when asked, sends the coins off.
#include <memory>

#include "framework/core/ZEvent.h"
#include "framework/mvc/ZController.h"
#include "presentation/game/results/GameEndPageController.h"
#include "presentation/game/results/GameEndView.h"

class GameEndController : public framework::ZController<GameEndModel, GameEndModelData, GameEndView> {
public:
    framework::ZEvent<void*, const GoldCoinReachedTargetEventArgs&> GoldCoinReachedTargetEvent;

    void PlayGoldCoinPathAnimations(engine::Vec3 targetPosition);

    GameEndPageController* Podium() const { return _gameEndPodiumController.get(); }
    GameEndPageController* Chart() const { return _gameEndChartController.get(); }
    // Whether the podium page is the one shown (decided as the screen shows).
    bool IsPodiumShown() const { return _podiumShown; }
    // The podium for fields of up to three racers, unless the first-launch tutorial is being played.
    static bool ShowsPodium(int racerCount, bool coreTutorialInProgress);

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnGoldCoinReachedTarget(void* sender, const GoldCoinReachedTargetEventArgs& e);

    std::unique_ptr<GameEndPageController> _gameEndPodiumController;
    std::unique_ptr<GameEndPageController> _gameEndChartController;
    bool _podiumShown = false;
};
