#pragma once
// A place among the gameplay screen's in-race screens whose own view is not drawn yet: it is shown and
// hidden with the others, so the order and moments of the gameplay screen hold, while the game's
// stand-ins (the headless board and screens) play its part in the derby.
#include <string>

#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "presentation/common/PassiveTriple.h"

class GameplayPendingScreenModelData : public framework::ZModelData {};

class GameplayPendingScreenModel : public framework::ZModel<GameplayPendingScreenModelData> {
public:
    using ZModel::ZModel;
};

class GameplayPendingScreenView
    : public PassiveView<GameplayPendingScreenModel, GameplayPendingScreenModelData> {};

class GameplayPendingScreenController
    : public PassiveController<GameplayPendingScreenModel, GameplayPendingScreenModelData,
                               GameplayPendingScreenView> {};
