#pragma once
// The player of derby-sim: reports what a player's taps and the views would report to the tutorial, plays
// the board through the board rules' input, presses the results screen's home button, and in the lobby
// starts the next derby the way the derby card, the play-level popup and the booster selection do. It acts
// at most once a frame and only where a player could.
#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"

class DerbySimBot {
public:
    DerbySimBot(HeadlessDerbyPresenter& presenter, std::uint64_t seed, bool verbose);

    // One frame's worth of play.
    void Step(float deltaTime);
    // The next derby may be entered from the lobby (the driver stops asking once it has enough).
    void SetAllowNextDerby(bool allow) { _allowNextDerby = allow; }
    // Why the bot cannot go on, when it cannot.
    const std::string& Stuck() const { return _stuck; }

private:
    void PlayTutorial();
    void PlayBoard();
    void PlayResults();
    void PlayLobby();
    // The tutorial's current step action when a step is under way.
    bool ReportCurrentStepAction();

    HeadlessDerbyPresenter& _presenter;
    engine::RandomSource _random;
    bool _verbose;
    bool _allowNextDerby = true;
    std::string _stuck;
    float _sinceMove = 0;
    float _onResults = 0;
    float _inLobby = 0;
    double _nextStatusAt = 0;
};
