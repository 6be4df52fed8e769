#pragma once
// The results screen at the end of a derby: the chart and podium pages (one shows), the trophy road's
// widget, and the five gold coins that fly from the player's reward to the heads-up display's gold,
// each arrival reported.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/game/results/GameEndChartView.h"
#include "presentation/game/results/GameEndModel.h"
#include "presentation/game/results/GameEndPathAnimationItem.h"
#include "presentation/game/results/GameEndPodiumView.h"

class GameEndView : public framework::ZView<GameEndModel, GameEndModelData> {
public:
    static constexpr int kCoinCount = 5;
    static constexpr float kCoinTargetScale = 2.4f;

    framework::ZEvent<void*, const GoldCoinReachedTargetEventArgs&> GoldCoinReachedTargetEvent;

    struct Parts {
        std::vector<engine::Canvas*> nonScaleCanvases;
        ::GameEndPodiumView* podium = nullptr;
        TrophyProgressInfoComponent* trophyProgressInfo = nullptr;
        ::GameEndChartView* chart = nullptr;
        engine::RectTransform* pathAnimationItemContainer = nullptr;
    };
    void SetParts(const Parts& parts);

    ::GameEndPodiumView* PodiumView() const { return _parts.podium; }
    ::GameEndChartView* ChartView() const { return _parts.chart; }
    TrophyProgressInfoComponent* TrophyProgressInfo() const { return _parts.trophyProgressInfo; }
    engine::RectTransform* PathAnimationItemContainer() const { return _parts.pathAnimationItemContainer; }

    void PlayGoldCoinPathAnimations(engine::Vec3 spawnPosition, engine::Vec3 targetPosition);
    void OnPlayGoldCoinPathAnimationCompleted(GameEndPathAnimationItem* item);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void PlayGoldCoinPathAnimation(int amount, float duration, float delay, engine::Vec3 spawnPosition,
                                   engine::Vec3 targetPosition);
    void SpawnCoin(int i, int amount, float duration, engine::Vec3 spawnPosition,
                   engine::Vec3 targetPosition);
    void WidgetLayer(const std::string& layer, bool overrideSorting);
    // The flying coins over the tutorial's dim while a step shows the results, as the podium is.
    void CoinsAboveTutorial(bool above);

    Parts _parts;
    std::vector<int> _templateOrders;
    int _showCount = 0;
    bool _coinsAboveTutorial = false;
    framework::ZEventSubscription _stepStarted, _stepCompleted, _partCompleted;
};
