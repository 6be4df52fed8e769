// The outline around a dragged path: one tile's rounded square, the corners an L shape and a square of
// four keep or lose, a hole's inner outline, and the outline component drawing and clearing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/ZMono.h"
#include "presentation/board/path/BoardTileHelper.h"
#include "presentation/board/path/BoardVFXTileController.h"
#include "presentation/board/path/BoardVFXTileSelectionUI.h"
#include "services/assets/ColorProvider.h"

namespace {

using engine::Vec3;
using presentation::BoardTileHelper;

constexpr float kOffset = 0.195f;
constexpr float kStep = 1.795f;  // cell pitch of a board at scale 1
constexpr float kHalf = (1.2f + kOffset) / 2;

BoardTileData At(int column, int row) {
    auto kind = std::make_shared<DefaultBoardTileScriptableConfigData>();
    kind->TileColorType = BoardTileColorType::Green;
    return BoardTileData("t" + std::to_string(column) + "_" + std::to_string(row), kind, {column, row},
                         {static_cast<float>(column) * kStep, static_cast<float>(row) * kStep}, {1, 1, 1},
                         BoardTileState::Idle);
}

bool Has(const std::vector<Vec3>& points, Vec3 p) {
    return std::any_of(points.begin(), points.end(), [&](const Vec3& q) { return (q - p).Length() < 1e-4f; });
}

std::size_t Distinct(const std::vector<Vec3>& points) {
    std::vector<Vec3> seen;
    for (const Vec3& p : points)
        if (!Has(seen, p))
            seen.push_back(p);
    return seen.size();
}

// Every step of a loop is short (it runs around the shape, never across it), and it is closed. The
// closing step of a hole's loop may be longer: the walk around it can end a little before its start.
void ExpectClosedLoop(const std::vector<Vec3>& loop, bool shortClosingStep = true) {
    ASSERT_GE(loop.size(), 3u);
    EXPECT_EQ(loop.front(), loop.back());
    for (std::size_t i = 1; i < loop.size() - (shortClosingStep ? 0 : 1); ++i)
        EXPECT_LT((loop[i] - loop[i - 1]).Length(), 1.0f) << "step " << i;
}

TEST(SelectionOutline, OneTileIsARoundedSquareOfFiftyThreePoints) {
    const BoardTileData tile = At(2, 3);
    const auto area = BoardTileHelper::GetSelectionArea(tile, {tile}, kOffset);
    ASSERT_EQ(area.size(), 96u);
    EXPECT_EQ(area[0], (Vec3{tile.Position.x + kHalf, tile.Position.y, 0})) << "right midpoint first";
    EXPECT_EQ(area[95], (Vec3{0, 0, 0})) << "padded with the origin";

    const auto [outer, inner] = BoardTileHelper::GetSelectionAreaListTuple({tile}, kOffset);
    EXPECT_TRUE(inner.empty());
    ASSERT_EQ(outer.size(), 53u);
    EXPECT_EQ(Distinct(outer), 52u) << "52 points and the first repeated";
    ExpectClosedLoop(outer);
    // Rounded everywhere: no square corner, every point on the tile's box or inside it.
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            EXPECT_FALSE(Has(outer, {tile.Position.x + dx * kHalf, tile.Position.y + dy * kHalf, 0}));
    for (const Vec3& p : outer) {
        EXPECT_LE(std::fabs(p.x - tile.Position.x), kHalf + 1e-4f);
        EXPECT_LE(std::fabs(p.y - tile.Position.y), kHalf + 1e-4f);
    }
    EXPECT_EQ(BoardTileHelper::GetSelectionTiling(static_cast<int>(outer.size())), (engine::Vec2{2, 0}));
}

TEST(SelectionOutline, CornersWhereTheShapeTurnsStayAndInnerOnesCancel) {
    // An L: (0,0) and (1,0) along the bottom, (0,1) above the first.
    const std::vector<BoardTileData> ell{At(0, 0), At(1, 0), At(0, 1)};
    const auto [outer, inner] = BoardTileHelper::GetSelectionAreaListTuple(ell, kOffset);
    EXPECT_TRUE(inner.empty());
    ExpectClosedLoop(outer);
    // The left side runs straight from the bottom tile up to the one above: both square corners stay.
    EXPECT_TRUE(Has(outer, {-kHalf, kHalf, 0}));
    EXPECT_TRUE(Has(outer, {-kHalf, kStep - kHalf, 0}));
    // The inner corner of the L: the square corners there cancel out...
    EXPECT_FALSE(Has(outer, {kHalf, kHalf, 0}));
    EXPECT_FALSE(Has(outer, {kHalf, kStep - kHalf, 0}));
    // ...and the tile at its side bends its corner out towards the diagonal tile instead.
    EXPECT_TRUE(Has(outer, {kStep - kHalf, kHalf * 1.5f, 0}));
    // Outer corners are rounded.
    EXPECT_FALSE(Has(outer, {-kHalf, -kHalf, 0}));
    EXPECT_FALSE(Has(outer, {kStep + kHalf, -kHalf, 0}));
    // Midpoints of the sides that meet a selected tile are gone.
    EXPECT_FALSE(Has(outer, {kHalf, 0, 0}));
    EXPECT_FALSE(Has(outer, {0, kHalf, 0}));
    EXPECT_TRUE(Has(outer, {0, -kHalf, 0}));

    // A square of four: nothing is left in its middle, the corners along its sides stay.
    const std::vector<BoardTileData> square{At(0, 0), At(1, 0), At(0, 1), At(1, 1)};
    const auto [squareOuter, squareInner] = BoardTileHelper::GetSelectionAreaListTuple(square, kOffset);
    EXPECT_TRUE(squareInner.empty());
    ExpectClosedLoop(squareOuter);
    for (float x : {kHalf, kStep - kHalf})
        for (float y : {kHalf, kStep - kHalf})
            EXPECT_FALSE(Has(squareOuter, {x, y, 0})) << x << ", " << y;
    EXPECT_TRUE(Has(squareOuter, {kHalf, -kHalf, 0}));
    EXPECT_TRUE(Has(squareOuter, {kStep - kHalf, -kHalf, 0}));
    EXPECT_TRUE(Has(squareOuter, {-kHalf, kHalf, 0}));
    for (const Vec3& p : squareOuter)
        EXPECT_FALSE(std::fabs(p.x - kStep / 2) < 0.3f && std::fabs(p.y - kStep / 2) < 0.3f)
            << "a point in the middle of the square at " << p.x << ", " << p.y;
}

class SelectionOutlineDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject* go = engine::GameObject::Create("TileSelection");
        line = go->AddComponent<engine::LineRenderer>();
        line->loop = true;
        line->SetWidth(0.2f, 0.2f);
        line->SetSortingLayerName("BoardTile");
        line->SetSortingOrder(70);
        selectionRenderer = go->AddComponent<engine::SpriteRenderer>();
        ui = go->AddComponent<presentation::BoardVFXTileSelectionUI>();
        ui->SetParts(line, selectionRenderer);
        ui->Show();
    }
    void TearDown() override { engine::Application::ResetWorld(); }
    void Draw(std::vector<BoardTileData> tiles) {
        ui->SetData(std::make_shared<presentation::BoardVFXTileSelectionUIData>(std::move(tiles)));
        ui->Refresh();
        engine::Application::Step(1, 0.016);
    }
    engine::LineRenderer* line = nullptr;
    engine::SpriteRenderer* selectionRenderer = nullptr;
    presentation::BoardVFXTileSelectionUI* ui = nullptr;
};

