/*
 * Hands out the square's cell, place, size and shade by reading through Data on each call, so Data
 * must be set before an accessor is used.
 */
#pragma once
// What a background square shows, read from its data.
#include <memory>

#include "framework/mvc/ZModel.h"
#include "presentation/board/background/BoardTileBackgroundModelData.h"

class BoardTileBackgroundModel final : public framework::ZModel<BoardTileBackgroundModelData> {
public:
    using ZModel::ZModel;

    const BoardTileIndexData& IndexData() const { return Data->IndexData; }
    engine::Vec2 Position() const { return Data->Position; }
    engine::Vec3 Scale() const { return Data->Scale; }
    bool IsDark() const { return Data->IsDark; }
};
