/*
 * Sends one firecracker from the booster button off the top of the screen, then drops one onto
 * each affected tile and sets off an explosion where it lands. OnShow prepares all of them through
 * InitVFX, and OnPlayBoosterAnimation only moves and triggers what is already there. Divers,
 * explosions and targets are three lists of equal length that are matched by index, so they must
 * be filled and cleared together. The climb takes _goingUpDuration, and the dives share the
 * _goingDownDuration that follows it.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayFirecrackersUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/boosters/BoosterOverlayScreen.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;
using engine::Ease;
using engine::Tweens;
using engine::Vec3;

// Shared by the climb and the dives. A Catmull-Rom path runs through its waypoints, so the points
// listed below are places the firecracker really visits, and orientToPath turns it to face the way
// it flies.
engine::PathOptions FlightPath() {
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::TopDown2D;
    options.resolution = 10;
    options.orientToPath = true;
    options.lookAhead = 0.01f;
    return options;
}
}  // namespace

void GameplayBoosterOverlayFirecrackersUI::OnShow() {
    InitVFX();
}

// Everything from the previous show is dropped first, so an early return leaves no old targets
// behind.
void GameplayBoosterOverlayFirecrackersUI::InitVFX() {
    _goingUpDuration = Anim::BOOSTER_SEQUENCE_FIRECRACKERS_ANIMATION_GOINGUP_DURATION;
    _goingDownDuration = Anim::BOOSTER_SEQUENCE_FIRECRACKERS_ANIMATION_GOINGDOWN_DURATION;
    _firstFirecrackersTrailVFX = nullptr;
    _firecrackersTrailVFXList.clear();
    _firecrackersExplosionVFXList.clear();
    _targets.clear();
    _playable = false;
    const auto& data = Data();
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    // No tile to dive onto: the play is skipped and the board resolves at once.
    if (!blast || blast->AffectedDataList.empty() || !blast->AffectedDataList.front() ||
        blast->AffectedDataList.front()->AffectedTileDataList->empty() || !_parts.transformUpPathEnd)
        return;
    // Set before any effect is created: unlike a missing tile, an effect that could not be created
    // does not cancel the play, which tests each pointer instead.
    _playable = true;
    const Vec3 Ue = _parts.transformUpPathEnd->position();
    const float top = BoosterOverlayScreen::SafeAreaTopY();
    // Half of the whole sequence for each trail: if the sequence lasts 2.5 s, a trail is given
    // 1.25 s.
    const float life = Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION * 0.5f;
    // Returns null when the view could not be created; the callers store that null as it is.
    auto firecracker = [&](Vec3 at, float scale) {
        auto* trail = ViewFactory::Instantiate<GameplayBoosterFirecrackersTrailVFXUI>(
            GameplayBoosterFirecrackersTrailVFXUI::TemplateName, app::MainKey::Game,
            data->OverlayVFXContainer);
        if (trail) {
            trail->SetData(std::make_shared<GameplayBoosterFirecrackersTrailVFXUIData>(
                at, Vec3{scale, scale, scale}, life));
            trail->Show();
        }
        return trail;
    };
    _firstFirecrackersTrailVFX =
        firecracker({data->BoosterPosition.x, data->BoosterPosition.y, 0}, LauncherScale);
    for (const BoardTileData& tile : *blast->AffectedDataList.front()->AffectedTileDataList) {
        // The divers wait out of sight above the safe area until their dive: with its top at y 8
        // they stand at y 10. A null is pushed too, so that index i keeps meaning the same tile in
        // all three lists.
        _firecrackersTrailVFXList.push_back(firecracker({Ue.x, top + AboveScreen, Ue.z}, DiverScale));
        // The explosions stand at the scene's root, apart from the overlay's effects.
        auto* explosion = ViewFactory::Instantiate<GameplayBoosterFirecrackersExplosionVFXUI>(
            GameplayBoosterFirecrackersExplosionVFXUI::TemplateName, app::MainKey::Game, nullptr);
        if (explosion) {
            explosion->SetData(std::make_shared<GameplayBoosterFirecrackersExplosionVFXUIData>(
                Vec3{tile.Position.x, tile.Position.y, 0}));
            explosion->Show();
        }
        _firecrackersExplosionVFXList.push_back(explosion);
        _targets.push_back(tile.Position);
    }
}

void GameplayBoosterOverlayFirecrackersUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    if (!_playable) {
        const BoosterEffectType effect =
            data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
        // The empty argument stands in for Initiated, which this booster's data does not carry.
        RaiseAtOnce(effect, BoosterType::Firecrackers, {}, data->OnBoosterAnimationCompleted);
        return;
    }
    const float top = BoosterOverlayScreen::SafeAreaTopY();
    const Vec3 Ue = _parts.transformUpPathEnd->position();
    const engine::Vec2 Bp = data->BoosterPosition;
    const float U = _goingUpDuration, W = _goingDownDuration;
    // The same height InitVFX placed the divers at, so the first waypoint of a dive is where the
    // diver already stands and it does not jump.
    const float S = top + AboveScreen;
    const engine::PathOptions options = FlightPath();
    engine::Sequence sequence = engine::Sequence::Create();
    GameplayBoosterFirecrackersTrailVFXUI* launcher = _firstFirecrackersTrailVFX;
    // The sound and the first trail wait for the sequence to start rather than for it to be built,
    // and the sound plays even without a launcher.
    sequence.OnStart([launcher] {
        BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterFirecrackers);
        if (launcher)
            launcher->PlayTrailVFX();
    });
    if (launcher) {
        engine::Transform& t = launcher->transform();
        // From a button at (0, 0) to an end at (3, 10) the waypoints are (0, 0), (0.99, 4), (3, 2)
        // and (3, 10): it swings across, dips, and then heads straight up.
        const std::vector<Vec3> climb{{Bp.x, Bp.y, 0},
                                      {Bp.x + 0.33f * (Ue.x - Bp.x), Ue.y - 0.6f * (Ue.y - Bp.y), 0},
                                      {Ue.x, Ue.y - 0.8f * (Ue.y - Bp.y), 0},
                                      Ue};
        // The curve takes the first 65% of the climb, during which the launcher grows to full
        // size, and the straight exit takes the other 35%, so it is gone at U, when the dives
        // begin.
        sequence.Insert(0, Tweens::Path(t, climb, 0.65f * U, options).SetEase(Ease::OutQuad));
        sequence.Insert(0, Tweens::Scale(t, 1.0f, 0.65f * U).SetEase(Ease::InSine));
        sequence.Insert(0.65f * U, Tweens::MoveY(t, S, 0.35f * U).SetEase(Ease::InCirc));
    }
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        GameplayBoosterFirecrackersTrailVFXUI* diver = _firecrackersTrailVFXList[i];
        GameplayBoosterFirecrackersExplosionVFXUI* explosion = _firecrackersExplosionVFXList[i];
        const engine::Vec2 tile = _targets[i];
        // Without a diver there is no dive to end, so the explosion is set for U + W, the moment
        // the other dives land.
        if (!diver) {
            sequence.InsertCallback(U + W, [explosion] {
                if (explosion)
                    explosion->PlayExplosionVFX();
            });
            continue;
        }
        // It swerves to one side, then the other, by most of its way across, and drops onto its tile.
        const float e = 0.8f * (tile.x - Ue.x);
        // With the start at x 0 and y 10 and the tile at (2, 0), e is 1.6 and the dive runs
        // through (0, 10), (1.6, 6), (-1.6, 2) and (2, 0). A tile directly below the start gives e
        // = 0 and a straight drop.
        const std::vector<Vec3> dive{{Ue.x, S, Ue.z},
                                     {Ue.x + e, tile.y - 0.6f * (tile.y - S), 0},
                                     {Ue.x - e, tile.y - 0.2f * (tile.y - S), 0},
                                     {tile.x, tile.y, 0}};
        engine::Transform& t = diver->transform();
        // The explosion hangs on the end of its own dive; since the dives share start and length,
        // they still go off together.
        sequence.Insert(U, Tweens::Path(t, dive, W, options)
                               .SetEase(Ease::Linear)
                               .OnStart([diver] { diver->PlayTrailVFX(); })
                               .OnComplete([explosion] {
                                   if (explosion)
                                       explosion->PlayExplosionVFX();
                               }));
        // Starts at 65% of the dive and lasts the other 35%, so the diver has shrunk to nothing
        // just as its explosion begins.
        sequence.Insert(U + 0.65f * W, Tweens::Scale(t, 0.0f, 0.35f * W).SetEase(Ease::InSine));
    }
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // Blast can be passed outright, because only GameplayBoosterBlastAffectData makes the play
    // reach this point. Completed is raised before the overlay hides.
    sequence.OnComplete([this, completed] {
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::FirecrackersExplosionBooster);
        BoosterOverlayServices::Shake(ExplosionShake);
        if (completed)
            completed(BoosterEffectType::Blast, BoosterType::Firecrackers);
        Hide();
    });
    sequence.SetTarget(this);
}
