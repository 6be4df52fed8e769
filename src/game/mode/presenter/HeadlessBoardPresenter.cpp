#include "game/mode/presenter/HeadlessBoardPresenter.h"

#include <algorithm>
#include <map>
#include <string>

#include "game/mode/manager/NormalModeManager.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/match/GameplayAnimationConfig.h"

namespace {
using Anim = GameplayAnimationConfig;

// A refused swap goes there and back; an accepted one (or a special combination) moves once.
constexpr float kRefusedSwap = Anim::BOARD_TILE_SWITCH_DOUBLE_MOVE_SEQUENCE_DURATION;
constexpr float kAcceptedSwap = Anim::BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION;
// The match flash over the first match before anything blasts.
constexpr float kMatchFlash = Anim::BOARD_TILE_MATCH_VFX_DURATION;
// A regenerated board swirls out, and the rebuild waits one short beat after the swirl.
constexpr float kRegenerateWait = Anim::BOARD_TILE_WHIRLPOOL_ANIMATION_DURATION + 0.05f;
// The board's columns start falling within this much of each other.
constexpr float kMaxColumnDelay = 0.1f;
}  // namespace

HeadlessBoardPresenter::HeadlessBoardPresenter(NormalModeManager& manager, PresenterTimeline& timeline,
                                               engine::RandomSource& random,
                                               const HeadlessPresenterTimings& timings)
    : _manager(manager),
      _data(manager.NormalModeData()),
      _timeline(timeline),
      _random(random),
      _timings(timings) {
    if (!_data)
        return;
    _matchChangedToken =
        _data->CurrentMatchChangedEvent.Add([this](NormalModeData*, const CurrentMatchChangedEventArgs&) {
            FollowMatch(_data->CurrentMatchData());
        });
    FollowMatch(_data->CurrentMatchData());
}

HeadlessBoardPresenter::~HeadlessBoardPresenter() {
    if (_followedMatch)
        _followedMatch->MatchStateChangedEvent.Remove(_matchStateToken);
    if (_data)
        _data->CurrentMatchChangedEvent.Remove(_matchChangedToken);
}

void HeadlessBoardPresenter::FollowMatch(const GameplayMatchDataPtr& match) {
    if (_followedMatch)
        _followedMatch->MatchStateChangedEvent.Remove(_matchStateToken);
    _followedMatch = match;
    _matchStateToken = {};
    if (_followedMatch)
        _matchStateToken = _followedMatch->MatchStateChangedEvent.Add(
            [this](MatchState state) { OnMatchStateChanged(state); });
}

const BoardData* HeadlessBoardPresenter::Board() const {
    const auto match = _data ? _data->CurrentMatchData() : nullptr;
    return match ? match->BoardData.get() : nullptr;
}

void HeadlessBoardPresenter::ReportBoardShiftCompleted() {
    _manager.OnBoardShiftCompleted();
}

void HeadlessBoardPresenter::Animate(float delay, std::function<void()> then) {
    ++_busyAnimations;
    _timeline.After(delay, [this, then = std::move(then)] {
        --_busyAnimations;
        then();
    });
}

// ---- The timeline of one blast

