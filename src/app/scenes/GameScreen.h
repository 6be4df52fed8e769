#pragma once
// The game screen triple as the game scene's initializer builds it: its view is the object template
// "GameView" of the group "Game". Until the race and the board exist the view shows the race's
// backdrop and a title.
#include <memory>

#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"

namespace app {

// The derby model joins it when the game mode exists.
class GameModelData : public framework::ZModelData {};

class GameModel : public framework::ZModel<GameModelData> {
public:
    using ZModel::ZModel;
};

class GameView : public framework::ZView<GameModel, GameModelData> {
public:
    static constexpr const char* TemplateName = "GameView";
    static void RegisterTemplate();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }
};

class GameController : public framework::ZController<GameModel, GameModelData, GameView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace app
