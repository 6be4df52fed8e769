#pragma once
// The banners that frame each round: the countdown before it (the round's name, a starting line and the
// seconds left), the round's title for 1.5 s when play starts ("ROUND n", "FINAL ROUND", "RACE START!" or
// the sprint banner) and a banner while the board is being regenerated. It follows the current round's
// state, the board play's state and the countdown, and changes nothing in the game.
#include <cstdint>
#include <string>

#include "engine/anim/Tween.h"
#include "framework/mvc/ZView.h"
#include "game/rules/match/MatchState.h"
#include "presentation/game/overlays/GameplayRoundInfoOverlayModel.h"
#include "presentation/game/overlays/RoundInfoBannerAnimView.h"

namespace framework {
class BorderedTextUIComponent;
}

class GameplayRoundInfoOverlayView
    : public framework::ZView<GameplayRoundInfoOverlayModel, GameplayRoundInfoOverlayModelData> {
public:
    // How long the round's title stays up.
    static constexpr float RoundInProgressTitleDuration = 1.5f;
    // From the round's start clip to the countdown banner, when the derby has several rounds.
    static constexpr float CountdownBannerDelay = 1.0f;

    struct Parts {
        engine::Animator* animator = nullptr;
        framework::BorderedTextUIComponent* defaultRoundInfo = nullptr;
        framework::BorderedTextUIComponent* sprintRoundInfo = nullptr;
        framework::BorderedTextUIComponent* roundBeginInfo = nullptr;
        framework::BorderedTextUIComponent* roundBeginCountDownInfo = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnRoundStateChanged(GameplayRoundStateData* sender, const GameplayRoundStateChangedEventArgs& e);
    void OnMatchStateChanged(MatchState state);
    void OnNextRoundTimerUpdated(GameplayRoundData* sender, const framework::ZEventArgs& e);

    // The banners, by their place in the overlay.
    RoundInfoBannerAnimView& DefaultRound() { return _default; }
    RoundInfoBannerAnimView& SprintRound() { return _sprint; }
    RoundInfoBannerAnimView& WaitingOpponent() { return _waiting; }
    RoundInfoBannerAnimView& ShufflingBoard() { return _shuffling; }
    RoundInfoBannerAnimView& RoundBegin() { return _roundBegin; }
    const Parts& Texts() const { return _parts; }
    bool IsRoundTitleTimerRunning() const { return _titleTimerRunning; }

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshState(bool byRound, bool byMatch);
    void RefreshCanvas();
    void ActivateRoundBeginState();
    void ActivateRoundInProgressState();
    void StartRoundTitleTimer();
    void OnRoundInProgressTimerStopped();
    void RefreshCountdownText();
    int CurrentRoundIndex() const;
    int RoundConfigCount() const;

    Parts _parts;
    RoundInfoBannerAnimView _default, _sprint, _waiting, _shuffling, _roundBegin;
    engine::Sequence _countdownSequence;
    bool _titleTimerRunning = false;
    std::uint64_t _titleTimerGeneration = 0;
};
