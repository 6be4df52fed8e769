// The player's side of a derby with a stand-in game mode and a presenter that finishes every animation at
// once: input through the board's colliders, conclusions to the game mode before the bus, and the cycle's
// end when the round is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
#include "framework/core/EventBusService.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/boosters/BoosterTestSupport.h"
#include "game/rules/boosters/GameplayBoosterData.h"
#include "game/rules/input/BoardTileView.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "game/rules/match/GameplayPlayerProcessorModule.h"
#include "game/rules/match/MatchTestSupport.h"

using engine::InputInjector;
using engine::Vec2;

namespace {

// Answers the processor's questions about the derby from public fields, so a test changes an
// answer by writing the field, even between two swipes. IsGameInPlay and IsRaceEnded are fixed,
// which leaves roundRunning and the gameStateChanged event for altering the state of the game.
struct StandInDerby final : IGameplayDerbyData {
    std::shared_ptr<GameplayMatchRecord> CurrentMatchData() const override { return match; }
    std::shared_ptr<IGameplayBoosterData> PlayerBoosterData() const override { return booster; }
    bool IsRoundRunning() const override { return roundRunning; }
    bool IsGameInPlay() const override { return true; }
    bool IsRaceEnded() const override { return false; }
    framework::ZEvent<>& GameStateChangedEvent() override { return gameStateChanged; }

    std::shared_ptr<GameplayMatchRecord> match;
    std::shared_ptr<IGameplayBoosterData> booster;
    bool roundRunning = true;
    framework::ZEvent<> gameStateChanged;
};

// Top row first, so "R R G P" is row 0. Swiping column 2 row 0 upwards swaps its G with the R
// above and makes R R R in row 0. Once those three are gone, columns 0 to 2 fall by one and row 1
// reads B Y Y Y, a cascade that needs no refilled tile.
const std::vector<std::string_view> kBoard = {
    "G B P R",
    "B Y Y G",
    "B G R Y",
    "R R G P",
};

// The tests drive the real processor with injected pointer input and read one log, in which the
// game mode, the bus, the match state and the tutorial all write, so the order between them can be
// checked. Animations end when a test calls Pump or a completion method itself.
class PlayerProcessor : public testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Input::Reset();
        // The layers have to exist before the tiles below look up BoardTile by name.
        engine::LayerMask::Define("BoardTile");
        engine::LayerMask::Define("InputBlocker");
        bus.Build();
        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        // The middle of the board: tile centres run from 0 to 3 on both axes.
        camGo->transform().SetPosition({1.5f, 1.5f, -10});
        camera = camGo->AddComponent<engine::Camera>();
        input = engine::GameObject::Create("Input")->AddComponent<GameInputManager>();

