// One tile's animations on a stepped clock: what ends a blast, what a shake leaves behind, and the idle
// play of special tiles.
#include "presentation/board/tiles/BoardTileView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardTestWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace boardview {
namespace {

// Plays single-tile animations on a small board built from text such as "R G" and checks each
// tile's view partway through and after the end. A test calls Build first, takes the view pointer
// from View, starts an animation through the tile's controller and moves the clock with Run, Step
// or RunUntil. The view pointer is taken before playing because a finished blast hides the view
// and sends it back to the pool, after which the tile no longer shows one. Ends are counted
// through Completions, whose counters live in the fixture.
bool Unturned(const engine::Transform& t) {
    const engine::Vec3 e = t.localEulerAngles();
    // Both ends of the circle count as unturned: 0.005 passes, and so does 359.995, which is the
    // same small tilt the other way.
    auto none = [](float a) { return std::abs(a) < 1e-2f || std::abs(a - 360) < 1e-2f; };
    return none(e.x) && none(e.y) && none(e.z);
}

class BoardTileViewTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        coreTutorialComplete = false;  // tiles stand in place from the start
    }
    // Returns an index into `counts`, not a number of completions; read the number with
    // *counts[index]. Each counter sits on the heap so that the pointer held by the handler stays
    // good when the vector grows.
    int Completions(int column, int row) {
        BoardTileController* tile = Tile(column, row);
        auto* count = new int(0);
        counts.emplace_back(count);
        tile->BlastAnimationCompletedEvent.Add(
            [count](BoardTileController*, const framework::ZEventArgs&) { ++*count; });
        return static_cast<int>(counts.size()) - 1;
    }
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(BoardTileViewTest, AFadeEndsTheTileOnceEvenWhenTwoGroupsBlastIt) {
    Build({"R G"});
    const int fades = Completions(0, 0);
    const int merges = Completions(1, 0);
    presentation::BoardTileView* faded = View(0, 0);
    presentation::BoardTileView* merged = View(1, 0);
    Tile(0, 0)->PlayBlastAnimation(0.1f);
    Tile(0, 0)->PlayBlastAnimation(0.3f);  // the same tile in a second group
    Tile(1, 0)->PlayMergeAnimation(0.1f, Cell(0, 0));
    Tile(1, 0)->PlayMergeAnimation(0.0f, Cell(0, 0));

    // The fade waits 0.1 s and lasts 0.15 s, so 0.075 s into it the alpha is about one half.
    Run(0.1 + 0.075);
    EXPECT_NEAR(faded->TileRenderer()->alpha(), 0.5f, 0.05f);
    EXPECT_TRUE(faded->Visible());
    // The 0.3 is measured from the start of the plays, not from this call, as 0.175 s have already
    // passed. It also shows that the first call's delay of 0.1 holds and that the later calls with
    // 0.3 and 0.0 change nothing.
    const double done = RunUntil([&] { return *counts[fades] > 0 && *counts[merges] > 0; }, 1.0);
    EXPECT_NEAR(done, 0.3, 2 * kFrame + 1e-6);  // 0.1 + the longer of 0.15 and 0.2
    // A second fade started with the 0.3 delay would end at 0.45 s, well inside this extra half
    // second.
    Run(0.5);
    EXPECT_EQ(*counts[fades], 1);
    EXPECT_EQ(*counts[merges], 1);
    // Both hid and went back to their pool.
    for (presentation::BoardTileView* view : {faded, merged}) {
        EXPECT_FALSE(view->Visible());
        EXPECT_EQ(view->transform().parent(), &pool->transform());
    }
    EXPECT_EQ(Tile(0, 0)->ShownView(), nullptr);
}

TEST_F(BoardTileViewTest, AMergeFliesIntoItsPlaceAtHalfSize) {
    Build({"R G"});
    presentation::BoardTileView* view = View(1, 0);
    Tile(1, 0)->PlayMergeAnimation(0, Cell(0, 0));
    // Stops one frame short of the 0.2 s flight, because at its end the view hides and leaves the
    // board.
    Run(0.2 - kFrame);
    EXPECT_NEAR(view->transform().position().x, Cell(0, 0).x, 0.1f);
    EXPECT_NEAR(view->transform().localScale().x, 0.5f, 0.05f);
}

TEST_F(BoardTileViewTest, AThunderShakeLeavesTheTileAsItWas) {
    Build({"R"});
    presentation::BoardTileView* view = View(0, 0);
    Tile(0, 0)->PlayThunderShakeAnimation(0.05f);
    bool moved = false;
    // Sampled on every frame: the tile ends as it began, so a check at the end alone would also
    // pass for a shake that never ran.
    for (int i = 0; i < 60; ++i) {
        Step();
        const engine::Vec3 s = view->transform().localScale();
        moved = moved || std::abs(s.x - 1) > 0.02f || std::abs(view->transform().localEulerAngles().z) > 1;
    }
    EXPECT_TRUE(moved);
    Run(0.5);
    EXPECT_NEAR(view->transform().localScale().x, 1.0f, 1e-4);
    EXPECT_NEAR(view->transform().localScale().y, 1.0f, 1e-4);
    EXPECT_TRUE(Unturned(view->transform()));
}

