#pragma once
// A strip of three pieces that scrolls without end: Move shifts the pieces left by the distance (at
// most a frame's worth) times the strip's speed factor, and once the middle piece has gone half a piece
// to the left, the left piece jumps to the right end and the roles turn. A disposable strip shows only
// its middle piece and never turns its roles. Sizes are in travel-distance units, placed in the
// world at the race's scale.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Parallax : public engine::Component {
public:
    struct Pieces {
        engine::Transform* Left = nullptr;
        engine::Transform* Mid = nullptr;
        engine::Transform* Right = nullptr;
    };
    struct Settings {
        float LayerOrder = 0;
        bool Disposable = false;
        float AffectedBySpeed = 1;
        float HorizontalSize = 0;
        float MaxMoveDistanceInAFrame = 0;
    };
    // Template set-up.
    void Setup(const Pieces& pieces, const Settings& settings);

    void Init();
    void SetHorizontalSize(float size) { _horizontalSize = size; }
    void Move(float distance);

    engine::Transform* LeftItem() const { return _leftParallaxItem.get(); }
    engine::Transform* MidItem() const { return _midParallaxItem.get(); }
    engine::Transform* RightItem() const { return _rightParallaxItem.get(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Transform> _leftParallaxItem;
    engine::Ref<engine::Transform> _midParallaxItem;
    engine::Ref<engine::Transform> _rightParallaxItem;
    float _layerOrder = 0;
    bool _disposable = false;
    float _affectedBySpeed = 1;
    float _horizontalSize = 0;
    float _maxMoveDistanceInAFrame = 0;
};
