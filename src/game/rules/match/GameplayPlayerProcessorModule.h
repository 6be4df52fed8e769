/*
 * Joins three streams: board input comes in through the press, hold and swipe handlers, changes of
 * the derby's game state through a token, and conclusions from the match module it owns. The
 * conclusion handlers take the same argument types as the three public events, with the match
 * module as sender on the way in and this module on the way out, so a listener here needs no tie
 * to the match module. The completion callbacks take the remaining move limits from their caller.
 */
#pragma once
// The player's side of a derby: lets board input through only while the round runs, hands the match
// module's conclusions first to the game mode and then to the presentation, turns the end of every board
// animation into the next step of the match cycle, and ends the cycle when the round or the derby is over.
#include <memory>

#include "framework/core/IEventBusService.h"
#include "framework/core/ZModule.h"
#include "framework/core/ZModuleData.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/boosters/IGameplayFirstTimeUserEvents.h"
#include "game/rules/input/GameInputManager.h"
#include "game/rules/match/GameplayMatchModule.h"
#include "game/rules/match/IGameplayDerbyData.h"

// The constructor takes references but keeps raw pointers: the first three are not null when
// built, and the objects behind them have to outlive this data.
class GameplayPlayerProcessorModuleData final : public framework::ZModuleData {
public:
    // `firstTimeUserEvents` answers and hears the tutorial; none plays without one.
    GameplayPlayerProcessorModuleData(
        IGameplayDerbyData& normalModeData, const IBoardTileConfigDataLookup& tiles,
        framework::IEventBusService& eventBus,
        std::shared_ptr<IGameplayFirstTimeUserEvents> firstTimeUserEvents = nullptr)
        : NormalModeData(&normalModeData),
          Tiles(&tiles),
          EventBus(&eventBus),
          FirstTimeUserEvents(std::move(firstTimeUserEvents)) {}
    IGameplayDerbyData* NormalModeData;
    const IBoardTileConfigDataLookup* Tiles;
    framework::IEventBusService* EventBus;
    // Shared ownership, and null by default, so test it before use.
    std::shared_ptr<IGameplayFirstTimeUserEvents> FirstTimeUserEvents;
};

class GameplayPlayerProcessorModule;

class GameplayPlayerProcessorModule final : public framework::ZModule<GameplayPlayerProcessorModuleData> {
public:
    explicit GameplayPlayerProcessorModule(std::shared_ptr<GameplayPlayerProcessorModuleData> data,
                                           BoardRandom random = BoardRandom::Default());
    ~GameplayPlayerProcessorModule() override;

    GameInputManager* Input() const { return _input; }
    // Lends the pointer without giving up ownership. It dangles once the unique_ptr lets its
    // module go, so fetch it again rather than keep it from round to round.
    GameplayMatchModule* MatchModule() const { return _matchModule.get(); }
    bool IsAllManagersAndModulesReady() const { return _ready; }

    void DeInitRoundBasedModules();
    void InitRoundBasedModules();
    void ModuleMatchInitiateCycle();
    void PlayerRacerFinishedRace();
    void OnBoosterCancelled();

    void OnBoardShiftCompleted(const PlayLimitMap& remaining, bool playerMoveLimitReached,
                               bool allAIsAtMoveLimit);
    void OnSwitchDeniedCompleted(const PlayLimitMap& remaining, bool allAIsAtMoveLimit);
    void ModuleMatchTerminateCycle();

    // The sender is this module, not the match module, although the arguments have the type that
    // the match module's own conclusions carry.
    framework::ZEvent<GameplayPlayerProcessorModule*, const SwitchConcludedEventArgs&> SwitchConcludedEvent;
    framework::ZEvent<GameplayPlayerProcessorModule*, const AutoMatchConcludedEventArgs&>
        AutoMatchConcludedEvent;
    framework::ZEvent<GameplayPlayerProcessorModule*, const BoosterBlastConcludedEventArgs&>
        BoosterBlastConcludedEvent;

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    std::unique_ptr<GameplayMatchModule> MakeMatchModule();
    void AddMatchEvents();
    void RemoveMatchEvents();
    void OnPressed(GameInputManager*, const LeftMouseButtonClickedEventArgs& e);
    void OnHeld(GameInputManager*, const LeftMouseButtonDownEventArgs& e);
    void OnSwiped(GameInputManager*, const LeftMouseButtonReleasedEventArgs& e);
    void OnGameStateChanged();
    void OnSwitchConcluded(GameplayMatchModule*, const SwitchConcludedEventArgs& e);
    void OnAutoMatchConcluded(GameplayMatchModule*, const AutoMatchConcludedEventArgs& e);
    void OnBoosterBlastConcluded(GameplayMatchModule*, const BoosterBlastConcludedEventArgs& e);

    BoardRandom _random;
    // Null until the module is given its input, and Input() hands out that null as it is.
    GameInputManager* _input = nullptr;
    std::unique_ptr<GameplayMatchModule> _matchModule;
    bool _ready = false;
    // Declared last, so it is destroyed first, while the match module and the other fields still
    // exist.
    framework::ZEventToken _gameStateToken;
};
