#pragma once
// The beam of a blasting arrow tile: a glow on the tile and, on each side, a beam that stretches out
// along the arrow's line with sparks running ahead of it. Drawn for a horizontal arrow; a vertical one
// is the same effect turned a quarter turn. It carries the arrow's haptic and is gone a second after it
// shows. The beams run from the tile out to the edge of the board, the centre of the effect's parent.
#include <memory>

#include "data/config/board/BoardTileEnums.h"
#include "engine/anim/Tween.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastServices.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace presentation {

class BoardSpecialTileArrowBlastVFXUIData final : public framework::ZBehaviourData {
public:
    BoardSpecialTileArrowBlastVFXUIData(BoardTileArrowType arrowType, float delay)
        : ArrowType(arrowType), Delay(delay) {}
    BoardTileArrowType ArrowType;
    float Delay;
};

class BoardSpecialTileArrowBlastVFXUI final
    : public framework::ZBehaviour<BoardSpecialTileArrowBlastVFXUIData> {
public:
    // One side of the beam, drawn towards +x (the left side is the same turned half a turn).
    struct Side {
        engine::Transform* root = nullptr;
        engine::SpriteRenderer* stretch = nullptr;
        engine::SpriteRenderer* shortSpark = nullptr;
        engine::SpriteRenderer* middleGlow = nullptr;
        engine::SpriteRenderer* longSpark = nullptr;
    };
    void SetParts(engine::SpriteRenderer* softGlow, Side right, Side left);
    void SetServices(std::shared_ptr<const BoardSpecialTileBlastServices> services) {
        _services = std::move(services);
    }

    // The preparation step of a show, on its own.
    void Init();
    void AddEvents() {}
    void RemoveEvents() {}

    engine::SpriteRenderer* SoftGlowRenderer() const { return _softGlow; }
    const Side& RightSide() const { return _right; }
    const Side& LeftSide() const { return _left; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void Prepare();
    void PlaySide(engine::Sequence& sequence, const Side& side) const;
    // How far a side's beam runs from the tile to the board's edge, in the effect's own units.
    float Reach(const Side& side) const;
    const BoardSpecialTileBlastServices& Services() const;

    engine::SpriteRenderer* _softGlow = nullptr;
    Side _right;
    Side _left;
    std::shared_ptr<const BoardSpecialTileBlastServices> _services;
    engine::Sequence _sequence;
};

}  // namespace presentation
