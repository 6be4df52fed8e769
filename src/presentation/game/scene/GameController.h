#pragma once
// The game scene's root screen, built once per derby from the derby's model: it owns the background
// (tinted with the derby theme's colour), the game container (gameplay and results screens), the
// heads-up display, the settings layer and the popup host. Showing it tells the tutorial the derby
// started and, past the first-launch tutorial, starts matchmaking; at the end of the derby it brings
// the heads-up display in for the rewards.
#include <memory>

#include "engine/core/Object.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"
#include "game/mode/session/NormalModeData.h"
#include "presentation/common/popups/PopupContainerController.h"
#include "presentation/common/settings/SettingsContainerController.h"
#include "presentation/common/tutorial/TutorialContainer.h"
#include "presentation/game/results/GameHUDContainerController.h"
#include "presentation/game/scene/GameContainerController.h"
#include "presentation/lobby/BackgroundContainerController.h"

#include "presentation/common/tooltips/InfoToolTipContainer.h"

class GameModelData : public framework::ZModelData {
public:
    GameModelData() = default;
    explicit GameModelData(NormalModeDataPtr normalModeData) : NormalModeData(std::move(normalModeData)) {}
    NormalModeDataPtr NormalModeData;
};

class GameModel : public framework::ZModel<GameModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
    std::shared_ptr<::GameStateData> StateData() const {
        return Data->NormalModeData ? Data->NormalModeData->StateData : nullptr;
    }
};

class GameView : public framework::ZView<GameModel, GameModelData> {
public:
    static constexpr const char* TemplateName = "GameView";

    struct Parts {
        BackgroundContainerView* backgroundContainer = nullptr;
        GameContainerView* gameContainer = nullptr;
        GameHUDContainerView* hudContainer = nullptr;
        SettingsContainerView* settingsContainer = nullptr;
        PopupContainerView* popupContainer = nullptr;
        // The board's tile and effect pools (GamePoolContainer).
        engine::Component* pools = nullptr;
        TutorialContainer* tutorialContainer = nullptr;
        InfoToolTipContainer* infoToolTipContainer = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Views() const { return _parts; }

    // The tutorial overlay and the tool tips of the scene start with the view.
    // The tutorial's layer, then the tool-tip layer.
    void Init();

protected:
    void OnShow() override { Init(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

class GameController : public framework::ZController<GameModel, GameModelData, GameView> {
public:
    BackgroundContainerController* Background() const { return _backgroundContainerController.get(); }
    GameContainerController* GameContainer() const { return _gameContainerController.get(); }
    PopupContainerController* PopupContainer() const { return _popupContainerController.get(); }
    SettingsContainerController* SettingsContainer() const { return _settingsContainerController.get(); }
    GameHUDContainerController* HUDContainer() const { return _hudContainerController.get(); }
    bool IsHUDVisible() const;

    void PlayGoldCoinPathAnimations();
    void PlayTrophyHudHudItemAnimation();
    void PlayGoldCoinHudRefreshAnimation();
    void PlayGoldCoinHudItemShakeAnimation();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnGameEndRequested(GameContainerController* sender, const framework::ZEventArgs& args);
    void OnGoldCoinReachedTarget(void* sender, const GoldCoinReachedTargetEventArgs& args);

    std::unique_ptr<BackgroundContainerController> _backgroundContainerController;
    std::unique_ptr<GameContainerController> _gameContainerController;
    std::unique_ptr<GameHUDContainerController> _hudContainerController;
    std::unique_ptr<SettingsContainerController> _settingsContainerController;
    std::unique_ptr<PopupContainerController> _popupContainerController;
};
