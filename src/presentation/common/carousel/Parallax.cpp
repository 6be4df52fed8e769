/*
 * Places three equal pieces side by side and moves them as a strip, reusing the piece that has
 * left on one side. Setup has to come before Init, which lays the pieces out from the stored
 * settings; Move then works from their current positions.
 */
#include "presentation/common/carousel/Parallax.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/mode/session/GameplayConfig.h"

namespace {
constexpr float kToWorld = GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER;
}  // namespace

void Parallax::Setup(const Pieces& pieces, const Settings& settings) {
    _leftParallaxItem = pieces.Left;
    _midParallaxItem = pieces.Mid;
    _rightParallaxItem = pieces.Right;
    _layerOrder = settings.LayerOrder;
    _disposable = settings.Disposable;
    _affectedBySpeed = settings.AffectedBySpeed;
    _horizontalSize = settings.HorizontalSize;
    _maxMoveDistanceInAFrame = settings.MaxMoveDistanceInAFrame;
}

void Parallax::Init() {
    engine::Vec3 position = transform().localPosition();
    // Layers are spaced 10 apart in depth, so order 3 sits at z 30.
    position.z = _layerOrder * 10;
    transform().SetLocalPosition(position);
    for (engine::Transform* side : {_leftParallaxItem.get(), _rightParallaxItem.get()})
        if (side)
            side->gameObject().SetActive(!_disposable);
    const float scale = transform().localScale().x;
    // Local offsets are multiplied by the strip's own scale, so they are divided by it here: a
    // 10-unit piece at scale 2 gets a local offset of 5. A zero scale would divide by zero, so the
    // offset is then 0.
    const float w = scale != 0 ? _horizontalSize * kToWorld / scale : 0.0f;
    if (_leftParallaxItem)
        _leftParallaxItem->SetLocalPosition({-w, 0, 0});
    if (_midParallaxItem)
        _midParallaxItem->SetLocalPosition({0, 0, 0});
    if (_rightParallaxItem)
        _rightParallaxItem->SetLocalPosition({w, 0, 0});
}

void Parallax::Move(float distance) {
    if (!_leftParallaxItem || !_midParallaxItem || !_rightParallaxItem)
        return;
    // A long frame is cut to the configured maximum before the speed factor is applied.
    const float d = std::min(distance, _maxMoveDistanceInAFrame);
    for (engine::Transform* piece :
         {_leftParallaxItem.get(), _midParallaxItem.get(), _rightParallaxItem.get()})
        piece->SetLocalPosition(piece->localPosition() + engine::Vec3{-d * _affectedBySpeed, 0, 0});
    if (_midParallaxItem->localPosition().x > -0.5f * _horizontalSize * kToWorld)
        return;
    _leftParallaxItem->SetLocalPosition(_rightParallaxItem->localPosition() +
                                        engine::Vec3{_horizontalSize * kToWorld, 0, 0});
    if (_disposable)
        return;
    // Pieces A, B, C become B, C, A. The old left is held aside because the next line overwrites
    // its reference.
    engine::Ref<engine::Transform> oldLeft = _leftParallaxItem;
    _leftParallaxItem = _midParallaxItem;
    _midParallaxItem = _rightParallaxItem;
    _rightParallaxItem = oldLeft;
}
