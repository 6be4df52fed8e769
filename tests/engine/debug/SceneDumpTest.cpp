// The scene dump of a small known screen: a racer sprite seen through a camera, a HUD canvas with a
// panel, a label and a button, an inactive popup and an object kept across scene loads.
#include "engine/debug/SceneDump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using nlohmann::json;

class SceneDumpTest : public ::testing::Test {
protected:
    // The first test compares the complete list of objects, so anything left over from another
    // test would break it.
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override { Application::ResetWorld(); }

    // Both anchors sit on the parent's lower left corner, so the position is the box's centre
    // measured from that corner and the size delta is its real size.
    RectTransform* Box(const char* name, Transform* parent, Vec2 at, Vec2 size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        return rt;
    }
    static std::shared_ptr<Sprite> Named(const char* name, int w, int h) {
        return Sprite::FromTexture(Texture::Solid(Color::White(), w, h), name);
    }
    // No frame is stepped in these tests, so the canvases are laid out here before the dump reads
    // their rects. Parsing throws on malformed JSON, which fails the test.
    json Dump() {
        Canvas::ForceUpdateCanvases();
        return json::parse(SceneDump::Json());
    }
    // The result points into the dump passed in, so that dump must outlive it. The tests keep
    // theirs in a local for this reason.
    static const json* Find(const json& dump, const std::string& path) {
        for (const json& o : dump["objects"])
            if (o["path"] == path)
                return &o;
        return nullptr;
    }
};

TEST_F(SceneDumpTest, ListsTextsSpritesColoursSortingAndInputInHierarchyOrder) {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 canvas pixels a unit, origin at the centre

    GameObject* racer = GameObject::Create("Racer");
    racer->transform().SetPosition({1, 2, 0});
    auto* body = racer->AddComponent<SpriteRenderer>();
    body->SetSprite(Named("Horse_Brown", 200, 100));  // 2 x 1 units, pivot in the middle
    body->SetColor({1, 0, 0, 0.5f});
    body->SetSortingLayerName("Racer");
    body->SetSortingOrder(1100);
    racer->AddComponent<BoxCollider2D>();

    GameObject* hud = GameObject::Create("Hud");
    auto* canvas = hud->AddComponent<Canvas>();
    // Sorting is set on the canvas alone. Panel and Gold set none themselves and are expected to
    // report the canvas's layer.
    canvas->SetSortingLayerName("UI-HUD");
    canvas->SetSortingOrder(100);
    RectTransform* panel = Box("Panel", &hud->transform(), {540, 1800}, {1000, 200});
    panel->gameObject().AddComponent<Image>()->SetSprite(Named("Panel_Blue", 8, 8));
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* label = Box("Gold", panel, {100, 100}, {300, 80});
    auto* text = label->gameObject().AddComponent<Text>();
    text->SetText("1,250");
    text->SetColor(Color::FromBytes(0xFF, 0xD7, 0x00));
    RectTransform* play = Box("PlayButton", &hud->transform(), {540, 200}, {400, 160});
    play->gameObject().AddComponent<Image>();
    play->gameObject().AddComponent<Button>();
    RectTransform* off = Box("OffButton", &hud->transform(), {540, 500}, {400, 160});
    off->gameObject().AddComponent<Image>();
    off->gameObject().AddComponent<Button>()->SetInteractable(false);
    RectTransform* popup = Box("Popup", &hud->transform(), {540, 960}, {800, 800});
    Box("Title", popup, {0, 0}, {10, 10});
    // Title is never switched off itself. It must drop out of the dump because its parent is
    // inactive.
    popup->gameObject().SetActive(false);

    GameObject* kept = GameObject::Create("Curtain");
    GameObject::DontDestroyOnLoad(kept);

    json d = Dump();
    std::vector<std::string> paths;
    for (const json& o : d["objects"])
        paths.push_back(o["path"]);
    // Roots come in the order they were created, and each is followed by its children before the
    // next root, so Gold stands between Panel and PlayButton.
    EXPECT_EQ(paths, (std::vector<std::string>{"Camera", "Racer", "Hud", "Hud/Panel", "Hud/Panel/Gold",
                                               "Hud/PlayButton", "Hud/OffButton", "Curtain"}))
        << "inactive objects and their children are left out";
    EXPECT_EQ(d["canvas"], json::parse(R"({"width":1080,"height":1920})"));

    const json& r = *Find(d, "Racer");
    EXPECT_EQ(r["name"], "Racer");
    EXPECT_EQ(r["sprite"], "Horse_Brown");
    // The camera shows 2 x 9.6 = 19.2 units over 1920 pixels, 100 pixels a unit. Position (1, 2)
    // is thus pixel (540 + 100, 960 + 200) = (640, 1160), and taking off half of 200 x 100 gives
    // the corner (540, 1110).
    EXPECT_EQ(r["rect"], json::parse("[540, 1110, 200, 100]")) << "through the camera, in canvas pixels";
    // The sprite's one colour value is split in the dump: the hex string holds red, green and
    // blue, and the opacity is a number of its own. 0.5 is exact in binary, so comparing for
    // equality works.
    EXPECT_EQ(r["color"], "#FF0000");
    EXPECT_EQ(r["alpha"], 0.5);
    EXPECT_EQ(r["sortingLayer"], "Racer");
    EXPECT_EQ(r["sortingOrder"], 1100);
    EXPECT_EQ(r["input"], true) << "its collider takes taps";

    const json& p = *Find(d, "Hud/Panel");
    EXPECT_EQ(p["sprite"], "Panel_Blue");
    // Centre (540, 1800) less half of 1000 x 200 gives (40, 1700).
    EXPECT_EQ(p["rect"], json::parse("[40, 1700, 1000, 200]"));
    // The group's opacity is reported under its own key and is not multiplied into a colour.
    EXPECT_EQ(p["groupAlpha"], 0.5);
    EXPECT_EQ(p["sortingLayer"], "UI-HUD");
    EXPECT_EQ(p["sortingOrder"], 100);
    // The key is absent, not false, for an object with neither a button nor a collider. False is
    // what OffButton reports, as it has a button that is disabled.
    EXPECT_FALSE(p.contains("input"));

    const json& g = *Find(d, "Hud/Panel/Gold");
    EXPECT_EQ(g["text"], "1,250");
    EXPECT_EQ(g["color"], "#FFD700");
    // Panel's corner (40, 1700) plus Gold's (100, 100) is the centre (140, 1800). Less half of 300
    // x 80 that is (-10, 1760), so a rect may start left of the canvas and is not clipped.
    EXPECT_EQ(g["rect"], json::parse("[-10, 1760, 300, 80]")) << "placed inside its parent";
    EXPECT_EQ(g["sortingLayer"], "UI-HUD");

    EXPECT_EQ((*Find(d, "Hud/PlayButton"))["input"], true);
    EXPECT_EQ((*Find(d, "Hud/OffButton"))["input"], false) << "a button that is not interactable";
    EXPECT_EQ((*Find(d, "Curtain"))["scene"], "(kept across loads)");

    EXPECT_EQ(SceneDump::Json(), SceneDump::Json()) << "the same screen dumps the same text";
}