TEST_F(BoardTileViewTest, AWhirlpoolShrinksTheTileAwayAndGivesItsViewBack) {
    Build({"R"});
    presentation::BoardTileView* view = View(0, 0);
    Tile(0, 0)->PlayWhirlpoolAnimation();
    Run(0.06);
    EXPECT_NEAR(view->transform().localScale().x, 1.05f, 0.01f);
    // At 0.56 s the view still shows, and two frames past 0.6 s it is gone, which pins the end
    // between the two.
    Run(0.5);
    EXPECT_TRUE(view->Visible());
    Run(0.04 + 2 * kFrame);
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(view->transform().parent(), &pool->transform());
}

TEST_F(BoardTileViewTest, OnlySpecialTilesIdleAndTheirBounceComesWithinThreeToSevenSeconds) {
    Build({"R Rh Gv Bb Yt"});
    EXPECT_FALSE(View(0, 0)->IdleBounceSequence().IsActive());
    EXPECT_FALSE(View(0, 0)->IdleRotationSequence().IsActive());
    for (int c = 1; c < 5; ++c) {
        presentation::BoardTileView* view = View(c, 0);
        EXPECT_TRUE(view->IdleBounceSequence().IsActive()) << c;
        EXPECT_TRUE(view->IdleRotationSequence().IsActive()) << c;
    }
    // Before three seconds no special tile squashes; it rocks gently all the time.
    double firstSquash[5] = {-1, -1, -1, -1, -1};
    float largestRock = 0;
    // Runs past 7.0 s, the latest moment a first squash may come.
    while (Now() < 7.5) {
        Step();
        for (int c = 1; c < 5; ++c) {
            const engine::Transform& content = *View(c, 0)->Content();
            if (firstSquash[c] < 0 && std::abs(content.localScale().x - 1) > 1e-3f)
                firstSquash[c] = Now();
            float z = content.localEulerAngles().z;
            // Folds the angle so that a rock to either side counts by its size: 357.5 becomes 2.5.
            z = z > 180 ? 360 - z : z;
            largestRock = std::max(largestRock, z);
        }
    }
    for (int c = 1; c < 5; ++c) {
        // A tile that never squashed still holds -1 and fails here.
        EXPECT_GE(firstSquash[c], 3.0) << c;
        EXPECT_LE(firstSquash[c], 7.0 + 2 * kFrame) << c;
    }
    EXPECT_NEAR(largestRock, 2.5f, 0.05f);
    EXPECT_NEAR(View(0, 0)->Content()->localScale().x, 1.0f, 1e-6);
}

TEST_F(BoardTileViewTest, ATileTurningSpecialStartsIdlingAtTheQuarterTurn) {
    Build({"R"});
    presentation::BoardTileView* view = View(0, 0);
    // The data takes its new kind first, since the animation call carries only a delay.
    boardData->CurrentTileDataArray.At(0, 0)->SetConfigData(
        kinds.GetArrowTileConfigData(BoardTileColorType::Red, BoardTileArrowType::Horizontal));
    Tile(0, 0)->PlayConvertToSpecialTileAnimation(0.1f);
    // The quarter turn comes 0.21 s after the 0.1 s delay; the checks stand two frames before it
    // and two frames after.
    Run(0.1 + 0.21 - 2 * kFrame);
    EXPECT_FALSE(view->IdleRotationSequence().IsActive());
    Run(4 * kFrame);
    EXPECT_TRUE(view->IdleRotationSequence().IsActive());
    Run(0.6);
    EXPECT_NEAR(view->transform().localScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(Unturned(view->transform()));
}

TEST_F(BoardTileViewTest, AVerifiedTileStopsIdlingAndIsBlasted) {
    Build({"Rb"});
    BoardTileData* tile = boardData->CurrentTileDataArray.At(0, 0);
    presentation::BoardTileView* view = View(0, 0);
    ASSERT_TRUE(view->IdleBounceSequence().IsActive());
    // No frame is stepped after this call, so the move on to Blasted and the end of the idling
    // both happen inside SetState.
    tile->SetState(BoardTileState::Verified);
    EXPECT_EQ(tile->State, BoardTileState::Blasted);
    EXPECT_FALSE(view->IdleBounceSequence().IsActive());
    EXPECT_FALSE(view->IdleRotationSequence().IsActive());
}

}  // namespace
}  // namespace boardview
