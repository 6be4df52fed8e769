/*
 * Sends a herd along a board row for each group the booster blasts, at a steady pace from off the
 * board, across it and out again. Showing the overlay creates the herds and works out the times;
 * playing it strings three moves per herd onto one sequence. The approach is shortened by the
 * longest delay, so the length of the play does not depend on how the delays are spread. Showing
 * must therefore come before playing.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayBuffaloRushUI.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;
}

void GameplayBoosterOverlayBuffaloRushUI::OnShow() {
    InitVFX();
}

void GameplayBoosterOverlayBuffaloRushUI::InitVFX() {
    _buffaloRushVFXList.clear();
    _herdGroups.clear();
    _playable = false;
    _maxDelay = 0;
    const auto& data = Data();
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    // Herds run along a row: without one there is nothing to play, and the board resolves at once.
    if (!blast || blast->AffectedDataList.empty() || !blast->AffectedDataList.front() ||
        blast->AffectedDataList.front()->AffectedTileDataList->empty())
        return;
    _playable = true;
    const BoardTileDataList& row = *blast->AffectedDataList.front()->AffectedTileDataList;
    // The first and last tiles of the list are taken as the row's two ends, so the list must run
    // from the side where the herds enter to the side where they leave.
    _startPositionX = row.front().Position.x;
    _endPositionX = row.back().Position.x;
    // A static empty list lets the reference below bind without a copy. A copy would leave the
    // group pointers stored in _herdGroups dangling once this method returns.
    static const std::vector<MatchGroupData> none;
    const std::vector<MatchGroupData>& groups = blast->MatchGroupDataList ? *blast->MatchGroupDataList : none;
    const int all = static_cast<int>(groups.size());
    int k = 0;
    for (const MatchGroupData& group : groups) {
        if (group.BlastType != BlastType::Booster)
            continue;
        // A group without blast tiles falls back on its origin tile to place the herd.
        const engine::Vec2 first = group.BlastTileDataList.empty()
                                       ? group.OriginTileData.Position
                                       : group.BlastTileDataList.front().BoardTileData.Position;
        if (auto* herd = ViewFactory::Instantiate<GameplayBoosterBuffaloRushVFXUI>(
                GameplayBoosterBuffaloRushVFXUI::TemplateName, app::MainKey::Game,
                data->OverlayVFXContainer)) {
            // The number passed falls by one per herd, counting down from all groups, not just the
            // booster's: with 5 groups of which 3 qualify, the herds get 5, 4 and 3.
            herd->SetData(std::make_shared<GameplayBoosterBuffaloRushVFXUIData>(
                engine::Vec3{first.x - HerdStartOffsetX, first.y, 0}, all - k,
                Anim::BOOSTER_SEQUENCE_ANIMATION_DURATION));
            herd->Show();
            // Herd and group are added together and only when the herd was created, so the two
            // lists match by index and hold no null herds.
            _buffaloRushVFXList.push_back(herd);
            _herdGroups.push_back(&group);
        }
        // Counted even if the herd could not be created, so the timing stays the same.
        _maxDelay = std::max(_maxDelay, group.Delay);
        ++k;
    }
    // A longest delay of 0.3 s takes 0.3 s off every herd's approach, so the last herd reaches the
    // row exactly at the configured time and a herd with no delay 0.3 s before it. The longest
    // delay must stay below that time, or no approach is left.
    _moveXStartBoardPositionDuration =
        Anim::BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDSTART_DURATION - _maxDelay;
    _moveXEndBoardPositionDuration = Anim::BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDEND_DURATION;
    _moveXOutBoardPositionDuration = Anim::BOOSTER_SEQUENCE_BUFFALORUSH_ANIMATION_MOVEXBOARDOUT_DURATION;
}

void GameplayBoosterOverlayBuffaloRushUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    if (!_playable) {
        RaiseAtOnce(effect, BoosterType::BuffaloRush, data->OnBoosterAnimationInitiated,
                    data->OnBoosterAnimationCompleted);
        return;
    }
    const float S = _moveXStartBoardPositionDuration;
    const float E = _moveXEndBoardPositionDuration;
    const float O = _moveXOutBoardPositionDuration;
    engine::Sequence sequence = engine::Sequence::Create();
    for (std::size_t k = 0; k < _buffaloRushVFXList.size(); ++k) {
        GameplayBoosterBuffaloRushVFXUI* herd = _buffaloRushVFXList[k];
        const float D = _herdGroups[k]->Delay;
        engine::Transform& t = herd->transform();
        // The three moves follow one another without a gap, at D, D + S and D + S + E. They change
        // only x, so a herd keeps the height it was given on show.
        sequence.Insert(
            D, engine::Tweens::MoveX(t, _startPositionX, S).SetEase(engine::Ease::Linear).OnStart([herd] {
                herd->PlayBuffaloRushVFX();
            }));
        sequence.Insert(D + S, engine::Tweens::MoveX(t, _endPositionX, E).SetEase(engine::Ease::Linear));
        sequence.Insert(
            D + S + E,
            engine::Tweens::MoveX(t, _endPositionX + HerdOutOffsetX, O).SetEase(engine::Ease::Linear));
    }
    // Sound and haptic come once for the whole rush, when the last herd sets off, not once per
    // herd.
    sequence.InsertCallback(_maxDelay, [] {
        BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterBuffalo);
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::BuffaloRushBooster);
    });
    BoosterAnimationCallback initiated = data->OnBoosterAnimationInitiated;
    // S is when a herd without delay reaches the row's first tile; the board may start to resolve
    // from then on, even if later herds are still on their way.
    sequence.InsertCallback(S, [initiated, effect] {
        if (initiated)
            initiated(effect, BoosterType::BuffaloRush);
    });
    // The last herd to set off is out at 2.5 s, whatever the delays; a play without herds lasts as long.
    sequence.InsertCallback(_maxDelay + S + E + O, [] {});
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // Reports first and hides afterwards, once the last move has ended.
    sequence.OnComplete([this, completed, effect] {
        if (completed)
            completed(effect, BoosterType::BuffaloRush);
        Hide();
    });
    sequence.SetTarget(this);
}
