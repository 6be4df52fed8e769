// The board's background squares: a chessboard of the derby theme's two shades, each square at its cell.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/config/derby/DerbyThemeConfigData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/background/BoardTileBackgroundController.h"

namespace {

// Checks which cells of the board count as dark, and how a background square looks and stands once
// shown. The fixture gives the views a theme lookup and a shifted, scaled parent, and its helper
// builds squares from the same cell rules the tests compare against. A square is only wired up by
// the helper: each test changes the view or the lookup first, then calls Show on the controller
// and reads the result from the view.
struct Cell {
    int column, row;
    bool dark;
};

TEST(BoardTileBackgroundChessboardTest, CellsWithColumnAndRowBothEvenOrBothOddAreDark) {
    const std::vector<Cell> cells{// 7 x 7: all four corners dark, their neighbours light.
                                  {0, 0, true},
                                  {6, 0, true},
                                  {0, 6, true},
                                  {6, 6, true},
                                  {1, 0, false},
                                  {0, 1, false},
                                  {3, 3, true},
                                  // 8 x 8: two corners dark, two light.
                                  {7, 7, true},
                                  {7, 0, false},
                                  {0, 7, false}};
    // The streamed column and row name the failing cell, since every case runs through this one
    // expectation.
    for (const Cell& c : cells)
        EXPECT_EQ(BoardTileBackgroundModelData::IsDarkCell(c.column, c.row), c.dark)
            << c.column << ", " << c.row;
}

class BoardTileBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        theme =
            DerbyThemeColorData("#7EC850", "#2F6B3A", "#3F8A4C", "#1C2A1C", "#1F5C2E", "#FFD54A", "#FFFFFF");
        // The lookup is static and captures this fixture, so it must be emptied in TearDown before
        // the fixture and its theme are gone.
        BoardTileBackgroundView::SetThemeColorsLookup([this] { return &theme; });
        area = &engine::GameObject::Create("BoardTilesParent")->transform();
        // An area off the origin and not at scale 1 makes a position that ignores the parent's
        // transform show up as a wrong number.
        area->SetPosition({0, -4, 0});
        area->SetLocalScale({0.8f, 0.8f, 1});
    }
    void TearDown() override {
        // Controllers let go of their views while those still exist; resetting the world comes
        // last.
        for (auto& c : controllers)
            c->DeInit();
        BoardTileBackgroundView::SetThemeColorsLookup({});
        engine::Application::ResetWorld();
    }

    // A square as the board makes it: the cell's place and scale by the cell rules, under the board.
    BoardTileBackgroundView* Square(int column, int row, int columns, int rows) {
        const engine::Vec2 cell{1.6f, 1.6f};
        const engine::Vec3 scale = presentation::BoardHelper::CalculateCellScale(cell, columns, rows);
        // The position rule counts columns and rows from 1, while the index data and the dark-cell
        // rule count from 0.
        const engine::Vec2 position = presentation::BoardHelper::CalculateCellPosition(
            cell, column + 1, row + 1, scale, *area, columns, rows);
        auto data = std::make_shared<BoardTileBackgroundModelData>(
            BoardTileIndexData{column, row}, BoardTileBackgroundModelData::IsDarkCell(column, row), position,
            scale);
        engine::GameObject* go = BoardTileBackgroundView::BuildTemplate(nullptr);
        go->transform().SetParent(area, false);
        auto* view = go->GetComponent<BoardTileBackgroundView>();
        // The fixture owns the controllers until the test ends, and the newest is at the back,
        // which is how a test reaches the square it just built.
        controllers.push_back(std::make_unique<BoardTileBackgroundController>());
        controllers.back()->Init(std::make_shared<BoardTileBackgroundModel>(data), view);
        return view;
    }

    DerbyThemeColorData theme;
    engine::Transform* area = nullptr;
    std::vector<std::unique_ptr<BoardTileBackgroundController>> controllers;
};

TEST_F(BoardTileBackgroundTest, OnShowASquareTakesItsShadeKeepingItsAlpha) {
    BoardTileBackgroundView* dark = Square(0, 0, 7, 7);
    BoardTileBackgroundView* light = Square(1, 0, 7, 7);
    // Set before Show, so the check sees whether applying the shade overwrites the alpha.
    dark->Background()->SetAlpha(0.5f);
    for (auto& c : controllers)
        c->Show();
    // Cell (0, 0) takes the theme's second colour, 2F6B3A, and cell (1, 0) its third, 3F8A4C.
    EXPECT_EQ(dark->Background()->color(), engine::Color::FromBytes(0x2F, 0x6B, 0x3A).WithAlpha(0.5f));
    EXPECT_EQ(light->Background()->color(), engine::Color::FromBytes(0x3F, 0x8A, 0x4C));
    EXPECT_EQ(dark->Background()->sortingLayerName(), "BoardTile-Back");
}

TEST_F(BoardTileBackgroundTest, OnShowASquareStandsUprightAtItsCellWithTheCellScale) {
    BoardTileBackgroundView* view = Square(7, 0, 8, 8);
    // Tilts and stretches the view and its content beforehand, so that passing needs Show to reset
    // them.
    view->transform().SetLocalEulerAngles({0, 0, 30});
    view->Content()->SetLocalScale({2, 2, 2});
    view->Content()->SetLocalEulerAngles({0, 45, 0});
    controllers.back()->Show();

    const BoardTileBackgroundModel& model = *controllers.back()->Model();
    EXPECT_EQ(view->transform().localScale(), model.Scale());
    EXPECT_NEAR(model.Scale().x, 0.8598f, 1e-4f);
    EXPECT_EQ(view->Content()->localScale(), (engine::Vec3{1, 1, 1}));
    for (const engine::Transform* upright : {&view->transform(), view->Content()}) {
        const engine::Quat q = upright->localRotation();
        // A quaternion with w of 1 and no x, y or z part is no rotation at all.
        EXPECT_FLOAT_EQ(q.w, 1);
        EXPECT_FLOAT_EQ(q.x * q.x + q.y * q.y + q.z * q.z, 0);
    }
    const engine::Vec3 at = view->transform().position();
    // The model holds a world position: the area's offset and 0.8 scale are already in it.
    EXPECT_NEAR(at.x, model.Position().x, 1e-4f);
    EXPECT_NEAR(at.y, model.Position().y, 1e-4f);
    EXPECT_EQ(at.z, 0);
    // The bottom-right cell of an 8 x 8 board, under an area drawn at 0.8.
    EXPECT_NEAR(at.x, 0.8f * (0.0975f + 0.6879f + 3 * (1.3756f + 0.195f)), 1e-3f);
    // Half a gap, half a cell and three whole pitches make 5.497, or 4.398 at 0.8. Row 0 lies
    // below the centre, so y is -4 - 4.398 = -8.398; the area's own -4 is not scaled.
    EXPECT_NEAR(at.y, -4 - 0.8f * (0.0975f + 0.6879f + 3 * (1.3756f + 0.195f)), 1e-3f);
}

TEST_F(BoardTileBackgroundTest, WithoutADerbyTheSquareKeepsItsOwnColour) {
    // No game-mode manager in the scene: no derby in play.
    BoardTileBackgroundView::SetThemeColorsLookup({});
    // Built and shown after the lookup from SetUp was replaced by an empty one, so no theme can be
    // found.
    BoardTileBackgroundView* view = Square(0, 0, 7, 7);
    controllers.back()->Show();
    EXPECT_EQ(view->Background()->color(), engine::Color::White());
    EXPECT_TRUE(view->Visible());
}

}  // namespace
