// A tile's bounces and swaps, played by the engine's tweens on a stepped clock.
#include "presentation/board/tiles/BoardTileTweenController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// 20 ms frames: every time the swaps turn at (0.1, 0.2, 0.3, 0.4 s) falls between two frames' checks.
constexpr double kFrame = 0.02;
// Two horizontal neighbours: a cell and a gap apart.
constexpr float kApart = 1.795f;

struct TileParts {
    engine::Transform* root = nullptr;
    engine::Transform* content = nullptr;
    engine::SpriteRenderer* picture = nullptr;
};

class BoardTileTweenControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Tweens::KillAll();
        dragged = MakeTile("Dragged", 0);
        other = MakeTile("Other", kApart);
    }
    void TearDown() override {
        engine::Tweens::KillAll();
        engine::Application::ResetWorld();
    }

    static TileParts MakeTile(const char* name, float x) {
        TileParts t;
        t.root = &engine::GameObject::Create(name)->transform();
        t.root->SetPosition({x, 0, 0});
        t.content = &engine::GameObject::Create("Content", t.root)->transform();
        t.picture = engine::GameObject::Create("Picture", t.content)->AddComponent<engine::SpriteRenderer>();
        t.picture->SetSortingOrder(50);
        return t;
    }
    static SwitchSequenceData Request(const TileParts& self, const TileParts& toward, bool isSelected,
                                      SwitchAnimationType type) {
        return SwitchSequenceData(self.root, self.picture, toward.root->position().xy(),
                                  self.root->position().xy(), isSelected, 0, self.content, type);
    }
    // Steps on to `seconds` after the start (to the frame at or just past it).
    void Until(double seconds) {
        while (frames * kFrame < seconds - 1e-6) {
            engine::Application::Step(1, kFrame);
            ++frames;
        }
    }

    BoardTileTweenController controller;
    TileParts dragged, other;
    int frames = 0;
};

// What both tiles show at a moment of the swap; positions and orders are checked only where given.
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();
constexpr int kAnyOrder = -1;
struct SwapMoment {
    double at;
    float draggedX, otherX;
    int draggedOrder, otherOrder;
};

struct SwapCase {
    std::string name;
    SwitchAnimationType type;
    bool otherMoves;
    std::vector<SwapMoment> moments;
};