        auto record = std::make_shared<BoosterData>();
        auto config = boostertest::BoosterConfig(BoosterType::Bomb, 50);
        record->BoosterType = config->BoosterType;
        record->ConfigData = config;
        derby.booster = std::make_shared<GameplayBoosterData>(record);
        // Columns are the outer loop, so the view of a cell lands at index column * 4 + row, for
        // example column 2 row 1 at 9. BindViews relies on this order.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                engine::GameObject* go = engine::GameObject::Create("Tile");
                go->transform().SetPosition({static_cast<float>(c), static_cast<float>(r), 0});
                go->SetLayer(engine::LayerMask::NameToLayer("BoardTile"));
                // Tiles stand one unit apart, so unit colliders cover the board without gaps.
                go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
                views.push_back(go->AddComponent<BoardTileView>());
            }
        // The presenter: every animation ends at the next pump.
        bus.Register<SwitchGameplayActionEvent>([this](const SwitchGameplayActionEvent& e) {
            // A swipe that leads off the board comes without a result. Nothing is queued for it,
            // so no completion follows.
            if (!e.SwitchMatchResultData) {
                log.push_back("bus: switch without result");
                return;
            }
            bool denied = e.SwitchMatchResultData->MatchResult == MatchResult::Denied;
            log.push_back(denied ? "bus: switch denied" : "bus: switch matched");
            // The completion is queued instead of being called here, so the processor finishes
            // announcing the switch before it hears that the animation is over.
            pending.push_back(denied ? Completion::Denied : Completion::Shift);
        });
        bus.Register<AutoMatchGameplayActionEvent>([this](const AutoMatchGameplayActionEvent&) {
            log.push_back("bus: cascade");
            pending.push_back(Completion::Shift);
        });
        bus.Register<RegenerateBoardGameplayEvent>([this](const RegenerateBoardGameplayEvent&) {
            log.push_back("bus: regenerate");
            pending.push_back(Completion::Shift);
        });
        Play(kBoard, MatchState::None);
    }
    // The processor is taken down in the reverse order of Play, and destroyed before the world
    // with its tiles and camera is reset.
    void TearDown() override {
        processor->UnRegister();
        processor->End();
        processor.reset();
        engine::Application::ResetWorld();
    }

    // A derby on this board, its first match data in `start`, played by a new player processor.
    void Play(const std::vector<std::string_view>& rows, MatchState start) {
        // SetUp has already played a board when a test calls Play again. The old processor is
        // unregistered and ended first, because the assignment below destroys it only after the
        // new one has been constructed.
        if (processor) {
            processor->UnRegister();
            processor->End();
        }
        board = matchtest::MakeBoard(rows, boostertest::Kinds());
        derby.match = std::make_shared<GameplayMatchRecord>(board, nullptr, start);
        // The views still point to the tiles of the previous board and must show the new ones
        // before any swipe.
        BindViews();
        processor = std::make_unique<GameplayPlayerProcessorModule>(
            std::make_shared<GameplayPlayerProcessorModuleData>(derby, boostertest::Kinds(), bus, tutorial),
            BoardRandom{range, range});
        processor->Build();
        processor->Begin();
        processor->Register();
        // The log subscribes after Begin and Register, so state changes made during those calls
        // are not recorded. Each Play makes a new processor and a new match record, so no line is
        // logged twice.
        processor->SwitchConcludedEvent.Add(
            [this](GameplayPlayerProcessorModule*, const SwitchConcludedEventArgs& e) {
                log.push_back(
                    std::string("game mode: switch ") +
                    (e.SwitchMatchResultData->MatchResult == MatchResult::Denied ? "denied" : "matched"));
            });
        processor->AutoMatchConcludedEvent.Add(
            [this](GameplayPlayerProcessorModule*, const AutoMatchConcludedEventArgs&) {
                log.push_back("game mode: cascade");
            });
        derby.match->MatchStateChangedEvent.Add(
            [this](MatchState s) { log.push_back(std::string(ToString(s))); });
    }

    // Which of the processor's two completion methods an animation ends with:
    // OnBoardShiftCompleted or OnSwitchDeniedCompleted.
    enum class Completion { Shift, Denied };
    // The views show the tiles of their cells, as the board view does after each animation.
    void BindViews() {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                views[static_cast<std::size_t>(c * 4 + r)]->Data = board->CurrentTileDataArray.At(c, r);
    }
    // Runs until nothing is pending. A completed shift may announce a cascade, whose handler
    // queues another shift, so one call plays a switch through to the settled board. The entry is
    // taken off before the call because the call can append to the same queue.
    void Pump() {
        while (!pending.empty()) {
            Completion next = pending.front();
            pending.pop_front();
            if (next == Completion::Shift)
                processor->OnBoardShiftCompleted(limits, moveLimitReached, false);
            else
                processor->OnSwitchDeniedCompleted(limits, false);
            // The tiles have changed cells, and the next swipe must find the right tile behind
            // each collider.
            BindViews();
        }
    }
    void Frame() { engine::Application::Step(1, 1.0 / 60); }
    // A tile's world position equals its column and row, so the cell serves directly as the world
    // point.
    Vec2 Screen(int column, int row) {
        engine::Vec3 s = camera->WorldToScreenPoint({static_cast<float>(column), static_cast<float>(row), 0});
        return {s.x, s.y};
    }
    // Press, move and release each get a frame of their own, so the input manager sees them as
    // separate steps. The offset is in screen units with y upwards: {0, 40} swipes to the row
    // above.
    void SwipeOnScreen(int column, int row, Vec2 by) {
        Vec2 at = Screen(column, row);
        InputInjector::PointerDown(at);
        Frame();
        InputInjector::PointerMove({at.x + by.x, at.y + by.y});
        Frame();
        InputInjector::PointerUp({at.x + by.x, at.y + by.y});
        Frame();
    }
    // The round starts: the initial drop animation ends and input opens.
    void StartRound() {
        // The initial drop is not announced to the presenter, so its completion is queued by hand.
        // The log is cleared at the end to leave a test with its own entries alone.
        processor->ModuleMatchInitiateCycle();
        pending.push_back(Completion::Shift);
        Pump();
        log.clear();
    }

    // The fixed seed makes the refills the same on every run. The source is declared before the
    // range that refers to it, as members are constructed in this order.
    engine::RandomSource source{3};
    EngineBoardRandomSource range{source};
    framework::EventBusService bus;
    engine::Camera* camera = nullptr;
    GameInputManager* input = nullptr;
    std::vector<BoardTileView*> views;
    std::shared_ptr<BoardData> board;
    StandInDerby derby;
    std::unique_ptr<GameplayPlayerProcessorModule> processor;
    PlayLimitMap limits{{PlayLimitType::Move, 10.0f}};
    bool moveLimitReached = false;
    std::deque<Completion> pending;
    // Must stay above the tutorial, whose initialiser takes a reference to it.
    std::vector<std::string> log;
    // Inactive unless a test says otherwise.
    std::shared_ptr<matchtest::RecordingTutorial> tutorial =
        std::make_shared<matchtest::RecordingTutorial>(log);
};

