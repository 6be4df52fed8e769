#pragma once
// The game screen triple as the game scene's initializer builds it: its view is the object template
// "GameView" of the group "Game". Until the race and the board exist the view shows the race's
// backdrop and a title.
#include <memory>

#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"
#include "game/mode/session/NormalModeData.h"

namespace app {

// The derby the screen shows; none when the game scene has no game mode.
class GameModelData : public framework::ZModelData {
public:
    GameModelData() = default;
    explicit GameModelData(NormalModeDataPtr normalModeData) : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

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
    // Tells the tutorial the derby started and, past the core tutorial, opens the matchmaking.
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace app
