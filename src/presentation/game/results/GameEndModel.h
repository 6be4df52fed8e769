/*
 * Gives the results screen its access to the derby and defines what is reported when a gold coin
 * reaches its target. The model hands out the pointer kept in its data by reference, so Data must
 * be set before the accessor is called and must outlive the reference.
 */
#pragma once
// The results screen's model: the derby being played, which it only reads.
#include <memory>

#include "framework/core/ZEvent.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

struct GoldCoinReachedTargetEventArgs : framework::ZEventArgs {
    GoldCoinReachedTargetEventArgs() = default;
    GoldCoinReachedTargetEventArgs(bool isFirstCoin, bool isLastCoin)
        : IsFirstCoin(isFirstCoin), IsLastCoin(isLastCoin) {}
    bool IsFirstCoin = false;
    bool IsLastCoin = false;
};

class GameEndModelData : public framework::ZModelData {
public:
    explicit GameEndModelData(NormalModeDataPtr normalModeData) : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameEndModel : public framework::ZModel<GameEndModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
};