TEST_F(PlayerProcessor, NoInputBeforeTheFirstBoardAnimationEnds) {
    SwipeOnScreen(2, 0, {0, 40});
    EXPECT_TRUE(log.empty());
    StartRound();
    EXPECT_EQ(processor->MatchModule()->State(), MatchState::WaitingInput);
    // The same swipe as before the round, so only the opened input can explain the different
    // outcome. Without a Pump the log ends at the announcement of the switch.
    SwipeOnScreen(2, 0, {0, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"SelectionVerified", "game mode: switch matched",
                                             "bus: switch matched"}));
}

TEST_F(PlayerProcessor, SwipeOffTheBoardReachesOnlyTheBus) {
    StartRound();
    // The tile in the top right corner is pulled towards column 4, which does not exist.
    SwipeOnScreen(3, 3, {40, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"bus: switch without result"}));
}

TEST_F(PlayerProcessor, DeniedSwipeGoesToTheGameModeAndBackToWaiting) {
    StartRound();
    // Both tiles at columns 0 and 1 of row 0 are red, so exchanging them forms no new line.
    SwipeOnScreen(0, 0, {40, 0});
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"SelectionDenied", "game mode: switch denied",
                                             "bus: switch denied", "WaitingInput"}));
}

TEST_F(PlayerProcessor, MatchWithCascadeSettlesBackToWaiting) {
    StartRound();
    SwipeOnScreen(2, 0, {0, 40});
    Pump();
    // Keeps begin() + 7 within the log. Only these seven entries are fixed by the board; refilled
    // tiles may bring further cascades, so after them just the last state is checked.
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 7),
              (std::vector<std::string>{"SelectionVerified", "game mode: switch matched",
                                        "bus: switch matched", "WaitingInput", "SelectionVerified",
                                        "game mode: cascade", "bus: cascade"}));
    EXPECT_EQ(log.back(), "WaitingInput");
}

TEST_F(PlayerProcessor, InputDuringAPausedRoundIsIgnoredAndAGameStateChangeClosesTheBoard) {
    StartRound();
    derby.roundRunning = false;
    SwipeOnScreen(2, 0, {0, 40});
    EXPECT_TRUE(log.empty());
    // The round runs again before the event is raised, so the silence after the second swipe comes
    // from the event and not from the flag.
    derby.roundRunning = true;
    derby.gameStateChanged.Raise();
    SwipeOnScreen(2, 0, {0, 40});
    EXPECT_TRUE(log.empty()) << "closed until the next board animation ends";
}

