/*
 * Switches the particle and trail parts of one tile on and off and colours them from the model.
 * Showing the view turns blast, trail and selection off and places it on the tile. A blast or
 * trail play switches its part on and schedules a delayed call that switches it off and returns it
 * to the local origin, ready for the next play. Those calls are tied to the view's Lifetime.
 * Missing parts are skipped, and their durations count as zero.
 */
#include "presentation/board/path/BoardVFXTileView.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/ZMono.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "services/assets/ColorProvider.h"

namespace presentation {

namespace {

using Anim = GameplayAnimationConfig;

constexpr float kTrailDrift = 0.5f;

void Switch(engine::ParticleSystem* system, bool on) {
    if (system)
        system->gameObject().SetActive(on);
}

engine::Rgba ToRgba(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Samples the gradient only at the times of its colour keys, so an alpha change between two of
// them is not carried over.
engine::ParticleGradient ToParticleGradient(const engine::Gradient& g) {
    engine::ParticleGradient out;
    for (const auto& key : g.colorKeys())
        out.keys.push_back({key.time, ToRgba(g.Evaluate(key.time))});
    return out;
}

}  // namespace

void BoardVFXTileView::OnShow() {
    Switch(_parts.blast, false);
    Switch(_parts.trail, false);
    Switch(_parts.selection, false);
    RefreshTransform();
}

// Rotation and position are set in world space, so the effect stays upright on the tile whatever
// its parent's rotation; only the scale is relative to the parent.
void BoardVFXTileView::RefreshTransform() {
    if (!_model)
        return;
    const BoardTileData& tile = _model->BoardTileData();
    transform().SetLocalScale(tile.Scale);
    transform().SetRotation(engine::Quat::Identity());
    transform().SetPosition({tile.Position.x, tile.Position.y, 0});
}

void BoardVFXTileView::PlaySelectionAnimation(bool isSelected) {
    if (!_model || !_parts.selection)
        return;
    // The colour is set again on each call, as the tile may have changed colour since the last
    // selection.
    _parts.selection->colorOverLifetime.enabled = true;
    _parts.selection->colorOverLifetime.gradient = ToParticleGradient(
        app::ColorProvider::GetBoardVFXTileSelectionGradiantColor(_model->BoardTileColorType()));
    Switch(_parts.selection, isSelected);
}

void BoardVFXTileView::PlayBlastAnimation(int /*index*/) {
    Switch(_parts.blast, true);
    Switch(_parts.selection, false);
    // The glow is already off by now, so a tile without a blast part still loses its selection.
    if (!_parts.blast)
        return;
    // The delayed call holds a Ref and asks it again when it runs, since the particle system may
    // be gone by then.
    engine::Ref<engine::ParticleSystem> blast(_parts.blast);
    framework::ZMono::Call(
        [blast] {
            if (engine::ParticleSystem* b = blast.get()) {
                b->gameObject().SetActive(false);
                b->transform().SetLocalPosition({0, 0, 0});
            }
        },
        GetBlastVFXDuration(), Lifetime());
}

void BoardVFXTileView::PlayBlastTrailAnimation(int index) {
    if (!_model || !_parts.trail)
        return;
    // The model's tile may already carry its new colour, so the beam and both trails take the
    // remembered one.
    const BoardTileColorType previous = _model->PreviousBoardTileColorType();
    if (_parts.trailBeam) {
        const engine::Color beam = [&] {
            engine::Color c;
            engine::Color::TryParseHex(app::ColorProvider::GetBoardVFXTileBlastTrailBeamColor(previous), c);
            return c;
        }();
        _parts.trailBeam->main.startColor = ToRgba(beam);
    }
    if (_parts.trailRenderer)
        _parts.trailRenderer->colorGradient =
            app::ColorProvider::GetBoardVFXTileBlastTrailGradiantColor(previous);
    if (_parts.trailInsideRenderer)
        _parts.trailInsideRenderer->colorGradient =
            app::ColorProvider::GetBoardVFXTileBlastTrailInsideGradiantColor(previous);

    Switch(_parts.trail, true);
    engine::Transform& trail = _parts.trail->transform();
    const engine::Vec2 drift{engine::Random::Range(-kTrailDrift, kTrailDrift),
                             engine::Random::Range(-kTrailDrift, kTrailDrift)};
    // Staggers the trails along the path: index 0 starts at once, index 3 after three delays.
    const float indexDelay = Anim::BOARD_TILE_BLAST_TRAIL_ANIMATION_INDEX_DELAY * static_cast<float>(index);
    engine::Tweens::LocalMove(trail, {drift.x, drift.y, 0},
                              Anim::BOARD_TILE_BLAST_TRAIL_INITIATE_ANIMATION_DURATION)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(indexDelay);
    // Adds up the stagger, the drift, the trail's own animation and the time its tail needs to
    // fade. For index 2 that is two index delays plus the three durations, so the trail is not cut
    // off early.
    const float done = Anim::BOARD_TILE_BLAST_TRAIL_INITIATE_ANIMATION_DURATION + indexDelay +
                       Anim::BOARD_TILE_BLAST_TRAIL_ANIMATION_DURATION + GetTrailRendererVFXDuration();
    std::shared_ptr<BoardVFXTileModel> model = _model;
    engine::Ref<engine::ParticleSystem> trailSystem(_parts.trail);
    framework::ZMono::Call(
        [model, trailSystem] {
            // Only now does the remembered colour catch up, with the colour the tile has at this
            // moment and not the one it had when the trail started.
            model->UpdatePreviousDefaultBoardTileSubType(model->BoardTileColorType());
            if (engine::ParticleSystem* t = trailSystem.get()) {
                t->gameObject().SetActive(false);
                t->transform().SetLocalPosition({0, 0, 0});
            }
        },
        done, Lifetime());
}

float BoardVFXTileView::GetTrailRendererVFXDuration() const {
    return _parts.trailRenderer ? _parts.trailRenderer->time : 0;
}

float BoardVFXTileView::GetBlastVFXDuration() const {
    return _parts.blast ? _parts.blast->main.startLifetime.constant() : 0;
}

}  // namespace presentation
