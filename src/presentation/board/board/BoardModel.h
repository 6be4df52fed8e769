/*
 * Gives controller and view access to the match's data; BoardData() returns null while Data is
 * unset, but Services() dereferences it unchecked.
 */
#pragma once
// The board's model: the current match's board.
#include "framework/mvc/ZModel.h"
#include "presentation/board/board/BoardModelData.h"

class BoardModel final : public framework::ZModel<BoardModelData> {
public:
    using ZModel::ZModel;

    ::BoardData* BoardData() const { return Data ? Data->BoardData.get() : nullptr; }
    const BoardServices& Services() const { return Data->Services; }
};