TEST_F(SelectionOutlineDrawing, AHoleGetsItsOwnLineAndAnEmptySelectionClearsEverything) {
    ASSERT_TRUE(ui->SelectionMaterial());
    EXPECT_FLOAT_EQ(ui->SelectionMaterial()->GetFloat("_LastSelectionOffset"), kOffset);

    // A ring of eight tiles around (1, 1), dragged ending at (0, 1).
    std::vector<BoardTileData> ring{At(0, 0), At(1, 0), At(2, 0), At(2, 1),
                                    At(2, 2), At(1, 2), At(0, 2), At(0, 1)};
    Draw(ring);
    ASSERT_GT(line->positionCount(), 0);
    ASSERT_EQ(ui->InnerLines().size(), 1u);
    engine::LineRenderer* hole = ui->InnerLines().front();
    EXPECT_EQ(hole->gameObject().name(), "TileSelection_Child");
    EXPECT_EQ(hole->transform().parent(), &ui->transform());
    EXPECT_EQ(hole->sortingLayerName(), "BoardTile");
    EXPECT_EQ(hole->sortingOrder(), 70);
    EXPECT_TRUE(hole->loop);
    ExpectClosedLoop(hole->positions(), false);
    // The hole's outline stays around the empty cell in the middle.
    for (const Vec3& p : hole->positions())
        EXPECT_LT((p - Vec3{kStep, kStep, 0}).Length(), kStep) << p.x << ", " << p.y;
    engine::MaterialPropertyBlock block;
    selectionRenderer->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetVector("_Tiling").x,
                    BoardTileHelper::GetSelectionTiling(line->positionCount()).x);
    EXPECT_EQ(ui->SelectionMaterial()->GetVector("_LastSelectionPosition"), (engine::Vec4{0, kStep, 0, 0}));

    engine::Ref<engine::LineRenderer> holeRef(hole);
    Draw({});
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_TRUE(ui->InnerLines().empty());
    EXPECT_FALSE(holeRef) << "the hole's line is destroyed";
    EXPECT_EQ(ui->transform().childCount(), 0);
}

