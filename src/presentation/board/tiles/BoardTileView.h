#pragma once
// One tile on the board: a pooled object that shows the tile's picture and plays everything a tile does
// on screen. The board asks for each animation with the delays of the blast timeline and waits for the
// three that end something: the fade or merge of a blast, the whirlpool of a regenerated board and a
// recolour.
//
// The object template "BoardTileView" of the game scene's group:
//   root            this view, the board input's face (the tile under the pointer) and its collider on
//                   the layer "BoardTile"; falls, merges, pops, shakes, turns and whirls
//   Content         the idle loops of special tiles squash and rock it
//   ContentDefault  the swap and selection bounces squash it
//   Tile            the picture, on the sorting layer "BoardTile" at order 50
//
// A tile's sizes are relative to the scale the board gives it (its record's Scale): a board too large
// for cells of full size shrinks its tiles, and every squash, pop and settle keeps to that size. At full
// size the numbers are exactly the ones below.
//
// The tile's state reactions (a selected bounce, and a verified tile stopping its idle play and turning
// blasted) are hooks for the rules: nothing in the rules sets those states today.
//
// Nothing of one use plays on into the next: hiding the view ends its loops, kills its tweens and stops
// its routines before it goes back to its pool.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/assets/AssetRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/core/ZEvent.h"
#include "framework/mvc/ZView.h"
#include "presentation/board/tiles/BoardTileModel.h"
#include "presentation/board/tiles/BoardTileTweenController.h"

class BoardTileView;

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace presentation {

// The board rules' input reads the tile under the pointer from its own small face component
// (::BoardTileView); this view is the presentation's, and keeps that face pointed at the tile it shows.
class BoardTileView final : public framework::ZView<BoardTileModel, BoardTileModelData> {
public:
    static constexpr const char* TemplateName = "BoardTileView";
    using Event = framework::ZEvent<engine::Component*, const framework::ZEventArgs&>;

    // Adds the template to the game scene's group (once).
    static void RegisterTemplate();
    // The template's object tree, showing `sprite` until a tile is given.
    static engine::GameObject* BuildTemplate(engine::SpritePtr sprite);

    // Where tile pictures come from: by default the game scene's group, by the tile kind's picture
    // name. A tool that draws a board outside the game names its own; none puts the default back.
    using SpriteLookup = std::function<engine::SpritePtr(const std::string& spriteName)>;
    static void SetSpriteLookup(SpriteLookup lookup);

    void SetParts(engine::Transform* content, engine::Transform* contentDefaultBoardTile,
                  engine::SpriteRenderer* tile, ::BoardTileView* inputFace);
    engine::Transform* Content() const { return _content; }
    engine::Transform* ContentDefaultBoardTile() const { return _contentDefaultBoardTile; }
    engine::SpriteRenderer* TileRenderer() const { return _srTile; }

    Event WhirlpoolAnimationCompletedEvent;
    Event BlastAnimationCompletedEvent;
    Event ColorChangeAnimationCompletedEvent;

    // The tile shown, none while hidden.
    ::BoardTileData* Data() const { return _model ? _model->BoardTileData() : nullptr; }

    // ---- Placing and falling
    void SetSpawnPositionAndScale(engine::Vec2 position, engine::Vec3 scale, bool spawnAboveBoard);
    // Waits `delay`, then falls onto the tile's place in 0.3 s + extraDuration and settles.
    engine::Routine PlayShiftAnimation(float extraDuration, float delay, engine::Ease shiftDownEase);

    // ---- Blasting
    void PlayMatchAnimation(float delay);
    void PlayThunderShakeAnimation(float delay);
    void PlayBlastAnimation(float delay);
    void PlayMergeAnimation(float delay, engine::Vec2 mergePosition);
    void PlayConvertToSpecialTileAnimation(float delay);
    void PlayWhirlpoolAnimation();
    engine::Routine PlayColorChangeAnimation(float delay);
    void PlayBoosterStormBlastPreAnimation();
    void PlayBoosterDiceKingBlastPreAnimation();

    // ---- Swaps and bounces (the tile's tween controller builds them)
    void PlaySequenceAnimation(engine::Vec2 targetPosition, SequenceType sequenceType, float delay,
                               bool isSelected, SwitchAnimationType switchAnimationType);

    void SetSortingLayer(const std::string& sortingLayer);
    void ResetSortingLayer();

    // The tile record's state changed (subscribed by the controller while the tile is shown).
    void OnStateChanged(::BoardTileData* sender, const framework::ZEventArgs& args);

    // The idle loops of a special tile, or none.
    const engine::Sequence& IdleBounceSequence() const { return _idleBounceSequence; }
    const engine::Sequence& IdleRotationSequence() const { return _idleRotationSequence; }

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitScale();
    void InitRotation();
    void InitImage();
    void InitSpecialTilesSequences();
    void RefreshState();
    // Brings both loops to their end and stops them.
    void CompleteIdleSequences();
    void StopIdleBounceSequence(bool complete);
    void StopIdleRotationSequence(bool complete);
    // The shake of a thunder's bolt (and of the dice king's roll): 14 random squashes and turns.
    void PlayShakeAnimation(float start, float duration);
    void CompleteRootTweens();
    engine::Vec3 StoredScale() const;
    float StoredUniformScale() const { return StoredScale().x; }
    void SetImageAlpha(float alpha);

    engine::Transform* _content = nullptr;
    engine::Transform* _contentDefaultBoardTile = nullptr;
    engine::SpriteRenderer* _srTile = nullptr;
    ::BoardTileView* _inputFace = nullptr;
    std::unique_ptr<BoardTileTweenController> _tweenController;
    engine::Sequence _idleBounceSequence;
    engine::Sequence _idleRotationSequence;
    // A fade or merge already under way: a second blast request for the same tile (a tile two groups
    // blast) leaves it to finish, so the board hears of the tile once.
    engine::TweenHandle _blastSequence;
};

}  // namespace presentation
