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

// Drives a real GameInputManager through injected pointer events and stepped frames. Its press and
// swipe events are written to `log` as text, so a test compares one list to check what was raised,
// in which order and for which tile.
class BoardInput : public testing::Test {
protected:
    void SetUp() override {
        // World and pointer state are global, so both are cleared here; one test also calls SetUp
        // again for each of its cases and relies on this.
        Application::ResetWorld();
        engine::Input::Reset();
        // Box looks layers up by name, so they have to be defined before the first tile is placed.
        engine::LayerMask::Define("BoardTile");
        engine::LayerMask::Define("InputBlocker");
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform().SetPosition({0, 0, -10});
        camera = camGo->AddComponent<engine::Camera>();
        // A raw pointer into `board`, which owns the tile and outlives the world's objects within
        // a test.
        tile = board->CurrentTileDataArray.At(0, 0);
        tile->Id = "t1";
        tileObject = TileAt({0, 0}, tile);
        engine::GameObject* inputGo = engine::GameObject::Create("Input");
        input = inputGo->AddComponent<GameInputManager>();
        input->Build();
        input->Begin();
        input->Register();
        input->AllowUpdateTileSelectionInput = true;
        input->LeftMouseButtonClickedEvent.Add(
            [this](GameInputManager*, const LeftMouseButtonClickedEventArgs& e) {
                log.push_back("press " + (e.BoardTileData ? e.BoardTileData->Id : std::string("none")));
                // The reset comes from inside the press event, so the manager has to cope with its
                // state being dropped while it is still raising that event.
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
        // Boxes are one unit wide, so tiles at whole-number positions meet at their edges without
        // overlapping.
        go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        return go;
    }
    engine::GameObject* TileAt(Vec2 at, BoardTileData* data) {
        engine::GameObject* go = Box(at, "BoardTile");
        go->AddComponent<BoardTileView>()->Data = data;
        return go;
    }
    Vec2 Screen(Vec2 world) {
        engine::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Injected input is looked at when a frame runs, so each pointer change in these tests is
    // followed by one.
    void Frame() { Application::Step(1, 1.0 / 60); }
    // Press at the tile's centre, then drag by the offsets one frame each.
    void Drag(std::vector<Vec2> offsets, bool release = true) {
        Vec2 start = Screen({0, 0});
        InputInjector::PointerDown(start);
        Frame();
        Vec2 last = start;
        for (Vec2 d : offsets) {
            // Offsets are screen pixels from the press point and do not add up: {20,0}, {30,0}
            // ends 30 pixels away, not 50.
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
    engine::GameObject* tileObject = nullptr;
    bool refusePress = false;
    std::vector<std::string> log;
};

TEST_F(BoardInput, SwipesOfThirtyPixelsInFourDirections) {
    struct Case {
        Vec2 offset;
        const char* expected;
    };
    // Exactly 30 pixels is enough. (25,25) is about 35 pixels long and counts although neither
    // axis reaches 30. Equal axes go to the vertical direction, while (31,-30) goes right because
    // its horizontal part is larger.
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
    // The swipe concludes at the second offset, with the pointer still down. The moves to 90
    // pixels right and 90 up belong to the same press and must add nothing, and the state is Idle
    // without a release.
    Drag({{20, 0}, {30, 0}, {90, 0}, {0, 90}}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"press t1", "swipe t1 Right"}));
    EXPECT_EQ(input->CurrentTouchState(), TouchState::Idle);
}

TEST_F(BoardInput, PressOffEveryTileIsIgnoredUntilTheNextPress) {
    InputInjector::PointerDown(Screen({5, 5}));
    Frame();
    // Sliding onto a tile with the pointer already down is not a press, so neither this move nor
    // the next one may log anything.
    InputInjector::PointerMove(Screen({0, 0}));
    Frame();
    InputInjector::PointerMove(Screen({1, 0}));
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(BoardInput, BlockerSkipsTheFrameEntirely) {
    // The blocker covers the same spot as the tile. Not even the press is reported, and once it is
    // inactive the same drag works again.
    engine::GameObject* blocker = Box({0, 0}, "InputBlocker");
    Drag({{40, 0}});
    EXPECT_TRUE(log.empty());
    blocker->SetActive(false);
    Drag({{40, 0}});
    EXPECT_EQ(log, (std::vector<std::string>{"press t1", "swipe t1 Right"}));
}

TEST_F(BoardInput, RefusedPressDropsTheGesture) {
    refusePress = true;
    // The second move is past 30 pixels and would be a swipe if the refused press had left the
    // gesture open.
    Drag({{10, 0}, {40, 0}});
    EXPECT_EQ(log, (std::vector<std::string>{"press t1"}));
}

// A release that comes while tile input is off is never seen, and a race started in place builds its
// board again while the pointer may still be down: a later gesture must not go on from the tile pressed
// before.
TEST_F(BoardInput, AGestureLeftOpenWhileInputWasOffNeverOutlivesItsTile) {
    struct Case {
        bool released, destroyed, pressedAgain;
        std::vector<std::string> expected;
    };
    // In the last case the pointer is never lifted and its tile is gone: the long move must not
    // produce a swipe, either from the old tile or from t2 under the pointer.
    const Case cases[] = {
        {true, false, true, {"press t1", "press t2", "swipe t2 Right"}},
        {true, true, true, {"press t1", "press t2", "swipe t2 Right"}},
        {false, true, false, {"press t1"}},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once; running it again gives each case a new world
        // and manager, while `board` stays the same object.
        SetUp();
        log.clear();
        BoardTileData* second = board->CurrentTileDataArray.At(1, 0);
        second->Id = "t2";
        TileAt({2, 0}, second);
        InputInjector::PointerDown(Screen({0, 0}));
        Frame();
        // Switched off before the release, so the manager does not see the pointer go up and its
        // gesture is still open when input returns.
        input->AllowUpdateTileSelectionInput = false;
        if (c.released) {
            InputInjector::PointerUp(Screen({0, 0}));
            Frame();
        }
        if (c.destroyed) {
            engine::GameObject::Destroy(tileObject);
            Frame();
        }
        input->AllowUpdateTileSelectionInput = true;
        const Vec2 at = Screen({2, 0});
        if (c.pressedAgain) {
            InputInjector::PointerDown(at);
            Frame();
        }
        // 40 pixels is past the swipe threshold, so any gesture still open would conclude here.
        InputInjector::PointerMove({at.x + 40, at.y});
        Frame();
        EXPECT_EQ(log, c.expected) << c.released << c.destroyed << c.pressedAgain;
        EXPECT_EQ(input->CurrentTouchState(), TouchState::Idle);
        // Lifts the pointer so that the case does not end with a press still held.
        InputInjector::PointerUp({at.x + 40, at.y});
        Frame();
    }
}

TEST_F(BoardInput, NothingWhileTileInputIsOff) {
    input->AllowUpdateTileSelectionInput = false;
    Drag({{40, 0}});
    EXPECT_TRUE(log.empty());
}

}  // namespace
