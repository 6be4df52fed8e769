#pragma once
// The controller both results pages share: one standing row and one progress slider per racer of the
// derby's last round, made when the results are built; rows fill once by standing as racers finish,
// sliders follow every movement step of the race while the page shows.
#include <memory>
#include <vector>

#include "framework/core/ZEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/game/results/GameEndPageView.h"
#include "presentation/game/results/GameEndRacerItemController.h"
#include "presentation/game/results/GameEndRacerProgressInfoController.h"

class GameEndPageController
    : public framework::ZController<GameEndPageModel, GameEndPageModelData, GameEndPageView> {
public:
    // The world position of the gold icon on the player's row; none while no row shows the player.
    std::optional<engine::Vec3> GetPlayerRewardImagePosition() const;

    const std::vector<std::unique_ptr<GameEndRacerItemController>>& RacerItems() const {
        return _racerItemControllerList;
    }
    const std::vector<std::unique_ptr<GameEndRacerProgressInfoController>>& RacerProgressInfos() const {
        return _racerProgressInfoControllerList;
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void RefreshRacerItems();
    void RefreshRacerProgressInfo();
    void OnFinishedRacerListUpdated();
    void OnRacerMovementsCalculated();

    std::vector<std::unique_ptr<GameEndRacerItemController>> _racerItemControllerList;
    std::vector<std::unique_ptr<GameEndRacerProgressInfoController>> _racerProgressInfoControllerList;
    framework::ZEventSubscription _finishedListUpdated, _allFinished, _movements;
};

using GameEndChartController = GameEndPageController;
using GameEndPodiumController = GameEndPageController;
