#pragma once
// A place among the gameplay screen's in-race screens whose own view is not drawn yet: it is shown and
// hidden with the others, so the order and moments of the gameplay screen hold, while the game's
// stand-ins (the headless board and screens) play its part in the derby.
#include <string>

#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"

class GameplayPendingScreenModelData : public framework::ZModelData {};

class GameplayPendingScreenModel : public framework::ZModel<GameplayPendingScreenModelData> {
public:
    using ZModel::ZModel;
};

class GameplayPendingScreenView
    : public framework::ZView<GameplayPendingScreenModel, GameplayPendingScreenModelData> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }
};

class GameplayPendingScreenController
    : public framework::ZController<GameplayPendingScreenModel, GameplayPendingScreenModelData,
                                    GameplayPendingScreenView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
