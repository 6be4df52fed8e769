#pragma once
// A derby on the real set-up, rounds, race and board rules, with the application around it faked and the
// headless views standing in for the game scene: frames step the engine's delayed calls, the timers and
// heartbeat, the stand-in views and the manager's frame step, in that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../GameplayModeTestSupport.h"
#include "../ManagerTestSupport.h"
#include "../ModeTestSupport.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/economy/MatchConfigData.h"
#include "data/config/economy/OpponentNameConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/presenter/HeadlessBoardPlayer.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"
#include "game/rules/board/BoardTileConfigDataSet.h"

namespace presentertest {

class PresenterWorld : public modetest::DerbyWorld {
protected:
    void TearDown() override {
        presenter.reset();
        DerbyWorld::TearDown();
    }

    // The stand-in views pick the new manager up on the next frame.
    void Derby(std::vector<RoundConfigDataPtr> rounds) {
        DerbyWorld::Derby(std::move(rounds));
        if (!presenter)
            presenter = std::make_unique<HeadlessDerbyPresenter>([this] { return manager.get(); }, env.bus,
                                                                 boardRandom,
                                                                 [this] { return env.coreTutorialComplete; });
    }

    void Frame() override {
        engine::Application::Step(1, kDelta);
        env.Step(kDelta, kDelta);
        presenter->Update(kDelta);
        StepManager();
        if (autoPlay)
            HeadlessBoardPlayer::SwipeFirstMatch(*manager);
        now += kDelta;
    }
    engine::RandomSource boardRandom{5};
    std::unique_ptr<HeadlessDerbyPresenter> presenter;
    bool autoPlay = false;
    double now = 0;
};

}  // namespace presentertest
