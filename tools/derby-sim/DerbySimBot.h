#pragma once
// The player of derby-sim: reports what a player's taps and the views would report to the tutorial, plays
// the board through the board rules' input, presses the results screen's home button, and in the lobby
// starts the next derby the way the derby card, the play-level popup and the booster selection do. It acts
// at most once a frame and only where a player could. With a mix it also draws, per derby, what else a
// player does (see DerbySimMix) and tells the ledger the situations only it can see.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DerbySimMix.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/Random.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"

class DerbyLedger;

class DerbySimBot {
public:
    DerbySimBot(HeadlessDerbyPresenter& presenter, DerbyLedger& ledger, const DerbySimMix& mix,
                std::uint64_t seed, bool verbose);

    // One frame's worth of play.
    void Step(float deltaTime);
    // The next derby may be entered from the lobby (the driver stops asking once it has enough).
    void SetAllowNextDerby(bool allow) { _allowNextDerby = allow; }
    // Why the bot cannot go on, when it cannot.
    const std::string& Stuck() const { return _stuck; }

private:
    // What the bot does in the derby it enters, drawn when it enters.
    struct Plan {
        bool idle = false;
        // Seconds of running rounds after which the player leaves, or switches away; negative: never.
        float leaveAfter = -1;
        float awayAfter = -1;
        float awaySeconds = 0;
    };

    // A derby to enter and what to do in it.
    struct Choice {
        std::shared_ptr<const DerbyConfigData> derby;
        Plan plan;
        int multiplierSteps = 0;
    };

    void PlayTutorial();
    void PlayBoard();
    void PlayResults();
    void PlayLobby();
    // Draws the next derby among the open ones, and the plan for it.
    Choice Choose(const std::vector<DerbyConfigDataPtr>& open);
    // Follows the derby's plan: leaving and switching away.
    void FollowPlan(float deltaTime);
    // Works the lobby's tutorial part one report at a time; true while it has something to do.
    bool PlayLobbyTutorial();
    void Deliver(const TutorialActionDataPtr& action);
    // Spins the horse page's slot until the horse may race the derby or no energy is left; false when it
    // still may not.
    bool RefillStamina(const std::shared_ptr<const DerbyConfigData>& derby);
    // A derby made for the run: the first round of an authored derby whose first round eliminates, as its
    // only round; none when no derby starts so.
    std::shared_ptr<const DerbyConfigData> LastEliminationDerby() const;
    // A derby made for the run: the last round of an authored derby whose last round has a last-chance
    // time limit, raced by as many racers as that derby's first round; none when no derby ends so.
    std::shared_ptr<const DerbyConfigData> LastChanceDerby() const;

    HeadlessDerbyPresenter& _presenter;
    DerbyLedger& _ledger;
    DerbySimMix _mix;
    engine::RandomSource _random;
    bool _verbose;
    bool _allowNextDerby = true;
    std::string _stuck;
    float _sinceMove = 0;
    float _onResults = 0;
    float _inLobby = 0;
    float _tiredWait = 0;
    double _nextStatusAt = 0;
    Plan _plan;
    std::optional<Choice> _choice;
    float _running = 0;
    bool _awayDone = false;
    // Lobby tutorial: the step last reported to and how often in a row.
    const void* _lastTutorialStep = nullptr;
    int _sameStepReports = 0;
    float _sinceTutorialReport = 0;
};
