#pragma once
// What the race asks of the first-launch tutorial: whether that part is still ahead of the player or
// under way, and what the step being played says about the race (run, or hold still while the player is
// shown something). The race's decisions talk to this narrow face so they can be followed without a
// tutorial manager; without one the tutorial counts as done and never holds the race.
#include <optional>

class RaceTutorial {
public:
    virtual ~RaceTutorial() = default;
    virtual bool IsCorePartComplete() const = 0;
    virtual bool IsCorePartInProgress() const = 0;
    // Whether the current step lets the race run; none when there is no current step or it says nothing
    // about the race.
    virtual std::optional<bool> CurrentStepRaceActive() const = 0;

    // A step of the core part under way holds the race: every horse stands still.
    bool HoldsRace() const {
        const std::optional<bool> active = CurrentStepRaceActive();
        return IsCorePartInProgress() && active && !*active;
    }
};

// The running application's tutorial, read at every question.
class ManagerRaceTutorial final : public RaceTutorial {
public:
    bool IsCorePartComplete() const override;
    bool IsCorePartInProgress() const override;
    std::optional<bool> CurrentStepRaceActive() const override;
};
