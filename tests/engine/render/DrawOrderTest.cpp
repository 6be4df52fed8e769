/*
 * Draws small scenes and reads single pixels back to check what ends up on top, and where. Sprites
 * of plain colours are stacked at the origin, so the colour at the screen's centre (540, 960)
 * names the topmost one. With the fixture's camera a world unit is 100 pixels, and the expected
 * coordinates follow from that. A change to the scene shows only after the next Draw or Step, so
 * each check reads the frame made just before it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/PixelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;

class DrawOrderTest : public testing::PixelTest {
protected:
    void SetUp() override {
        PixelTest::SetUp();
        camera = MakeCamera({0, 0, -10}, 9.6f);  // 100 pixels per unit, the origin at the centre
    }
    Camera* MakeCamera(Vec3 at, float size) {
        GameObject* go = GameObject::Create("Camera");
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
    // A square of one unit, so 100 pixels a side: unmoved, it covers about 490 to 590 across and
    // 910 to 1010 up. `layer` is the sorting layer, which has nothing to do with the object layer
    // that culling masks test.
    SpriteRenderer* Square(const char* name, Color c, const char* layer, int order,
                           Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::FromTexture(Texture::Solid(c, 100, 100)));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }
    Camera* camera = nullptr;
};

TEST_F(DrawOrderTest, SortingLayerThenOrderThenHierarchy) {
    GameObject* board = GameObject::Create("Board");
    SpriteRenderer* red = Square("Red", {1, 0, 0, 1}, "BoardTile", 0, &board->transform());
    Square("Green", {0, 1, 0, 1}, "Default", 100);  // a high order on a lower layer
    SpriteRenderer* blue = Square("Blue", {0, 0, 1, 1}, "BoardTile", 0, &board->transform());
    Draw();
    EXPECT_EQ(At(540, 960), kBlue) << "same layer and order: the later sibling on top";
    // Blue now comes before red among the board's children, so red wins the tie.
    blue->transform().SetAsFirstSibling();
    Draw();
    EXPECT_EQ(At(540, 960), kRed);
    // Red is still the later sibling, but the sorting layer is compared before the hierarchy.
    red->SetSortingLayerName("BoardTile-Back");
    Draw();
    EXPECT_EQ(At(540, 960), kBlue) << "BoardTile-Back lies under BoardTile";
    blue->SetSortingOrder(-1);
    red->SetSortingLayerName("BoardTile");
    Draw();
    EXPECT_EQ(At(540, 960), kRed);
    // Hides one sprite by its component and the other by its object. Green shows only now: its
    // order of 100 never lifted it over the higher layer.
    red->SetEnabled(false);
    blue->gameObject().SetActive(false);
    Draw();
    EXPECT_EQ(At(540, 960), kGreen);
}

TEST_F(DrawOrderTest, TheTieBetweenEqualSpritesFollowsEveryChangeOfTheTreeBetweenFrames) {
    // The tree's walk is kept from frame to frame while nothing changes its shape; each change below
    // must show in the next frame.
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    SpriteRenderer* red = Square("Red", {1, 0, 0, 1}, "Default", 0, &left->transform());
    SpriteRenderer* blue = Square("Blue", {0, 0, 1, 1}, "Default", 0, &right->transform());
    Draw();
    ASSERT_EQ(At(540, 960), kBlue) << "the later root's child on top";
    Draw();
    EXPECT_EQ(At(540, 960), kBlue) << "an unchanged tree draws the same";

    // SetParent puts red behind blue in Right's list of children, which makes it the later of the
    // two.
    red->transform().SetParent(&right->transform());
    Draw();
    EXPECT_EQ(At(540, 960), kRed) << "moved under the later root, after its child";

    SpriteRenderer* green = Square("Green", {0, 1, 0, 1}, "Default", 0);
    Draw();
    EXPECT_EQ(At(540, 960), kGreen) << "an object made since the last frame";

    GameObject::Destroy(&green->gameObject());
    Draw();
    EXPECT_EQ(At(540, 960), kRed) << "an object on its way out is left out of the walk";

    blue->transform().SetAsLastSibling();
    Draw();
    EXPECT_EQ(At(540, 960), kBlue) << "a sibling moved to the end";
}

TEST_F(DrawOrderTest, WithDrawingOffFramesRunButNothingIsDrawn) {
    // Put back even when a check below fails, so later tests draw.
    struct DrawingBackOn {
        ~DrawingBackOn() { Painter::SetDrawing(true); }
    } backOn;
    SpriteRenderer* red = Square("Red", {1, 0, 0, 1}, "Default", 0);
    Draw();
    ASSERT_EQ(At(540, 960), kRed);

    Painter::SetDrawing(false);
    EXPECT_FALSE(Painter::active());
    Draw();
    // The rectangle spans 500 to 600 across and 900 to 1000 up, so it would turn the checked pixel
    // green if it were drawn.
    Painter::FillRect(Rect(500, 900, 100, 100), {0, 1, 0, 1});
    EXPECT_EQ(At(540, 960), kBlack) << "the frame was cleared, and neither the sprite nor the fill drawn";
    // One unit to the right puts the square at 590 to 690, so 645 lies inside it and 500 lies only
    // in its old place.
    red->transform().SetPosition({1, 0, 0});
    Draw();

    Painter::SetDrawing(true);
    EXPECT_TRUE(Painter::active());
    Draw();
    EXPECT_EQ(At(640 + 5, 960), kRed) << "the sprite moved while nothing was drawn, and is drawn there";
    EXPECT_EQ(At(500, 960), kBlack) << "and no longer where it stood";
}

TEST_F(DrawOrderTest, SpritesFollowTheirTransformAndPivot) {
    SpriteRenderer* r = Square("Tile", {1, 0, 0, 1}, "Default", 0);
    r->SetSprite(Sprite::Create(r->sprite()->texture(), {0, 0, 100, 100}, {0, 0}));  // pivot bottom-left
    // The pivot lands at 540 + 100 = 640 across and 960 + 200 = 1160 up. Scaled to two units wide,
    // the sprite reaches from there to 840 and 1260.
    r->transform().SetPosition({1, 2, 0});
    r->transform().SetLocalScale({2, 1, 1});
    Draw();
    EXPECT_EQ(At(640 + 5, 1160 + 5), kRed);
    EXPECT_EQ(At(640 + 195, 1160 + 95), kRed);
    EXPECT_EQ(At(640 + 205, 1160 + 50), kBlack) << "two units wide";
    EXPECT_EQ(At(640 - 5, 1160 + 50), kBlack) << "starts at its pivot";
}

TEST_F(DrawOrderTest, CamerasDrawInDepthOrderIntoTheirViewports) {
    // 2000 by 3000 pixels, more than the whole screen, so wherever the main camera draws last the
    // pixel is red.
    Square("World", {1, 0, 0, 1}, "Default", 0)->transform().SetLocalScale({20, 30, 1});
    GameObject* race = GameObject::Create("Race");
    race->transform().SetPosition({100, 0, 0});
    race->SetLayer(8);
    auto* r = race->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::FromTexture(Texture::Solid({0, 1, 0, 1}, 100, 100)));
    // The two masks are complements: the main camera leaves out object layer 8 and the race camera
    // sees nothing else.
    camera->SetCullingMask(~(1u << 8));
    Camera* raceCam = MakeCamera({100, 0, -10}, 2);
    // The viewport runs from 1440 to 1920, with its centre at 1680. Size 2 fits four units into
    // those 480 pixels, so the green square is 120 pixels wide and leaves the corner at (20, 1900)
    // to the background.
    raceCam->SetRect({0, 0.75f, 1, 0.25f});  // the top quarter of the screen
    raceCam->SetCullingMask(1u << 8);
    raceCam->SetDepth(1);
    raceCam->clearFlags = CameraClearFlags::SolidColor;
    raceCam->backgroundColor = {0, 0, 1, 1};
    Draw();
    EXPECT_EQ(At(540, 1680), kGreen) << "the race camera's centre";
    EXPECT_EQ(At(20, 1900), kBlue) << "its own background";
    EXPECT_EQ(At(540, 960), kRed) << "the main camera below it";
    raceCam->SetDepth(-1);
    Draw();
    EXPECT_EQ(At(540, 1680), kRed) << "drawn first, the main camera covers it";
}

TEST_F(DrawOrderTest, ScrollSpeedSlidesALinesTextureAlongIt) {
    Time::SetFixedDelta(0.25);
    auto tex = Texture::Create(2, 1);
    // The texture has a single row, so its two pixels can be indexed without the surface's pitch.
    Uint32* px = static_cast<Uint32*>(tex->surface()->pixels);
    px[0] = 0xFFFF0000;
    px[1] = 0xFF0000FF;
    // Keeps the border between red and blue sharp; linear filtering would mix them around it.
    tex->SetFilterMode(FilterMode::Point);
    auto mat = std::make_shared<Material>("Bolt");
    mat->mainTexture = tex;
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetSharedMaterial(mat);
    line->textureMode = LineTextureMode::Tile;  // one texture length per world unit
    // The line starts three whole texture lengths left of the origin, so a repeat begins exactly
    // at pixel 540: red up to 590, then blue up to 640.
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
    line->widthMultiplier = 0.5f;
    Application::Step(4, 0.25);  // Time::time() == 1: a whole number of lengths scrolled
    EXPECT_EQ(At(540 + 25, 960), kRed) << "first half of a texture length";
    EXPECT_EQ(At(540 + 75, 960), kBlue);
    EXPECT_EQ(At(540 + 25, 960 + 40), kBlack) << "half a unit wide";
    MaterialPropertyBlock block;
    block.SetInt(MaterialProperty::ScrollSpeed, 1);
    line->SetPropertyBlock(block);
    // Half a length swaps the two halves whichever way the texture slides, so this checks the
    // speed but not the direction.
    Application::Step(2, 0.25);  // 1.5 s at one length per second: shifted by half a length
    EXPECT_EQ(At(540 + 25, 960), kBlue);
    EXPECT_EQ(At(540 + 75, 960), kRed);
}

TEST_F(DrawOrderTest, BlurSmearsASpriteUpAndDown) {
    SpriteRenderer* r = Square("Reel", {1, 1, 1, 1}, "Default", 0);
    Draw();
    // The sprite ends 50 pixels from its centre, so 60 is just outside it until the blur spreads
    // it.
    EXPECT_EQ(At(540, 960 + 60), kBlack);
    MaterialPropertyBlock block;
    block.SetFloat(MaterialProperty::BlurAmount, 1);
    r->SetPropertyBlock(block);
    Draw();
    EXPECT_NE(At(540, 960 + 60), kBlack) << "colour above the sprite's top edge";
    EXPECT_NE(At(540, 960 - 60), kBlack) << "and below its bottom edge";
    // The sprite is white, so the lowest byte, blue, can stand for its brightness.
    std::uint32_t centre = At(540, 960);
    EXPECT_GT(centre & 0xFF, 0x80u) << "the middle stays bright";
}

}  // namespace
}  // namespace engine
