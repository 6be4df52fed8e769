#include "game/rules/input/GameInputManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/rules/input/BoardTileView.h"

void GameInputManager::Init() {
    _camera = engine::Camera::main();
    engine::Input::SetMultiTouchEnabled(false);
    _blockerMask = engine::LayerMask::GetMask({"InputBlocker"});
    _tileMask = engine::LayerMask::GetMask({"BoardTile"});
    _handlers[GameInputType::Switch] = [this] { SwitchInput(); };
    // Path selection is never the active input.
    _handlers[GameInputType::PathSelection] = [] {};
}

void GameInputManager::ResetInput() {
    _selectedTileView = nullptr;
    _hits.clear();
    _touchState = TouchState::Idle;
    _initialPosition = {0, 0};
    _currentPosition = {0, 0};
}

void GameInputManager::Update() {
    if (!AllowUpdateTileSelectionInput)
        return;
    auto it = _handlers.find(_inputType);
    if (it != _handlers.end() && it->second)
        it->second();
}

void GameInputManager::Cast(engine::Vec2 screen, std::uint32_t mask) {
    // A zero mask (layer not defined) must not fall back to every layer.
    if (!_camera || mask == 0) {
        _hits.clear();
        return;
    }
    _hits = engine::Physics2D::GetRayIntersectionAll(_camera->ScreenPointToRay(screen),
                                                     engine::Physics2D::kInfinity, mask);
}

bool GameInputManager::IsOverBlocker(engine::Vec2 screen) {
    Cast(screen, _blockerMask);
    return !_hits.empty();
}

BoardTileView* GameInputManager::TileUnder(engine::Vec2 screen) {
    Cast(screen, _tileMask);
    if (_hits.empty())
        return nullptr;
    return _hits.front().collider->gameObject().GetComponent<BoardTileView>();
}

void GameInputManager::SwitchInput() {
    const bool pressed = engine::Input::GetMouseButtonDown(0);
    const bool held = engine::Input::GetMouseButton(0);
    const bool released = engine::Input::GetMouseButtonUp(0);
    const engine::Vec2 pointer = engine::Input::mousePosition();

    if (IsOverBlocker(pointer))
        return;
    if (_touchState == TouchState::Reset)
        ResetInput();
    if (released) {
        ResetInput();
        return;
    }
    if (pressed) {
        // A press starts a gesture of its own, whatever became of the last one (its release may have
        // come while tile input was off).
        ResetInput();
        _touchState = TouchState::Touching;
        _selectedTileView = TileUnder(pointer);
        if (!_selectedTileView) {
            ResetInput();
            return;
        }
        _initialPosition = pointer;
        _currentPosition = pointer;
        LeftMouseButtonClickedEvent.Raise(this, LeftMouseButtonClickedEventArgs{_selectedTileView->Data});
    } else if (_touchState != TouchState::Touching) {
        return;
    } else if (!_selectedTileView) {
        // The tile pressed is gone (the board was built again while the pointer was held).
        ResetInput();
        return;
    }
    if (held)
        _currentPosition = pointer;
    // A handler of the press may have dropped the gesture; that takes effect next frame.
    const float dx = _currentPosition.x - _initialPosition.x;
    const float dy = _currentPosition.y - _initialPosition.y;
    if (std::sqrt(dx * dx + dy * dy) < kSwipeThreshold)
        return;
    InputDirection direction;
    if (std::fabs(dx) > std::fabs(dy))
        direction = dx < 0 ? InputDirection::Left : InputDirection::Right;
    else
        direction = dy < 0 ? InputDirection::Down : InputDirection::Up;
    BoardTileData* tile = _selectedTileView ? _selectedTileView->Data : nullptr;
    LeftMouseButtonReleasedEvent.Raise(this, LeftMouseButtonReleasedEventArgs{tile, direction});
    ResetInput();
}
