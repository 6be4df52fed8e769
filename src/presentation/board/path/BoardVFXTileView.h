#pragma once
// The effects on one tile of a dragged path: a glow while the tile is selected, a burst when it blasts,
// and a trail that drifts off the tile in the colour the tile had. Placed on the tile (its scale, no
// rotation) when shown.
#include "engine/anim/Tween.h"
#include "framework/mvc/ZView.h"
#include "presentation/board/path/BoardVFXTileModel.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace presentation {

class BoardVFXTileView final : public framework::ZView<BoardVFXTileModel, BoardVFXTileModelData> {
public:
    struct Parts {
        engine::ParticleSystem* blast = nullptr;
        engine::ParticleSystem* trail = nullptr;
        engine::ParticleSystem* trailBeam = nullptr;
        engine::ParticleSystem* selection = nullptr;
        engine::TrailRenderer* trailInsideRenderer = nullptr;
        engine::TrailRenderer* trailRenderer = nullptr;
    };
    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void PlaySelectionAnimation(bool isSelected);
    void PlayBlastAnimation(int index);
    void PlayBlastTrailAnimation(int index);
    float GetTrailRendererVFXDuration() const;
    float GetBlastVFXDuration() const;
    void RefreshTransform();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};

}  // namespace presentation
