/*
 * Plays the board's effects and their sounds over the tiles: the glow of a swap, the flash of a
 * match and the timeline of a blast. Apart from those of special tiles, an effect comes from the
 * model's service when one is set and otherwise from the game's pool or template; it is placed,
 * given its data and shown, in a blast after the tile's delay. PlayBlastVFXs turns each entry into
 * an effect by type, a trail and perhaps a booster flight, then starts the sounds. Waiting effects
 * are held by reference, as they may be gone when their time comes.
 */
#include "presentation/board/effects/BoardVFXView.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Tweens.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZMono.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/BoardLayout.h"
#include "presentation/board/effects/BoardTileSwitchVFXUI.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastVFXPlayer.h"
#include "presentation/board/pools/GameScenePools.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"
#include "services/audio/AudioService.h"

namespace {

using Anim = GameplayAnimationConfig;
// A thunder's effect starts this much before its tile's place in the timeline: its bolts strike at the
// end of the effect, less the effect's own tail.
constexpr float kThunderLead =
    Anim::BOARD_SPECIAL_TILE_BLAST_VFX_DURATION - Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_EXTRA_DURATION;
// The head's flight only. A trail reports its arrival kTrailTime later, which has to be added
// wherever a timer stands in for one.
constexpr float kTrailFlight = Anim::BOARD_TILE_TRAIL_VFX_DURATION;

engine::Vec3 OnBoard(engine::Vec2 p) {
    return {p.x, p.y, 0};
}

GamePoolContainer* Pools() {
    return GamePoolContainer::Instance();
}

}  // namespace

// [SECTION] Template --------------------------------------------------------------------------------------

engine::GameObject* BoardVFXView::BuildTemplate() {
    engine::GameObject* root = engine::GameObject::Create(TemplateName);
    // Over the board, cell for cell: the same place and scale as the board view.
    root->transform().SetPosition(BoardLayout::kBoardAreaPosition);
    root->transform().SetLocalScale({BoardLayout::kBoardAreaScale, BoardLayout::kBoardAreaScale, 1});
    root->AddComponent<BoardVFXView>();
    return root;
}

void BoardVFXView::RegisterTemplate() {
    // Each name is looked up first, so calling this again registers nothing twice. A factory is
    // registered, not a finished object.
    if (!engine::ObjectTemplates::Find(app::MainKey::Game, TemplateName))
        engine::ObjectTemplates::Register(app::MainKey::Game, TemplateName, [] { return BuildTemplate(); });
    if (!engine::ObjectTemplates::Find(app::MainKey::Game, BoardTileSwitchVFXUI::TemplateName))
        engine::ObjectTemplates::Register(app::MainKey::Game, BoardTileSwitchVFXUI::TemplateName,
                                          [] { return BoardTileSwitchVFXUI::BuildTemplate(); });
}

// [SECTION] Outside the view --------------------------------------------------------------------------------

void BoardVFXView::After(float delay, std::function<void()> call) {
    // A delay below zero counts as zero, so callers may subtract a lead without checking the
    // result.
    framework::ZMono::Call(std::move(call), std::max(0.0f, delay), Lifetime());
}

void BoardVFXView::PlaySfx(const std::string& name) const {
    // A service that is set replaces the audio service altogether; with neither, the sound is
    // skipped.
    if (_model && _model->Services().PlaySfx) {
        _model->Services().PlaySfx(name);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Audio())
        services->Audio()->PlayAudioClip(name, false);
}

void BoardVFXView::ReportTrailArrival() const {
    // Reached once for each blasted tile whose trail lands, or whose missing trail is stood in for
    // by a timer.
    if (_model && _model->Services().OnTileBlastTrailReachedHorse) {
        _model->Services().OnTileBlastTrailReachedHorse();
        return;
    }
    GameManagerContainer* container = GameManagerContainer::Instance();
    if (NormalModeManager* manager = container ? container->NormalMode() : nullptr)
        manager->OnTileBlastTrailReachedHorse();
}

// [SECTION] Switch and match flash -------------------------------------------------------------------------

