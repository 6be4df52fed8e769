#pragma once
// Boards, group descriptions and scripted draws for the match checker's tests.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTestSupport.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/boosters/IGameplayFirstTimeUserEvents.h"
#include "game/rules/match/InputDirection.h"
#include "game/rules/match/MatchGroupData.h"
#include "game/rules/match/SwitchResultData.h"

namespace matchtest {

// Plain tiles, arrows of both directions, bombs and thunders of every colour; bombs blast an area of
// `bombSize` by `bombSize`, thunders draw `thunderCount` tiles.
BoardTileConfigDataSet Kinds(int bombSize = 3, int thunderCount = 2);

// A board whose live grid and snapshot are `rows` (the notation of the board tests, top row first). Each
// tile stands at position (column, row), so moves of positions show.
std::shared_ptr<BoardData> MakeBoard(const std::vector<std::string_view>& rows,
                                     const BoardTileConfigDataSet& kinds);
// The same with the asset's colour shares given.
std::shared_ptr<BoardData> MakeBoard(const std::vector<std::string_view>& rows,
                                     const BoardTileConfigDataSet& kinds,
                                     BoardTileColorTypePercentageMap shares);

// Swipes the tile at `cell` towards `direction` through a switch verification module of the board, as the
// match module does at a press and a swipe.
SwitchMatchResultData Swipe(const std::shared_ptr<BoardData>& board, BoardTileIndexData cell,
                            InputDirection direction);

// "Type c,r +delay: c,r c,r ...": the kind, the origin's cell, the group's delay and the cells of its
// blasted tiles in order.
std::string Describe(const MatchGroupData& group);
std::vector<std::string> Describe(const std::vector<MatchGroupData>& groups);

// Float draws fixed in advance; each must ask for the expected bounds.
class ScriptedFloatRandom final : public BoardFloatRandomSource {
public:
    struct Draw {
        float Lo, Hi, Value;
    };
    void Expect(std::initializer_list<Draw> draws) {
        _draws.insert(_draws.end(), draws.begin(), draws.end());
    }
    float Range(float lo, float hi) override;
    bool Done() const { return _draws.empty(); }

private:
    std::deque<Draw> _draws;
};

// Gives the match checker scripted draws while it lives; afterwards the checker draws from the engine
// again. When it goes it checks that no working board was left behind.
class ScriptedChecker {
public:
    ScriptedChecker();
    ~ScriptedChecker();
    ScriptedChecker(const ScriptedChecker&) = delete;
    ScriptedChecker& operator=(const ScriptedChecker&) = delete;

    // Scripts the thunder draws in order.
    void ExpectDraws(const std::vector<boardtest::ScriptedRandom::Draw>& draws) {
        for (const auto& draw : draws)
            Thunder.Expect({draw});
    }

    boardtest::ScriptedRandom Thunder{"thunder draws"};
    ScriptedFloatRandom Delays;
};

// A swipe on a board and the groups it must form, described as by Describe.
struct SwitchCase {
    const char* name;
    std::vector<std::string> rows;
    BoardTileIndexData selected;
    InputDirection direction;
    std::vector<std::string> groups;
    // The thunder draws as (lower bound, upper bound, value).
    std::vector<boardtest::ScriptedRandom::Draw> draws = {};
    int bombSize = 3;
};
void PrintTo(const SwitchCase& c, std::ostream* os);
std::string CaseName(const testing::TestParamInfo<SwitchCase>& info);

// Runs the case and checks its groups and that every scripted draw was made.
SwitchMatchResultData ExpectSwitch(const SwitchCase& c, ScriptedChecker& checker);

// A tutorial whose answers the test sets; every report and event lands in the given log as
// "tutorial: switch c,r c,r", "tutorial: board filled" and "first-time event <name>".
class RecordingTutorial final : public IGameplayFirstTimeUserEvents {
public:
    explicit RecordingTutorial(std::vector<std::string>& log) : _log(&log) {}

    bool IsCoreTutorialPartActive() const override { return coreActive; }
    void SendFirstTimeUserEvent(std::string_view eventName) override {
        _log->push_back("first-time event " + std::string(eventName));
    }
    bool IsCoreTutorialPartInProgress() const override { return coreInProgress; }
    bool IsTutorialActive() const override { return active; }
    std::optional<GameplayTutorialSwitchCells> CurrentSwitchStepCells() const override { return cells; }
    void ReportSwitchStepAction(BoardTileIndexData selected, BoardTileIndexData switched) override;
    void ReportBoardFillCompletedStepAction() override { _log->push_back("tutorial: board filled"); }
    bool IsHintHeld() const override { return hintHeld; }

    bool coreActive = false;
    bool coreInProgress = false;
    bool active = false;
    std::optional<GameplayTutorialSwitchCells> cells;
    bool hintHeld = false;

private:
    std::vector<std::string>* _log;
};

}  // namespace matchtest
