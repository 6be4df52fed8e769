/*
 * Grows a storm at the centre of a blast and sends pictures of the blasted tiles flying into it,
 * while the board resolves underneath. Showing the overlay finds the blast in the booster's effect
 * and creates one flying view per blasted tile, then the storm itself. Playing starts those views
 * and builds a short sequence that only scales the storm and raises the callbacks; the tiles fly
 * by the times they were given at creation. A null storm pointer tells the play that there is
 * nothing to show.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayStormUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/BoardLayout.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;

// Part of the storm's growth after which the tiles start flying, and after which the board may resolve.
constexpr float kTileStartShare = 0.15f;
constexpr float kInitiatedShare = 0.2f;
constexpr float kTileFlightShare = 0.4f;

// The tile's size on screen: its scale on the board, inside the board's area.
engine::Vec3 ScreenScale(const BoardTileData& tile) {
    // A tile with a zero or negative scale on either axis counts as unscaled and gets the board
    // area's scale on both; otherwise its picture would be invisible or mirrored. A scale of 0.5
    // gives half the board area's scale.
    const float k = BoardLayout::kBoardAreaScale;
    if (tile.Scale.x <= 0 || tile.Scale.y <= 0)
        return {k, k, 1};
    return {tile.Scale.x * k, tile.Scale.y * k, 1};
}
}  // namespace

void GameplayBoosterOverlayStormUI::OnShow() {
    InitVFX();
}

void GameplayBoosterOverlayStormUI::InitVFX() {
    // Only the pointers are dropped here, no view is destroyed. The reset matters for the early
    // return below, which must leave the storm null.
    _stormVFX = nullptr;
    _stormTileVFXList.clear();
    _scaleUpDuration = Anim::BOOSTER_SEQUENCE_STORM_ANIMATION_SCALEUP_DURATION;
    _showDuration = Anim::BOOSTER_SEQUENCE_STORM_ANIMATION_SHOW_DURATION;
    _fadeOutDuration = Anim::BOOSTER_SEQUENCE_STORM_ANIMATION_FADEOUT_DURATION;
    _tileMoveTargetPerDuration = kTileFlightShare * _scaleUpDuration;
    const auto& data = Data();
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    // The centre comes from the first affected set, and only if that set carries an origin. The
    // blast test comes first because the cast result is null for other effects.
    const auto* area = blast && !blast->AffectedDataList.empty()
                           ? dynamic_cast<const GameplayBoosterAffectedDataWithOrigin*>(
                                 blast->AffectedDataList.front().get())
                           : nullptr;
    // Points into the effect's own list, so it is used only within this method. The first group
    // blasted by a booster wins, and groups of other blast types are passed over.
    const MatchGroupData* group = nullptr;
    if (area && blast->MatchGroupDataList)
        for (const MatchGroupData& g : *blast->MatchGroupDataList)
            if (g.BlastType == BlastType::Booster) {
                group = &g;
                break;
            }
    // Without an area and its blast there is no storm to grow: the play is skipped.
    if (!group)
        return;
    const engine::Vec2 O = area->GetOriginPosition();
    for (const BlastedTileData& blasted : group->BlastTileDataList) {
        const BoardTileData& tile = blasted.BoardTileData;
        auto* flying = ViewFactory::Instantiate<GameplayBoosterStormTileVFXUI>(
            GameplayBoosterStormTileVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer);
        // A failed view is left out of the list, so the play can call each entry without a null
        // test.
        if (!flying)
            continue;
        std::shared_ptr<engine::Sprite> picture =
            tile.ConfigData ? BoosterOverlayServices::Sprite(tile.ConfigData->TileSprite) : nullptr;
        // Each tile's own blast delay is added to the common start, which makes them leave one
        // after another. With a growth of 1.5 s, a delay of 0.1 gives a start at 0.325 s and,
        // after 0.6 s of flight, an arrival at 0.925 s.
        flying->SetData(std::make_shared<GameplayBoosterStormTileVFXUIData>(
            engine::Vec3{tile.Position.x, tile.Position.y, 0}, engine::Vec3{O.x, O.y, 0}, std::move(picture),
            ScreenScale(tile), kTileStartShare * _scaleUpDuration + blasted.Delay,
            _tileMoveTargetPerDuration));
        flying->Show();
        _stormTileVFXList.push_back(flying);
    }
    if ((_stormVFX = ViewFactory::Instantiate<GameplayBoosterStormVFXUI>(
             GameplayBoosterStormVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer))) {
        _stormVFX->SetData(std::make_shared<GameplayBoosterStormVFXUIData>(
            engine::Vec3{O.x, O.y, 0}, Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION));
        _stormVFX->Show();
    }
}

void GameplayBoosterOverlayStormUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    // The fallbacks let the callbacks name an effect and a booster even when no effect was
    // supplied.
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    const BoosterType booster =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterType : BoosterType::Storm;
    BoosterAnimationCallback initiated = data->OnBoosterAnimationInitiated;
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    GameplayBoosterStormVFXUI* storm = _stormVFX;
    if (!storm) {
        RaiseAtOnce(effect, booster, initiated, completed);
        return;
    }
    // The tween below grows the storm from its current scale, so it has to be at zero first.
    storm->transform().SetLocalScale({0, 0, 0});
    storm->PlayStormVFX();
    for (GameplayBoosterStormTileVFXUI* tile : _stormTileVFXList)
        tile->PlayStormTileVFX();
    const float Su = _scaleUpDuration;
    engine::Sequence sequence = engine::Sequence::Create();
    // The cubic ease puts most of the growth early: a fifth of the way through, the storm has 1 -
    // 0.8^3 = 0.488 of its size, so it is nearly half grown when the board may resolve.
    sequence.Insert(0, engine::Tweens::Scale(storm->transform(), 1.0f, Su).SetEase(engine::Ease::OutCubic));
    sequence.InsertCallback(0, [] {
        BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterStorm);
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::StormBooster);
    });
    sequence.InsertCallback(kInitiatedShare * Su, [initiated, effect, booster] {
        if (initiated)
            initiated(effect, booster);
    });
    // Lies beyond the end of the scale tween and so stretches the sequence by the fade-out time:
    // 1.5 + 0.5 = 2 s. Nothing here hides the overlay.
    sequence.InsertCallback(Su + _fadeOutDuration, [completed, effect, booster] {
        if (completed)
            completed(effect, booster);
    });
    sequence.SetTarget(this);
}