HeadlessBoardPresenter::BlastTimeline HeadlessBoardPresenter::BuildBlastTimeline(
    const std::vector<MatchGroupData>& groups) {
    // Special tiles in the move's own match pop first, and everything of this blast waits for the pop.
    float extra = 0;
    for (const auto& group : groups) {
        if (!group.IsInitialMatch)
            continue;
        const bool special =
            std::any_of(group.BlastTileDataList.begin(), group.BlastTileDataList.end(),
                        [](const BlastedTileData& t) { return t.BoardTileData.IsSpecial(); });
        if (special) {
            extra = Anim::BOARD_TILE_MATCH_ANIMATION_DURATION;
            break;
        }
    }
    BlastTimeline timeline;
    // A tile hit by several groups is waited for until its last animation has ended.
    std::map<std::string, float> tileDoneAt;
    for (const auto& group : groups) {
        for (const auto& blasted : group.BlastTileDataList) {
            const float at = group.GetBlastedTileDelay(blasted) + extra;
            timeline.EntryDelays.push_back(at);
            const auto& tile = blasted.BoardTileData;
            if (tile.ConvertToSpecialTile)
                continue;  // it stays on the board as the new special tile
            const bool merges = group.OriginTileData.ConvertToSpecialTile && !tile.IsSpecial();
            const float done = at + (merges ? Anim::BOARD_TILE_MERGE_ANIMATION_DURATION
                                            : Anim::BOARD_TILE_BLAST_ANIMATION_DURATION);
            float& slot = tileDoneAt[tile.Id];
            slot = std::max(slot, done);
        }
    }
    for (const auto& [id, done] : tileDoneAt)
        timeline.TilesDoneAt = std::max(timeline.TilesDoneAt, done);
    return timeline;
}

float HeadlessBoardPresenter::ShiftDuration(const BoardData& board, engine::RandomSource& random) {
    const auto& grid = board.CurrentTileDataArray;
    float latest = 0;
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        // Every column draws its delay, also one where nothing moves.
        const float delay = random.Range(0.0f, kMaxColumnDelay);
        float extra = 0;
        for (int row = 0; row < grid.RowCount(); ++row) {
            const BoardTileData* tile = grid.At(column, row);
            if (tile && (tile->State == BoardTileState::Shifting || tile->State == BoardTileState::Spawning))
                extra += Anim::BOARD_TILE_SHIFT_SHIFTING_TILE_EXTRA_DURATION;
        }
        latest = std::max(latest, delay + extra);
    }
    return latest + Anim::BOARD_TILE_SHIFT_DOWN_DURATION + Anim::BOARD_TILE_SHIFT_SETTLE_DURATION;
}

float HeadlessBoardPresenter::BoosterResolveDelay(const GameplayBoosterAffectData& affectData) {
    constexpr float S = Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION;
    const auto* blast = dynamic_cast<const GameplayBoosterBlastAffectData*>(&affectData);
    const std::vector<MatchGroupData> none;
    const auto& groups = blast && blast->MatchGroupDataList ? *blast->MatchGroupDataList : none;
    switch (affectData.BoosterType) {
        // These overlays let the board resolve part way through their animation.
        case BoosterType::Duck:
            return 0.6f * S;
        case BoosterType::FantasyFour:
            return 0.8f * S;
        case BoosterType::Storm:
            return 0.2f * Anim::BOOSTER_SEQUENCE_STORM_ANIMATION_SCALEUP_DURATION;
        case BoosterType::Paintball:
            return 0.975f * S;
        case BoosterType::DiceKing:
            return Anim::BOOSTER_SEQUENCE_DICEKING_ANIMATION_PATH_DURATION +
                   Anim::BOOSTER_SEQUENCE_DICEKING_ANIMATION_SHOWRESULT_DURATION;
        case BoosterType::Arsenal:
            return groups.empty() ? 0.0f : groups.front().Delay;
        case BoosterType::BuffaloRush: {
            float latest = 0;
            for (const auto& group : groups)
                if (group.BlastType == BlastType::Booster)
                    latest = std::max(latest, group.Delay);
            return std::max(0.0f,
                            Anim::BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDSTART_DURATION - latest);
        }
        // The others when their animation is over.
        case BoosterType::ColorHaze:
            return 0.9f * S;
        case BoosterType::Bomb:
            return 0.68f * S;
        case BoosterType::TNT:
            return 0.7f * S;
        case BoosterType::Firecrackers:
        case BoosterType::Kraken:
        default:
            return S;
    }
}

// ---- What the rules publish

