#pragma once
// A derby card's controller: the card shows configuration only, so its view does all the work.
#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/home/DerbyModeItemView.h"

class DerbyModeItemController
    : public PassiveController<DerbyModeItemModel, DerbyModeItemModelData, DerbyModeItemView> {};
