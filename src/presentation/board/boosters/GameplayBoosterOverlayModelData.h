#pragma once
// What the booster overlay host is made with: the derby being played, the player racer's booster and the
// world position of the booster button of the progress display. The bus is the one the board rules
// publish on; none takes the game scene's.
#include <memory>

#include "engine/core/Math.h"
#include "framework/core/IEventBusService.h"
#include "framework/mvc/ZModelData.h"
#include "game/rules/boosters/IGameplayBoosterData.h"
#include "game/rules/match/IGameplayDerbyData.h"

class GameplayBoosterOverlayModelData final : public framework::ZModelData {
public:
    GameplayBoosterOverlayModelData(std::shared_ptr<const IGameplayDerbyData> normalModeData,
                                    std::shared_ptr<const IGameplayBoosterData> boosterData,
                                    engine::Vec2 gameplayProgressInfoBoosterPosition,
                                    framework::IEventBusService* eventBus = nullptr)
        : NormalModeData(std::move(normalModeData)),
          BoosterData(std::move(boosterData)),
          GameplayProgressInfoBoosterPosition(gameplayProgressInfoBoosterPosition),
          EventBus(eventBus) {}

    std::shared_ptr<const IGameplayDerbyData> NormalModeData;
    std::shared_ptr<const IGameplayBoosterData> BoosterData;
    engine::Vec2 GameplayProgressInfoBoosterPosition;
    framework::IEventBusService* EventBus;
};