TEST_F(SceneDumpTest, AWorldObjectIsReadThroughTheCameraThatHasItOnScreen) {
    // The race is filmed far along the world by a camera drawn first; the board at the origin by the
    // main camera drawn over it. Each object's rect is where it is seen.
    GameObject* raceCam = GameObject::Create("RaceCamera");
    // A view is 10.8 units wide, so this camera sees x from 90.6 to 101.4 and the main one from
    // -5.4 to 5.4. The two do not overlap, and each object below is in just one of them.
    raceCam->transform().SetPosition({96, 0, -10});
    auto* race = raceCam->AddComponent<Camera>();
    race->SetOrthographicSize(9.6f);
    race->SetDepth(-1);
    GameObject* mainCam = GameObject::Create("MainCamera");
    mainCam->transform().SetPosition({0, 0, -10});
    mainCam->AddComponent<Camera>()->SetOrthographicSize(9.6f);

    GameObject* tile = GameObject::Create("Tile");
    tile->transform().SetPosition({1, -4, 0});
    tile->AddComponent<SpriteRenderer>()->SetSprite(Named("Tile_Red", 100, 100));
    GameObject* horse = GameObject::Create("Horse");
    horse->transform().SetPosition({97, 2, 0});
    horse->AddComponent<SpriteRenderer>()->SetSprite(Named("Horse_Brown", 200, 100));

    json d = Dump();
    // (540 + 100 - 50, 960 - 400 - 50) = (590, 510). The race camera would put the tile thousands
    // of pixels to the left.
    EXPECT_EQ((*Find(d, "Tile"))["rect"], json::parse("[590, 510, 100, 100]")) << "through the main camera";
    // The horse is 97 - 96 = 1 unit right of the race camera, so it gets the same rect as the
    // racer of the test above, which stood 1 unit right of a camera at the origin.
    EXPECT_EQ((*Find(d, "Horse"))["rect"], json::parse("[540, 1110, 200, 100]")) << "through the race camera";
}

}  // namespace
}  // namespace engine