TEST(PathTileEffects, APathTileGlowsBlastsAndTrailsInTheColourItHad) {
    engine::Application::ResetWorld();
    engine::Tweens::KillAll();
    engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
    auto bombKind = std::make_shared<BombBoardTileScriptableConfigData>();
    bombKind->TileColorType = BoardTileColorType::Blue;
    BoardTileData bomb = At(0, 0);
    bomb.SetConfigData(bombKind);
    EXPECT_EQ(presentation::BoardVFXTileModelData(bomb).PreviousBoardTileColorType, BoardTileColorType::Red)
        << "a special tile's trail starts from Red";

    engine::GameObject* root = engine::GameObject::Create("BoardVFXTileView");
    auto system = [root](const char* name) {
        return engine::GameObject::Create(name, &root->transform())->AddComponent<engine::ParticleSystem>();
    };
    presentation::BoardVFXTileView::Parts parts;
    parts.blast = system("Blast");
    parts.blast->main.startLifetime = engine::ParticleRange::Constant(0.6f);
    parts.trail = system("Trail");
    parts.trailBeam =
        engine::GameObject::Create("Beam", &parts.trail->transform())->AddComponent<engine::ParticleSystem>();
    parts.selection = system("Selection");
    parts.trailRenderer = engine::GameObject::Create("TrailLine", &parts.trail->transform())
                              ->AddComponent<engine::TrailRenderer>();
    parts.trailRenderer->time = 0.3f;
    parts.trailInsideRenderer = engine::GameObject::Create("TrailInside", &parts.trail->transform())
                                    ->AddComponent<engine::TrailRenderer>();
    auto* view = root->AddComponent<presentation::BoardVFXTileView>();
    view->SetParts(parts);

    BoardTileData tile = At(2, 1);
    tile.SetScale({0.8f, 0.8f, 1});
    auto model = std::make_shared<presentation::BoardVFXTileModel>(
        std::make_shared<presentation::BoardVFXTileModelData>(tile));
    presentation::BoardVFXTileController controller;
    controller.Init(model, view);
    controller.Show();
    EXPECT_FALSE(parts.blast->gameObject().activeSelf());
    EXPECT_FALSE(parts.trail->gameObject().activeSelf());
    EXPECT_FALSE(parts.selection->gameObject().activeSelf());
    EXPECT_EQ(view->transform().position(), (Vec3{tile.Position.x, tile.Position.y, 0}));
    EXPECT_EQ(view->transform().localScale(), (Vec3{0.8f, 0.8f, 1}));

    controller.PlaySelectionAnimation(true);
    EXPECT_TRUE(parts.selection->gameObject().activeSelf());
    ASSERT_EQ(parts.selection->colorOverLifetime.gradient.keys.size(), 4u);
    EXPECT_FLOAT_EQ(parts.selection->colorOverLifetime.gradient.keys[1].time, 0.35f);

    // The tile turns blue while its trail is to fly: the trail still shows the green it had.
    model->Data->BoardTileData.SetConfigData(bombKind);
    double now = 0;
    auto run = [&now](double seconds) {
        for (const double end = now + seconds; now < end - 1e-9; now += 0.01)
            engine::Application::Step(1, 0.01);
    };
    controller.PlayBlastAnimation(0);
    controller.PlayBlastTrailAnimation(3);
    EXPECT_TRUE(parts.blast->gameObject().activeSelf());
    EXPECT_FALSE(parts.selection->gameObject().activeSelf());
    EXPECT_TRUE(parts.trail->gameObject().activeSelf());
    const auto green = app::ColorProvider::GetBoardVFXTileBlastTrailGradiantColor(BoardTileColorType::Green);
    EXPECT_EQ(parts.trailRenderer->colorGradient.Evaluate(0.3f), green.Evaluate(0.3f));
    run(0.65);
    EXPECT_FALSE(parts.blast->gameObject().activeSelf()) << "the burst is over after its particles' lifetime";
    // The trail is done after its drift (0.5 s, 3 x 0.02 s later), its flight (0.4 s) and its trail time.
    run(0.55);
    EXPECT_TRUE(parts.trail->gameObject().activeSelf());
    EXPECT_EQ(model->PreviousBoardTileColorType(), BoardTileColorType::Green);
    run(0.1);
    EXPECT_FALSE(parts.trail->gameObject().activeSelf());
    EXPECT_EQ(parts.trail->transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(model->PreviousBoardTileColorType(), BoardTileColorType::Blue);
    controller.DeInit();
    engine::Tweens::KillAll();
    engine::Application::ResetWorld();
}

}  // namespace