class SwapTest : public BoardTileTweenControllerTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapTest, TilesMoveAndChangeFrontAtTheirTimes) {
    const SwapCase& c = GetParam();
    controller.PlaySwitchSequence(Request(dragged, other, true, c.type));
    if (c.otherMoves)
        controller.PlaySwitchSequence(Request(other, dragged, false, c.type));
    for (const SwapMoment& m : c.moments) {
        Until(m.at);
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        if (!std::isnan(m.draggedX)) {
            EXPECT_NEAR(dragged.root->position().x, m.draggedX, 2e-3f);
            EXPECT_NEAR(other.root->position().x, m.otherX, 2e-3f);
        }
        if (m.draggedOrder != kAnyOrder) {
            EXPECT_EQ(dragged.picture->sortingOrder(), m.draggedOrder);
            EXPECT_EQ(other.picture->sortingOrder(), m.otherOrder);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, SwapTest,
    ::testing::Values(
        // Refused: over to the other's place by 0.2 s and back by 0.4 s; the tiles cross at the midpoint
        // at 0.1 s (the other comes to the front) and again at 0.3 s (the dragged one goes back in front).
        SwapCase{"RefusedGoesThereAndBack",
                 SwitchAnimationType::SwitchAndBack,
                 true,
                 {{0.0, 0, kApart, 51, 49},
                  {0.08, kAny, kAny, 51, 49},
                  {0.1, kApart / 2, kApart / 2, kAnyOrder, kAnyOrder},
                  {0.12, kAny, kAny, 49, 51},
                  {0.2, kApart, 0, 49, 51},
                  {0.28, kAny, kAny, 49, 51},
                  {0.3, kApart / 2, kApart / 2, kAnyOrder, kAnyOrder},
                  {0.32, kAny, kAny, 51, 49},
                  {0.38, kAny, kAny, 51, 49},
                  {0.42, 0, kApart, 50, 50}}},
        // Accepted: the tiles change places in 0.2 s and go back to the base order.
        SwapCase{"AcceptedChangesPlaces",
                 SwitchAnimationType::Switch,
                 true,
                 {{0.0, 0, kApart, 51, 49},
                  {0.18, kAny, kAny, 51, 49},
                  {0.2, kApart, 0, kAnyOrder, kAnyOrder},
                  {0.22, kApart, 0, 50, 50}}},
        // Two special tiles: only the dragged one moves onto the other.
        SwapCase{"SpecialTilesMoveOnlyTheDraggedOne",
                 SwitchAnimationType::MoveSelected,
                 false,
                 {{0.0, 0, kApart, 51, 50},
                  {0.2, kApart, kApart, kAnyOrder, kAnyOrder},
                  {0.22, kApart, kApart, 50, 50}}}),
    [](const ::testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

TEST_F(BoardTileTweenControllerTest, ARefusedSwapEndsWhereItStartedWithTheDraggedTileBouncing) {
    engine::Sequence a =
        controller.PlaySwitchSequence(Request(dragged, other, true, SwitchAnimationType::SwitchAndBack));
    EXPECT_FLOAT_EQ(a.Duration(), 0.4f);
    Until(0.04);
    // The dragged tile's first bounce squashes it over the first half.
    EXPECT_LT(dragged.content->localScale().y, 0.5f);
    Until(0.5);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FLOAT_EQ(dragged.content->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(dragged.root->position().x, 0.0f);
}

TEST_F(BoardTileTweenControllerTest, TwoTilesOnOneSpotOnlyBounceAndKeepTheirOrder) {
    dragged.picture->SetSortingOrder(57);
    const SwitchSequenceData request(dragged.root, dragged.picture, {0, 0}, {0, 0}, true, 0, dragged.content,
                                     SwitchAnimationType::Switch);
    engine::Sequence s = controller.PlaySequenceAnimation(request);
    EXPECT_FLOAT_EQ(s.Duration(), 0.2f);
    Until(0.04);
    EXPECT_NEAR(dragged.content->localScale().y, 0.4f, 1e-3f);
    EXPECT_EQ(dragged.picture->sortingOrder(), 57);
    Until(0.3);
    EXPECT_FLOAT_EQ(dragged.content->localScale().y, 1.0f);
    EXPECT_EQ(dragged.root->position().x, 0);
    EXPECT_EQ(dragged.picture->sortingOrder(), 57);
}

struct BounceCase {
    std::string name;
    bool half;
    // y scale at 0.2, 0.4, 0.7 and 1.0 of the duration.
    float at02, at04, at07, at10;
};

class BounceTest : public BoardTileTweenControllerTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, SquashesAndStretchesTheHeightOnly) {
    const BounceCase& c = GetParam();
    const float d = 0.4f;  // every share of it falls on a frame
    if (c.half)
        BoardTileTweenController::HalfBounceSequence(*dragged.content, d);
    else
        BoardTileTweenController::FullBounceSequence(*dragged.content, d);
    const std::pair<float, float> checks[] = {{0.2f, c.at02}, {0.4f, c.at04}, {0.7f, c.at07}, {1.0f, c.at10}};
    for (auto [share, y] : checks) {
        Until(share * d);
        EXPECT_NEAR(dragged.content->localScale().y, y, 1e-3f) << share;
        EXPECT_FLOAT_EQ(dragged.content->localScale().x, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounces, BounceTest,
                         ::testing::Values(BounceCase{"Full", false, 0.4f, 1.0f, 0.8f, 1.0f},
                                           BounceCase{"Half", true, 0.6f, 1.0f, 0.8f, 1.0f}),
                         [](const ::testing::TestParamInfo<BounceCase>& info) { return info.param.name; });

TEST_F(BoardTileTweenControllerTest, SelectedAndInitialSettleBounceForThreeTenthsAfterTheirDelay) {
    controller.PlaySequenceAnimation(SelectedSequenceData(0.1f, dragged.content));
    controller.PlaySequenceAnimation(InitialSettleSequenceData(0, other.content));
    Until(0.06);
    EXPECT_FLOAT_EQ(dragged.content->localScale().y, 1.0f);  // still waiting
    EXPECT_NEAR(other.content->localScale().y, 0.4f, 1e-3f);
    Until(0.16);
    EXPECT_NEAR(dragged.content->localScale().y, 0.4f, 1e-3f);
    Until(0.42);
    EXPECT_FLOAT_EQ(dragged.content->localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(other.content->localScale().y, 1.0f);
}

}  // namespace