void BoardVFXView::PlaySwitchVFX(const SwitchMatchResultData& result) {
    if (!result.SelectedBoardTileData || !result.SwitchedBoardTileData)
        return;
    const BoardTileData& selected = *result.SelectedBoardTileData;
    const BoardTileData& switched = *result.SwitchedBoardTileData;
    // After a match the two copies already stand in each other's cells; after a refusal they do not.
    const bool denied = result.MatchResult == MatchResult::Denied;
    // Either way the glow starts in the cell the selected tile came from and heads for the other.
    // For a swipe from (0,0) to (1,0): refused, selected still reads (0,0) and switched (1,0);
    // matched, selected already reads (1,0) and switched (0,0). Both give start (0,0) and target
    // (1,0).
    const engine::Vec2 target = denied ? switched.Position : selected.Position;
    const engine::Vec2 home = denied ? selected.Position : switched.Position;
    const engine::Vec2 start = denied ? selected.Position : switched.Position;

    BoardTileSwitchVFXUI* glow = nullptr;
    if (_model && _model->Services().MakeSwitchVFX)
        glow = _model->Services().MakeSwitchVFX(&transform());
    else
        glow = ViewFactory::Instantiate<BoardTileSwitchVFXUI>(BoardTileSwitchVFXUI::TemplateName,
                                                              app::MainKey::Game, &transform());
    if (glow) {
        glow->transform().SetPosition(OnBoard(start));
        glow->SetData(std::make_shared<BoardTileSwitchVFXUIData>(target, home, denied, 0.0f));
        glow->Show();
    }
    PlaySfx(app::SfxAudioClipName::GameTileSwitch);
}

void BoardVFXView::PlayMatchVFX(const std::vector<MatchGroupData>& groups, MatchResult matchResult,
                                std::function<void()> onComplete) {
    // Two special tiles swapped into each other set each other off at once.
    if (matchResult == MatchResult::SpecialComboMatch) {
        if (onComplete)
            onComplete();
        return;
    }
    for (const MatchGroupData& group : groups) {
        // Other groups get no flash, but the wait at the end stays the same.
        if (!group.IsInitialMatch)
            continue;
        for (const BlastedTileData& blasted : group.BlastTileDataList) {
            BoardTileMatchVFXUI* flash = nullptr;
            if (_model && _model->Services().TakeMatchVFX)
                flash = _model->Services().TakeMatchVFX();
            else if (GamePoolContainer* pools = Pools())
                flash = pools->GetMatchVFX();
            if (!flash)
                continue;
            flash->transform().SetParent(&transform(), false);
            flash->transform().SetPosition(OnBoard(blasted.BoardTileData.Position));
            flash->transform().SetLocalScale({1, 1, 1});
            flash->SetData(std::make_shared<BoardTileMatchVFXUIData>());
            flash->Show();
        }
    }
    // The wait has a fixed length and does not depend on the flashes, so the caller goes on even
    // when no group flashed or the pool gave nothing.
    if (onComplete)
        After(Anim::BOARD_TILE_MATCH_VFX_DURATION, std::move(onComplete));
}

// [SECTION] Blast ------------------------------------------------------------------------------------------

void BoardVFXView::PlayBlastVFXs(const std::vector<BlastTileSequenceData>& timeline, bool isAutoMatch) {
    const BoosterConfigData* booster = _model ? _model->BoosterConfigData() : nullptr;
    const bool hasBoosterColorRule = booster && booster->ActivationRequirementsConfig;
    // Red only fills the variable when there is no rule; hasBoosterColorRule is checked before the
    // colour is compared.
    const BoardTileColorType boosterColor =
        hasBoosterColorRule ? booster->ActivationRequirementsConfig->TileColorType : BoardTileColorType::Red;
    bool hasBoosterColor = false;
    // Starts at the largest float so that the first entry replaces it. Entries with delays of 0.3
    // + 0.1 and 0.2 + 0 leave 0.2.
    float smallestDelay = std::numeric_limits<float>::max();
    for (const BlastTileSequenceData& entry : timeline) {
        const BoardTileData& tile = entry.BoardTileData();
        const float delay = entry.BlastDelay() + entry.ExtraDelay();
        smallestDelay = std::min(smallestDelay, delay);
        const BlastTileVFXData& vfx = entry.BlastTileVFXData();
        switch (vfx.BlastVFXType()) {
            case BlastVFXType::Default:
                PlayDefaultTileBlastVFX(tile, delay);
                break;
            case BlastVFXType::HorizontalArrow:
                PlayArrowSpecialTileBlastVFX(tile.Position, BoardTileArrowType::Horizontal,
                                             tile.TileColorType(), delay);
                break;
            case BlastVFXType::VerticalArrow:
                PlayArrowSpecialTileBlastVFX(tile.Position, BoardTileArrowType::Vertical,
                                             tile.TileColorType(), delay);
                break;
            case BlastVFXType::Bomb:
                PlayBombSpecialTileBlastVFX(tile, delay);
                break;
            // The type and the data's class must agree: if the cast fails no thunder is shown, but
            // the tile still sends its trail below. With a lead of 0.5, say, a tile due at 0.8
            // would start its effect at 0.3 and one due at 0.2 would start at 0.
            case BlastVFXType::Thunder:
                // Its bolts must strike when the tiles they hit blast: the effect starts that much earlier,
                // on the next frame when that moment has passed already.
                if (const auto* thunder = dynamic_cast<const BlastTileThunderVFXData*>(&vfx))
                    PlayThunderSpecialTileBlastVFX(tile, *thunder, std::max(0.0f, delay - kThunderLead));
                break;
            case BlastVFXType::None:
                break;
        }
        // Whatever it shows, every blasted tile sends its trail (a tile turning special too).
        PlayTileTrailVFX(tile, delay);
        // The flight to the booster button comes on top of the tile's own effect and trail. One
        // such tile is enough to change the blast sound of a player's move.
        if (hasBoosterColorRule && tile.TileColorType() == boosterColor) {
            hasBoosterColor = true;
            PlayBoosterTileBlastVFX(tile, delay);
        }
    }
    // Without entries the minimum is still the largest float, which would put off the trail sound
    // and the horse's reaction practically for ever.
    if (timeline.empty())
        smallestDelay = 0;
    PlayBlastSfxSequence(hasBoosterColor, smallestDelay, isAutoMatch);
    // The delay is handed over, not waited for here. It marks the end of the first head's flight:
    // with a flight of 1.0 and a smallest delay of 0.2 it is 1.2, while that trail reports its
    // arrival at 1.4.
    if (_model && _model->Services().OnFirstBlastAnimationTrailTargetReached)
        _model->Services().OnFirstBlastAnimationTrailTargetReached(smallestDelay + kTrailFlight);
}

