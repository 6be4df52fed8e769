#pragma once
// Turns the pointer (the mouse or a single touch) into board gestures: a press on a tile, and a swipe
// from it in one of four directions once the pointer has moved far enough. It knows nothing of the rules;
// the player processor passes its events on and switches tile input on and off.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Physics2D.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManagerBehaviour.h"
#include "game/rules/board/BoardTileData.h"
#include "game/rules/match/InputDirection.h"

class BoardTileView;
namespace engine {
class Camera;
}

enum class GameInputType { Switch = 0, PathSelection = 1 };
enum class TouchState { Idle = 0, Touching = 1, Reset = 2 };

class GameInputManager;

struct LeftMouseButtonClickedEventArgs {
    ::BoardTileData* BoardTileData = nullptr;
};
struct LeftMouseButtonReleasedEventArgs {
    ::BoardTileData* BoardTileData = nullptr;
    ::InputDirection InputDirection = ::InputDirection::Up;
};
struct LeftMouseButtonDownEventArgs {
    ::BoardTileData* BoardTileData = nullptr;
    ::InputDirection InputDirection = ::InputDirection::Up;
};

class GameInputManager final : public framework::ZManagerBehaviour {
public:
    static constexpr float kSwipeThreshold = 30.0f;

    bool AllowUpdateTileSelectionInput = false;

    framework::ZEvent<GameInputManager*, const LeftMouseButtonClickedEventArgs&> LeftMouseButtonClickedEvent;
    framework::ZEvent<GameInputManager*, const LeftMouseButtonReleasedEventArgs&>
        LeftMouseButtonReleasedEvent;
    // The switch input never raises it.
    framework::ZEvent<GameInputManager*, const LeftMouseButtonDownEventArgs&> LeftMouseButtonDownEvent;

    void Init();
    // The next frame drops the current gesture.
    void SetResetState() { _touchState = TouchState::Reset; }
    void ResetInput();
    TouchState CurrentTouchState() const { return _touchState; }

    void Update() override;

protected:
    void OnBuild() override {}
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void SwitchInput();
    bool IsOverBlocker(engine::Vec2 screen);
    BoardTileView* TileUnder(engine::Vec2 screen);
    void Cast(engine::Vec2 screen, std::uint32_t mask);

    engine::Camera* _camera = nullptr;
    TouchState _touchState = TouchState::Idle;
    GameInputType _inputType = GameInputType::Switch;
    std::map<GameInputType, std::function<void()>> _handlers;
    std::uint32_t _blockerMask = 0;
    std::uint32_t _tileMask = 0;
    std::vector<engine::RaycastHit2D> _hits;
    engine::Vec2 _initialPosition{0, 0};
    engine::Vec2 _currentPosition{0, 0};
    // The tile pressed; null once its view is destroyed.
    engine::Ref<BoardTileView> _selectedTileView;
};
