#pragma once
// The race screen of the gameplay screen: it builds the race strip for the derby's current race when it
// shows, follows the derby from race to race (cameras back at the box when the next race becomes
// current, the strip rebuilt once the curtain between rounds is half closed), passes the first-launch
// tutorial's steps on to the horses and takes everything down when it hides. It changes nothing in the
// derby.
#include <memory>

#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZController.h"
#include "presentation/game/race/GameplayRaceScreenModel.h"
#include "presentation/game/race/GameplayRaceScreenView.h"
#include "presentation/game/race/GameplayRaceView.h"

class RaceAudio;
class RaceTutorial;

class GameplayRaceScreenController
    : public framework::ZController<GameplayRaceScreenModel, GameplayRaceScreenModelData,
                                    GameplayRaceScreenView> {
public:
    GameplayRaceScreenController();
    ~GameplayRaceScreenController() override;

    // What the board's effects reach: the player's horse, and its glow after the first trail.
    engine::Transform* GetPlayerRacerTransform() const;
    void PlayPlayerRacerBlastTrailAnimation(float delay);
    // The curtain between rounds is half closed: the strip is rebuilt for the race now current. A rebuild
    // for the race the strip already shows changes nothing.
    void PrepareForNextRound();

    GameplayRaceView* Race() const { return _race.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    GameplayRaceView::Setup MakeSetup() const;
    void FollowCurrentRace();

    std::unique_ptr<RaceAudio> _audio;
    std::unique_ptr<RaceTutorial> _tutorial;
    std::unique_ptr<GameplayRaceView> _race;
    std::vector<framework::ZEventSubscription> _subscriptions;
    framework::ZEventSubscription _raceStateSubscription;
};