void HeadlessBoardPresenter::OnSwitchAction(const SwitchGameplayActionEvent& action) {
    const auto& result = action.SwitchMatchResultData;
    if (!result)
        return;  // a swipe off the board: nothing to animate, and the board still waits for input
    if (result->MatchResult == MatchResult::Denied) {
        Animate(kRefusedSwap, [this] { _manager.OnSwitchDeniedCompleted(); });
        return;
    }
    const float flash = result->MatchResult == MatchResult::SpecialComboMatch ? 0.0f : kMatchFlash;
    auto groups = result->MatchGroupDataList;
    Animate(kAcceptedSwap + flash, [this, groups = std::move(groups)] {
        PlayBlastSequence(groups, [this] { ReportBoardShiftCompleted(); });
    });
}

void HeadlessBoardPresenter::OnAutoMatchAction(const AutoMatchGameplayActionEvent& action) {
    if (!action.AutoMatchResultData.IsAutoMatched)
        return;
    auto groups = action.AutoMatchResultData.MatchGroupDataList;
    Animate(kMatchFlash, [this, groups = std::move(groups)] {
        PlayBlastSequence(groups, [this] { ReportBoardShiftCompleted(); });
    });
}

void HeadlessBoardPresenter::OnBoosterBlastAction(const BoosterBlastGameplayActionEvent& action) {
    const auto& affect = action.BoosterBlastAffectData;
    if (!affect) {
        // Nothing to play, but the rules still wait for the board.
        Animate(0, [this] { ReportBoardShiftCompleted(); });
        return;
    }
    auto groups = affect->MatchGroupDataList.value_or(std::vector<MatchGroupData>{});
    Animate(BoosterResolveDelay(*affect), [this, groups = std::move(groups)] {
        PlayBlastSequence(groups, [this] { ReportBoardShiftCompleted(); });
    });
}

void HeadlessBoardPresenter::OnBoosterColorChangeAction(const BoosterColorChangeGameplayActionEvent& action) {
    const auto& affect = action.BoosterColorChangeAffectData;
    const float resolve = affect ? BoosterResolveDelay(*affect) : 0.0f;
    // Every recoloured tile takes its new sprite on the frame after the overlay lets the board resolve.
    Animate(resolve, [this] { Animate(0, [this] { _manager.OnColorChangeCompleted(); }); });
}

void HeadlessBoardPresenter::OnRegenerateBoard(const RegenerateBoardGameplayEvent&) {
    Animate(kRegenerateWait, [this] { ShiftBoard([this] { ReportBoardShiftCompleted(); }); });
}

void HeadlessBoardPresenter::OnMatchStateChanged(MatchState state) {
    // The round's first fill: every tile drops in from above the board.
    if (state == MatchState::InitialBoardShift)
        ShiftBoard([this] { ReportBoardShiftCompleted(); });
}

void HeadlessBoardPresenter::CancelBooster() {
    _manager.OnBoosterCancelled();
}

// ---- Blast and fall

void HeadlessBoardPresenter::PlayBlastSequence(const std::vector<MatchGroupData>& groups,
                                               std::function<void()> done) {
    const BlastTimeline timeline = BuildBlastTimeline(groups);
    // Each blasted tile sends one trail to the horse; the trails run on their own time.
    const float flight = Anim::BOARD_TILE_TRAIL_VFX_DURATION + _timings.TrailTime;
    for (const float at : timeline.EntryDelays) {
        ++_pendingTrails;
        _timeline.After(at + flight, [this] {
            --_pendingTrails;
            _manager.OnTileBlastTrailReachedHorse();
        });
    }
    Animate(timeline.TilesDoneAt, [this, done = std::move(done)]() mutable { ShiftBoard(std::move(done)); });
}

void HeadlessBoardPresenter::ShiftBoard(std::function<void()> done) {
    const BoardData* board = Board();
    const float duration =
        board ? ShiftDuration(*board, _random)
              : Anim::BOARD_TILE_SHIFT_DOWN_DURATION + Anim::BOARD_TILE_SHIFT_SETTLE_DURATION;
    Animate(duration, std::move(done));
}
