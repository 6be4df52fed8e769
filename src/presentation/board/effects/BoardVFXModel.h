#pragma once
// The board effects' model: the current match's board and the player's booster configuration.
#include "framework/mvc/ZModel.h"
#include "presentation/board/effects/BoardVFXModelData.h"

class BoardVFXModel final : public framework::ZModel<BoardVFXModelData> {
public:
    using ZModel::ZModel;

    ::BoardData* BoardData() const { return Data ? Data->BoardData.get() : nullptr; }
    const ::BoosterConfigData* BoosterConfigData() const {
        return Data ? Data->BoosterConfigData.get() : nullptr;
    }
    const BoardVFXServices& Services() const { return Data->Services; }
};
