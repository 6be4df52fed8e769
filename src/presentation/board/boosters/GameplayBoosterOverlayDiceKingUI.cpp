/*
 * Throws a die along two curved paths, then swells its number and fires a strike at the affected
 * tiles. Showing the overlay decides in _playable whether the play can run, builds the strikes and
 * puts the die, its number and its colour back to their resting look. Playing relies on that
 * result: it either reports both moments at once or runs one tween sequence timed by the path and
 * result durations. Initiated is a callback in that sequence, and Completed and Hide come when it
 * ends.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayDiceKingUI.h"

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

void GameplayBoosterOverlayDiceKingUI::OnShow() {
    InitVFX();
    InitContainer();
    InitText();
    if (_parts.diceKingAnimViewController)
        _parts.diceKingAnimViewController->Init();
}

void GameplayBoosterOverlayDiceKingUI::InitVFX() {
    _pathDuration = Anim::BOOSTER_SEQUENCE_DICEKING_ANIMATION_PATH_DURATION;
    _showResultDuration = Anim::BOOSTER_SEQUENCE_DICEKING_ANIMATION_SHOWRESULT_DURATION;
    _diceKingScrewVFXList.clear();
    // Set to false before the checks, so a show that fails them cannot inherit a true value from
    // the last play.
    _playable = false;
    const auto& data = Data();
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    // The die needs its group to show a number and a set of tiles to strike; without them the play is
    // skipped and the board resolves at once.
    if (!blast || !blast->MatchGroupDataList || blast->MatchGroupDataList->empty() ||
        blast->AffectedDataList.empty() || !blast->AffectedDataList.front() || !_parts.transformDiceContent ||
        !_parts.transformPathEndContent || !_parts.transformPathMiddleContent)
        return;
    _playable = true;
    // The strikes start from where the die comes down, since the fall path ends at this same
    // transform.
    const engine::Vec3 landing = _parts.transformPathEndContent->position();
    for (const BoardTileData& tile : *blast->AffectedDataList.front()->AffectedTileDataList) {
        auto* strike = ViewFactory::Instantiate<GameplayBoosterDiceKingScrewVFXUI>(
            GameplayBoosterDiceKingScrewVFXUI::TemplateName, app::MainKey::Game, data->OverlayVFXContainer);
        // A tile whose strike cannot be made is passed over, so the list holds no null and the
        // callback at P needs no check.
        if (!strike)
            continue;
        strike->SetData(std::make_shared<GameplayBoosterDiceKingScrewVFXUIData>(
            tile.ConfigData, landing, engine::Vec3{tile.Position.x, tile.Position.y, 0}, _showResultDuration,
            0));
        strike->Show();
        _diceKingScrewVFXList.push_back(strike);
    }
}

void GameplayBoosterOverlayDiceKingUI::InitContainer() {
    // The last play left the number at ResultTextScale, so it goes back to 1 here; InitText undoes
    // the colour in the same way.
    if (_parts.txtDice)
        _parts.txtDice->transform().SetLocalScale({1, 1, 1});
    if (engine::Transform* die = _parts.transformDiceContent) {
        // Undoes the flight scale and the turns of the last play, and the die then waits at the
        // booster button, where the rise path begins.
        die->SetLocalScale({DiceRestScale, DiceRestScale, DiceRestScale});
        die->SetLocalEulerAngles({0, 0, 0});
        if (Data())
            die->SetPosition({Data()->BoosterPosition.x, Data()->BoosterPosition.y, 0});
    }
}

void GameplayBoosterOverlayDiceKingUI::InitText() {
    if (_parts.txtDice)
        _parts.txtDice->SetTextColor(TextColor);
}

void GameplayBoosterOverlayDiceKingUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    if (!_playable) {
        RaiseAtOnce(effect, BoosterType::DiceKing, data->OnBoosterAnimationInitiated,
                    data->OnBoosterAnimationCompleted);
        return;
    }
    // The plain cast holds because _playable became true only after the dynamic_cast in InitVFX
    // succeeded, so the data must still be the one the overlay was shown with.
    const auto* blast = static_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get());
    GameplayBoosterOverlayDiceKingAnimViewController* look = _parts.diceKingAnimViewController;
    if (look) {
        // The number is the size of the first match group, while the strikes follow the first
        // affected set; a group of 5 blast tiles shows 5.
        look->RefreshDiceNumber(
            static_cast<int>(blast->MatchGroupDataList->front().BlastTileDataList.size()));
        look->PlayIdleAnimation();
    }
    const engine::Vec3 B{data->BoosterPosition.x, data->BoosterPosition.y, 0};
    const engine::Vec3 M = _parts.transformPathMiddleContent->position();
    const engine::Vec3 L = _parts.transformPathEndContent->position();
    const float P = _pathDuration;
    const float R = _showResultDuration;
    engine::PathOptions options;
    options.type = engine::PathType::CatmullRom;
    options.mode = engine::PathMode::TopDown2D;
    options.resolution = 10;
    // The middle point lies halfway across and three quarters of the way up: from B = (0, 0) to M
    // = (4, 8) it is (2, 6), so the throw arcs above the straight line.
    const std::vector<engine::Vec3> rise{B, {B.x + 0.5f * (M.x - B.x), M.y - 0.25f * (M.y - B.y), 0}, M};
    // A third of the way back from the landing point: with M = (1, 8) and L = (4, 0) it is (3.01,
    // 6), so the die covers most of its way across while still high and then drops steeply.
    const std::vector<engine::Vec3> fall{M, {L.x + 0.33f * (M.x - L.x), M.y - 0.25f * (M.y - L.y), 0}, L};
    engine::Transform& die = *_parts.transformDiceContent;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, engine::Tweens::Path(die, rise, P / 2, options).SetEase(engine::Ease::OutQuad));
    // Two whole turns, counted as turns: the die tumbles rather than settling back the short way.
    sequence.Insert(0, engine::Tweens::Rotate(die, {0, 0, 720}, P, engine::RotateMode::FullTurns)
                           .SetEase(engine::Ease::OutQuad));
    sequence.InsertCallback(0, [look] {
        if (look)
            look->PlayDistortionAnimation();
    });
    // Full size is reached before the landing: with P = 1.125 s the growth ends at 0.7875 s, a
    // little after the top of the throw at 0.5625 s.
    sequence.Insert(0, engine::Tweens::Scale(die, DiceFlightScale, 0.7f * P).SetEase(engine::Ease::OutQuad));
    sequence.InsertCallback(0, [] {
        BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterDiceKing);
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::DiceKingBooster);
    });
    sequence.Insert(P / 2, engine::Tweens::Path(die, fall, P / 2, options).SetEase(engine::Ease::InQuad));
    if (framework::BorderedTextMeshComponent* text = _parts.txtDice) {
        // The swelling ends inside the result time: landing at 1.125 s with R = 1.375 s, it takes
        // 1.2375 s and is over at 2.3625 s, before Initiated at 2.5 s.
        sequence.Insert(P, engine::Tweens::Scale(text->transform(), ResultTextScale, 0.9f * R)
                               .SetEase(engine::Ease::OutQuad));
        sequence.InsertCallback(P, [text] { text->SetTextColor(ResultTextColor); });
    }
    // Copied for the callback, so a later show that clears the member leaves this play's strikes
    // alone.
    std::vector<GameplayBoosterDiceKingScrewVFXUI*> strikes = _diceKingScrewVFXList;
    sequence.InsertCallback(P, [strikes] {
        for (GameplayBoosterDiceKingScrewVFXUI* strike : strikes)
            strike->PlayScrewVFX();
    });
    BoosterAnimationCallback initiated = data->OnBoosterAnimationInitiated;
    // The last entry in the sequence, so it also sets its length: the end follows at P + R, and
    // Initiated comes before Completed.
    sequence.InsertCallback(P + R, [initiated, effect] {
        if (initiated)
            initiated(effect, BoosterType::DiceKing);
    });
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    sequence.OnComplete([this, completed, effect] {
        if (completed)
            completed(effect, BoosterType::DiceKing);
        Hide();
    });
    sequence.SetTarget(this);
}