TEST_F(PlayerProcessor, LastMoveEndsTheCycleEvenWhileACascadeRuns) {
    StartRound();
    SwipeOnScreen(2, 0, {0, 40});
    moveLimitReached = true;
    limits = {{PlayLimitType::Move, 0.0f}};
    // Called directly to complete the switch's shift alone; Pump would go on to play the cascade
    // as well.
    processor->OnBoardShiftCompleted(limits, true, false);
    EXPECT_EQ(processor->MatchModule()->State(), MatchState::None);
    EXPECT_NE(std::find(log.begin(), log.end(), "bus: cascade"), log.end())
        << "the cascade is still reported";
}

TEST_F(PlayerProcessor, DuringTheCoreTutorialTheBoardTakesInputFromBegin) {
    // Set before Play so that the new processor finds the Core part in progress from Begin on.
    // StartRound is left out: no animation has to end before this swipe.
    tutorial->coreInProgress = true;
    // The derby's first match data waits for input while the Core part runs.
    Play(kBoard, MatchState::WaitingInput);
    log.clear();
    SwipeOnScreen(2, 0, {0, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"SelectionVerified", "game mode: switch matched",
                                             "bus: switch matched"}));
}

TEST_F(PlayerProcessor, TheTutorialHearsOfAFilledBoardAtEachSettleThatLeavesNoLineToBlast) {
    // A swipe at column 2 row 0 upwards lines up R R R along row 0; the fall lines up Y Y Y in row 1, and
    // the fall after that B B B in row 1, whatever the refill brings.
    const std::vector<std::string_view> twoCascades = {
        "Y R G P", "P Y R B", "G B B R", "B Y Y G", "B G R Y", "R R G P",
    };
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "tutorial active" : "tutorial over");
        tutorial->active = active;
        Play(twoCascades, MatchState::None);
        StartRound();
        SwipeOnScreen(2, 0, {0, 40});
        std::vector<bool> cascadeLeft, reported;
        // Stands in for Pump to look at each settle by itself. Every pending entry is a Shift
        // here, as the swipe matches, so it is dropped unread, and clearing the log first ties a
        // report to this one completion.
        while (!pending.empty()) {
            pending.pop_front();
            log.clear();
            processor->OnBoardShiftCompleted(limits, false, false);
            BindViews();
            cascadeLeft.push_back(!board->AutoMatchGroupDataList.empty());
            reported.push_back(std::count(log.begin(), log.end(), "tutorial: board filled") == 1);
        }
        // The falls after R R R, Y Y Y and B B B make three settles at least; the refill may add
        // more. With the tutorial active, the first two leave a line to blast and must report
        // nothing, and the last must report once.
        ASSERT_GE(cascadeLeft.size(), 3u);
        EXPECT_TRUE(cascadeLeft[0]) << "the first cascade step leaves the second one to come";
        EXPECT_FALSE(cascadeLeft.back());
        for (std::size_t i = 0; i < cascadeLeft.size(); ++i)
            EXPECT_EQ(reported[i], active && !cascadeLeft[i]) << "settle " << i;
    }
}

TEST_F(PlayerProcessor, ARegeneratedBoardIsAFilledBoardForTheTutorial) {
    tutorial->active = true;
    Play({"G B R G", "R G B R", "B R G B", "G B R G"}, MatchState::InitialBoardShift);
    // The case depends on a board without a possible move, so this is checked before the
    // completion that has to lock and regenerate it.
    ASSERT_FALSE(Match3BoardGenerator::HasPossibleMoves(board->CurrentTileDataArray));
    log.clear();
    // The first completion settles the board by itself, as Play started the match in
    // InitialBoardShift. The regeneration's own completion stays queued, so the report is seen to
    // come without waiting for it.
    processor->OnBoardShiftCompleted(limits, false, false);
    EXPECT_EQ(log, (std::vector<std::string>{"WaitingInput", "BoardLocked", "bus: regenerate",
                                             "tutorial: board filled"}));
}

}  // namespace