void BoardVFXView::PlayDefaultTileBlastVFX(const BoardTileData& tile, float delay) {
    BoardTileBlastVFXUI* burst = nullptr;
    if (_model && _model->Services().TakeDefaultTileBlastVFX)
        burst = _model->Services().TakeDefaultTileBlastVFX(tile.TileColorType());
    else if (GamePoolContainer* pools = Pools())
        burst = pools->GetDefaultTileBlastVFX(tile.TileColorType());
    if (!burst)
        return;
    burst->transform().SetParent(&transform(), false);
    burst->transform().SetPosition(OnBoard(tile.Position));
    burst->transform().SetLocalScale(tile.Scale);
    // Kept inactive so that nothing shows during the wait.
    burst->gameObject().SetActive(false);
    // After() does the waiting, so the data carries no delay; passing it here too would count it
    // twice.
    burst->SetData(std::make_shared<BoardTileBlastVFXUIData>(tile.ConfigData, 0.0f));
    engine::Ref<BoardTileBlastVFXUI> shown(burst);
    After(delay, [shown] {
        if (BoardTileBlastVFXUI* b = shown.get())
            b->Show();
    });
}

void BoardVFXView::PlayTileTrailVFX(const BoardTileData& tile, float delay) {
    BoardTileTrailVFXUI* trail = nullptr;
    if (_model && _model->Services().TakeTrailVFX)
        trail = _model->Services().TakeTrailVFX(tile.TileColorType());
    else if (GamePoolContainer* pools = Pools())
        trail = pools->GetTrailVFX(tile.TileColorType());
    engine::Ref<BoardVFXView> self(this);
    auto report = [self] {
        if (BoardVFXView* view = self.get())
            view->ReportTrailArrival();
    };
    if (!trail) {
        // No trail to draw: the horse still moves when it would have landed.
        engine::Console::Warning(
            "BoardVFXView: no trail for a blasted tile; its arrival is reported on time");
        // The same moment at which a shown trail calls Arrive(): its delay, the flight and the
        // tail's own time.
        After(delay + kTrailFlight + BoardTileTrailVFXUI::kTrailTime, report);
        return;
    }
    // The horse is looked up now, not when the trail is shown. Null is allowed and sends the trail
    // to its fallback point.
    engine::Transform* horse = _model && _model->Services().PlayerRacerTransform
                                   ? _model->Services().PlayerRacerTransform()
                                   : nullptr;
    trail->transform().SetParent(&transform(), false);
    trail->transform().SetPosition(OnBoard(tile.Position));
    trail->transform().SetLocalScale({1, 1, 1});
    trail->gameObject().SetActive(false);
    trail->SetData(std::make_shared<BoardTileTrailVFXUIData>(horse, 0.0f));
    // Needed for each use, since the trail clears its callback when it arrives or hides.
    trail->SetOnReachedHorse(report);
    engine::Ref<BoardTileTrailVFXUI> shown(trail);
    After(delay, [shown] {
        if (BoardTileTrailVFXUI* t = shown.get())
            t->Show();
    });
}

