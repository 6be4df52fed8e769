#pragma once
// One marker of the mini race track: the player's pin or an AI racer's dot, placed along the track by
// the race view. Its look follows the standing, the size of the field and, in Elimination rounds,
// whether the racer is inside the qualifying places; the player's pin draws above every dot and the
// dots are layered by standing, the leader on top.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"

class GameplayProgressInfoRacerView : public engine::Component {
public:
    struct Look {
        std::string sprite;
        std::string colorHex;
    };
    // The marker's look for a racer in standing `standing` of `racerCount`; `qualified` is the
    // Elimination round's qualifying count, 0 in other rounds.
    static Look LookOf(bool isPlayer, int standing, int racerCount, int qualified);

    void SetParts(engine::Image* player, engine::Image* ai) {
        _player = player;
        _ai = ai;
    }
    void SetRacer(GameplayRacerDataPtr racer, int racerCount, int qualified);
    // Called after the marker's look followed a standing change, for the track to layer its markers again.
    void SetOnStandingChanged(std::function<void()> onStandingChanged) {
        _onStandingChanged = std::move(onStandingChanged);
    }
    const GameplayRacerDataPtr& Racer() const { return _racer; }
    const Look& CurrentLook() const { return _look; }

    void Init();
    void RefreshImages();
    // Places the marker at this local x of the track.
    void RefreshSliderProgress(float x);

    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    void Unsubscribe();

private:
    engine::Ref<engine::Image> _player;
    engine::Ref<engine::Image> _ai;
    GameplayRacerDataPtr _racer;
    int _racerCount = 0;
    int _qualified = 0;
    Look _look;
    std::function<void()> _onStandingChanged;
    framework::ZEventToken _token;
    bool _subscribed = false;
};
