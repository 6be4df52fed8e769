#pragma once
// A board on screen without the game around it: the rules' board of a small authored layout, the board
// view with its real tile views from a real tile pool, the delayed-call host, and a stepped clock. What
// the board reaches outside itself (haptics, sounds, the bus, the tutorial) is recorded here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/derby/DerbyThemeConfigData.h"
#include "engine/core/Random.h"
#include "framework/core/EventBusService.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "presentation/board/board/BoardController.h"
#include "presentation/board/pools/GamePoolBehaviour.h"

namespace boardview {

// Plain tiles, arrows of both directions, bombs and thunders of every colour.
BoardTileConfigDataSet Kinds();

// The rules' board of `rows`, top row first: R G B Y P O plain tiles, a second letter for a special tile
// of that colour (h horizontal arrow, v vertical arrow, b bomb, t thunder). Every tile Idle, or Spawning.
std::shared_ptr<BoardData> MakeBoard(const std::vector<std::string_view>& rows,
                                     const BoardTileConfigDataSet& kinds, bool spawning = false);

class BoardWorld : public ::testing::Test {
public:
    // Frames of 5 ms: every time the board keeps falls between two frames' checks by at most that.
    static constexpr double kFrame = 0.005;

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the board of `rows`.
    void Build(const std::vector<std::string_view>& rows, bool spawning = false);
    // Steps the clock on by `seconds` (whole frames).
    void Run(double seconds);
    double Now() const { return frames * kFrame; }
    // Steps until `done` holds or `limit` seconds have passed; the time it held, or a negative value.
    template <class F>
    double RunUntil(F done, double limit) {
        const double end = Now() + limit;
        while (Now() < end - 1e-9) {
            if (done())
                return Now();
            Step();
        }
        return done() ? Now() : -1;
    }
    void Step();

    BoardTileController* Tile(int column, int row) const { return board->TileControllerAt(column, row); }
    presentation::BoardTileView* View(int column, int row) const {
        BoardTileController* tile = Tile(column, row);
        return tile ? tile->ShownView() : nullptr;
    }
    // The board's cell centre as the board laid it out.
    engine::Vec2 Cell(int column, int row) const;

    BoardTileConfigDataSet kinds = Kinds();
    std::shared_ptr<BoardData> boardData;
    std::unique_ptr<BoardController> board;
    BoardView* boardView = nullptr;
    GamePoolBehaviour<presentation::BoardTileView>* pool = nullptr;
    framework::EventBusService bus;
    // The board's column delays, drawn from a source the test can replay.
    std::uint64_t seed = 7;
    engine::RandomSource random{seed};
    bool coreTutorialComplete = true;
    std::vector<std::string> haptics;
    std::vector<std::string> sounds;
    std::vector<double> shiftCompletedAt;
    std::vector<double> colorChangeCompletedAt;
    DerbyThemeColorData theme;
    int frames = 0;
};

}  // namespace boardview
