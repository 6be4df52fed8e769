// Board gestures from the pointer: presses, swipes of 30 pixels in four directions, the blocker layer and
// a dropped gesture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
#include "framework/data/EnumCodec.h"
#include "game/rules/boosters/BoosterTestSupport.h"
#include "game/rules/input/BoardTileView.h"
#include "game/rules/input/GameInputManager.h"

using engine::Application;
using engine::InputInjector;
using engine::Vec2;

namespace {

class BoardInput : public testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        engine::Input::Reset();
        engine::LayerMask::Define("BoardTile");
        engine::LayerMask::Define("InputBlocker");
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({0, 0, -10});
        camera = camGo->AddComponent<engine::Camera>();
        tile = board->CurrentTileDataArray.At(0, 0);
        tile->Id = "t1";
        TileAt({0, 0}, tile);
        engine::GameObject* inputGo = engine::GameObject::Create("Input");
        input = inputGo->AddComponent<GameInputManager>();
        input->Build();
        input->Begin();
        input->Register();
        input->AllowUpdateTileSelectionInput = true;
        input->LeftMouseButtonClickedEvent.Add(
            [this](GameInputManager*, const LeftMouseButtonClickedEventArgs& e) {
                log.push_back("press " + (e.BoardTileData ? e.BoardTileData->Id : std::string("none")));
                if (refusePress)
                    input->SetResetState();
            });
        input->LeftMouseButtonReleasedEvent.Add(
            [this](GameInputManager*, const LeftMouseButtonReleasedEventArgs& e) {
                log.push_back(fmt::format("swipe {} {}", e.BoardTileData ? e.BoardTileData->Id : "none",
                                          framework::EnumCodec::Name(e.InputDirection)));
            });
    }
    void TearDown() override { Application::ResetWorld(); }

    engine::GameObject* Box(Vec2 at, const char* layer) {
        engine::GameObject* go = engine::GameObject::Create(layer);
        go->transform().SetPosition({at.x, at.y, 0});
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        return go;
    }
    void TileAt(Vec2 at, BoardTileData* data) {
        Box(at, "BoardTile")->AddComponent<BoardTileView>()->Data = data;
    }
    Vec2 Screen(Vec2 world) {
        engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    void Frame() { Application::Step(1, 1.0 / 60); }
    // Press at the tile's centre, then drag by the offsets one frame each.
    void Drag(std::vector<Vec2> offsets, bool release = true) {
        Vec2 start = Screen({0, 0});
        InputInjector::PointerDown(start);
        Frame();
        Vec2 last = start;
        for (Vec2 d : offsets) {
            last = {start.x + d.x, start.y + d.y};
            InputInjector::PointerMove(last);
            Frame();
        }
        if (release) {
            InputInjector::PointerUp(last);
            Frame();
        }
    }

    engine::Camera* camera = nullptr;
    GameInputManager* input = nullptr;
    std::shared_ptr<BoardData> board = boostertest::PlainBoard(3, 3);
    BoardTileData* tile = nullptr;
    bool refusePress = false;
    std::vector<std::string> log;
};

TEST_F(BoardInput, SwipesOfThirtyPixelsInFourDirections) {
    struct Case {
        Vec2 offset;
        const char* expected;
    };
    const Case cases[] = {
        {{30, 0}, "swipe t1 Right"},   {{-30, 0}, "swipe t1 Left"}, {{0, 30}, "swipe t1 Up"},
        {{0, -30}, "swipe t1 Down"},   {{25, 25}, "swipe t1 Up"},   {{-25, -25}, "swipe t1 Down"},
        {{31, -30}, "swipe t1 Right"},
    };
    for (const Case& c : cases) {
        log.clear();
        Drag({c.offset});
        EXPECT_EQ(log, (std::vector<std::string>{"press t1", c.expected})) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(BoardInput, ShortDragIsNoSwipeAndALongOneConcludesAtOnceOnlyOnce) {
    Drag({{29, 0}});
    EXPECT_EQ(log, (std::vector<std::string>{"press t1"}));
    log.clear();
    Drag({{20, 0}, {30, 0}, {90, 0}, {0, 90}}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"press t1", "swipe t1 Right"}));
    EXPECT_EQ(input->CurrentTouchState(), TouchState::Idle);
}

TEST_F(BoardInput, PressOffEveryTileIsIgnoredUntilTheNextPress) {
    InputInjector::PointerDown(Screen({5, 5}));
    Frame();
    InputInjector::PointerMove(Screen({0, 0}));
    Frame();
    InputInjector::PointerMove(Screen({1, 0}));
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(BoardInput, BlockerSkipsTheFrameEntirely) {
    engine::GameObject* blocker = Box({0, 0}, "InputBlocker");
    Drag({{40, 0}});
    EXPECT_TRUE(log.empty());
    blocker->SetActive(false);
    Drag({{40, 0}});
    EXPECT_EQ(log, (std::vector<std::string>{"press t1", "swipe t1 Right"}));
}

TEST_F(BoardInput, RefusedPressDropsTheGesture) {
    refusePress = true;
    Drag({{10, 0}, {40, 0}});
    EXPECT_EQ(log, (std::vector<std::string>{"press t1"}));
}

TEST_F(BoardInput, NothingWhileTileInputIsOff) {
    input->AllowUpdateTileSelectionInput = false;
    Drag({{40, 0}});
    EXPECT_TRUE(log.empty());
}

}  // namespace