void BoardVFXView::PlayBoosterTileBlastVFX(const BoardTileData& tile, float delay) {
    BoosterTileBlastVFXUI* flight = nullptr;
    if (_model && _model->Services().TakeBoosterTileBlastVFX)
        flight = _model->Services().TakeBoosterTileBlastVFX(tile.TileColorType());
    else if (GamePoolContainer* pools = Pools())
        flight = pools->GetBoosterTileBlastVFX(tile.TileColorType());
    if (!flight)
        return;
    engine::Transform* button = _model && _model->Services().BoosterProgressUITransform
                                    ? _model->Services().BoosterProgressUITransform()
                                    : nullptr;
    const ::BoardData* board = _model ? _model->BoardData() : nullptr;
    // Without a board the size falls back to 7 by 7; it serves only to work out the flight's
    // scale.
    const int columns = board ? board->CurrentTileDataArray.ColumnCount() : 7;
    const int rows = board ? board->CurrentTileDataArray.RowCount() : 7;
    flight->transform().SetParent(&transform(), false);
    flight->transform().SetPosition(OnBoard(tile.Position));
    flight->transform().SetLocalScale(presentation::BoardHelper::CalculateTileBackgroundScale(columns, rows));
    flight->gameObject().SetActive(false);
    flight->SetData(std::make_shared<BoosterTileBlastVFXUIData>(tile.ConfigData, button, 0.0f));
    engine::Ref<BoosterTileBlastVFXUI> shown(flight);
    After(delay, [shown] {
        if (BoosterTileBlastVFXUI* f = shown.get())
            f->Show();
    });
}

void BoardVFXView::PlayBlastSfxSequence(bool hasBoosterColor, float smallestDelay, bool isAutoMatch) {
    if (!isAutoMatch) {
        // A player's move (or a booster): the cascades that follow start again from the lowest pitch.
        _pitchedLevelSfxBlast = 0;
        PlaySfx(hasBoosterColor ? app::SfxAudioClipName::GameTileBlastBooster
                                : app::SfxAudioClipName::GameTileBlast);
    } else {
        // The level rises after use, even when nothing can play it. A move, two cascades, a move
        // and one cascade give: plain, level 0, level 1, plain, level 0. The booster colour makes
        // no difference in this branch.
        const int level = _pitchedLevelSfxBlast++;
        if (_model && _model->Services().PlayPitchedSfx) {
            _model->Services().PlayPitchedSfx(app::SfxAudioClipName::GameTileBlast, level);
        } else if (app::ServiceContainer* services = app::ServiceContainer::Instance();
                   services && services->Audio()) {
            services->Audio()->PlayAuidoPitched(app::SfxAudioClipName::GameTileBlast, level);
        }
    }
    // When the first trail leaves its drift point.
    engine::Ref<BoardVFXView> self(this);
    // Matches the start of the curve in the trail's own timeline. With a flight of 1.0 and a
    // smallest delay of 0.2 that is 0.6. One sound serves the whole blast.
    After(0.4f * kTrailFlight + smallestDelay, [self] {
        if (BoardVFXView* view = self.get())
            view->PlaySfx(app::SfxAudioClipName::GameTileBlastTrail);
    });
}

// [SECTION] Special tiles ----------------------------------------------------------------------------------

BoardVFXView::BoardVFXView() = default;
// Defined here, where the special tile player's type is complete, as a unique_ptr needs that to
// delete it.
BoardVFXView::~BoardVFXView() = default;

presentation::BoardSpecialTileBlastVFXPlayer& BoardVFXView::SpecialTileBlasts() {
    // Built when the first special tile blasts. The horse source is copied at that moment and
    // stays empty when the model offers none, so the model must be set by then for the player to
    // get one.
    if (!_specialTileBlasts) {
        std::function<engine::Transform*()> horse;
        if (_model && _model->Services().PlayerRacerTransform)
            horse = _model->Services().PlayerRacerTransform;
        _specialTileBlasts =
            std::make_unique<presentation::BoardSpecialTileBlastVFXPlayer>(&transform(), std::move(horse));
    }
    return *_specialTileBlasts;
}

void BoardVFXView::PlayArrowSpecialTileBlastVFX(engine::Vec2 position, BoardTileArrowType arrowType,
                                                BoardTileColorType colorType, float delay) {
    // The delay is passed on, not waited for here: unlike the pooled effects above, this one does
    // not go through After().
    SpecialTileBlasts().PlayArrowSpecialTileBlastVFX(engine::Vec3(position), arrowType, colorType, delay);
}

void BoardVFXView::PlayBombSpecialTileBlastVFX(const BoardTileData& tile, float delay) {
    SpecialTileBlasts().PlayBombSpecialTileBlastVFX(tile, delay);
}

void BoardVFXView::PlayThunderSpecialTileBlastVFX(const BoardTileData& tile,
                                                  const BlastTileThunderVFXData& thunderData, float delay) {
    // The caller has already taken the thunder's lead off this delay, so it must not be taken off
    // again.
    SpecialTileBlasts().PlayThunderSpecialTileBlastVFX(tile, thunderData, delay);
}
