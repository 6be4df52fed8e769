#include "engine/debug/DebugPanelHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/Application.h"
#include "engine/debug/DebugPanel.h"
#include "engine/debug/SceneDump.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

using namespace engine;

namespace {

// The panel over a plain game background, in a hidden window, with the mouse driven by the test.
class DebugPanelHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        DebugPanel::Clear();
        DisplayOptions o;
        o.headless = true;
        std::string error;
        ASSERT_TRUE(Display::Open(o, &error)) << error;
        ASSERT_TRUE(DebugPanelHost::Open(Display::window(), Display::renderer(), &error)) << error;
        background = Application::AddHook(
            FramePhase::Draw,
            [] {
                SDL_Renderer* r = Display::renderer();
                SDL_SetRenderDrawColor(r, 24, 74, 46, 255);
                SDL_RenderClear(r);
            },
            -1000);
        DebugPanelHost::SetInputHook([this] {
            ImGuiIO& io = ImGui::GetIO();
            io.MousePos = ImVec2(mouse.x, mouse.y);
            io.MouseDown[0] = mouseDown;
        });
    }
    void TearDown() override {
        Application::RemoveHook(background);
        DebugPanelHost::SetInputHook({});
        DebugPanelHost::Close();
        Display::Close();
        DebugPanel::Clear();
        Application::ResetWorld();
    }
    void Frame() {
        Application::Step(1, 1.0 / 60);
        Display::Present();
    }
    // Presses and releases the mouse on the middle of an entry.
    void Click(const std::string& category, const std::string& name) {
        auto rect = DebugPanelHost::LastRect(category, name);
        ASSERT_TRUE(rect) << name;
        mouse = {rect->x + std::min(rect->w / 2, 12.0f), rect->y + rect->h / 2};
        Frame();  // hover
        mouseDown = true;
        Frame();
        mouseDown = false;
        Frame();
    }
    struct {
        float x = -1, y = -1;
    } mouse;
    bool mouseDown = false;
    Application::HookId background = 0;
};

TEST_F(DebugPanelHostTest, RendersHeadlessWithItsEntriesAndRunsWhatIsClicked) {
    int currency = 0, amount = 500, trophies = 3, booster = 1, haptic = 8;
    bool fps = false;
    std::string horse = "id_horse_horsie";
    std::vector<std::string> ran;
    DebugPanel::AddAction("Application", "Reset Game", [&] { ran.push_back("Reset Game"); });
    DebugPanel::AddAction("Application", "GameSpeed: X10", [&] { ran.push_back("GameSpeed: X10"); });
    DebugPanel::Bind("Application", "Show FPS", fps);
    DebugPanel::AddEnum(
        "Currency", "CurrencyType", {{"Gold", 0}}, [&] { return currency; }, [&](int v) { currency = v; },
        -2);
    DebugPanel::Bind("Currency", "CurrencyAmount", amount, -1);
    DebugPanel::AddAction("Currency", "Currency: Increase", [&] { ran.push_back("Currency: Increase"); });
    DebugPanel::Bind("Horse", "HorseId", horse, -3);
    DebugPanel::AddAction(
        "Trophy", "Increase", [&] { ran.push_back("Increase"); }, 0);
    DebugPanel::AddAction(
        "Trophy", "Get: BoosterUnlock Trophy", [] {}, 4);
    DebugPanel::AddEnum(
        "Trophy", "UnlockTrophyBoosterType", {{"Firecrackers", 0}, {"Duck", 1}, {"ColorHaze", 2}},
        [&] { return booster; }, [&](int v) { booster = v; }, 3);
    DebugPanel::Bind("Trophy", "TrophyValue", trophies, -1);
    DebugPanel::AddEnum(
        "Haptic", "HapticPreset", {{"LightImpact", 4}, {"SoftImpact", 8}}, [&] { return haptic; },
        [&](int v) { haptic = v; }, -2);
    DebugPanel::AddAction(
        "Haptic", "Play Advanced Haptic", [] {}, 0);

    // Hidden until F1.
    Frame();
    EXPECT_FALSE(DebugPanelHost::LastRect("Application", "Reset Game"));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&key);
    Frame();
    ASSERT_TRUE(DebugPanelHost::visible());
    Frame();  // a second frame settles the layout

    // Every entry is drawn, each category in order, sorted within by its key.
    for (const char* trophy :
         {"TrophyValue", "Increase", "UnlockTrophyBoosterType", "Get: BoosterUnlock Trophy"})
        ASSERT_TRUE(DebugPanelHost::LastRect("Trophy", trophy)) << trophy;
    auto y = [](const char* c, const char* n) { return DebugPanelHost::LastRect(c, n)->y; };
    EXPECT_LT(y("Application", "Show FPS"), y("Currency", "CurrencyType"));
    EXPECT_LT(y("Currency", "Currency: Increase"), y("Horse", "HorseId"));
    EXPECT_LT(y("Trophy", "TrophyValue"), y("Trophy", "Increase"));
    EXPECT_LT(y("Trophy", "Increase"), y("Trophy", "UnlockTrophyBoosterType"));
    EXPECT_LT(y("Trophy", "UnlockTrophyBoosterType"), y("Trophy", "Get: BoosterUnlock Trophy"));
    EXPECT_LT(y("Haptic", "HapticPreset"), y("Haptic", "Play Advanced Haptic"));

    // The picture: the panel stands out from the game behind it.
    Application::Step(1, 1.0 / 60);
    ASSERT_TRUE(Display::SaveScreenshot("debug-panel.png"));
    Display::Present();
    SDL_Surface* shot = IMG_Load("debug-panel.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int yy) {
        auto* p = static_cast<Uint8*>(rgba->pixels) + yy * rgba->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(2, 2), (std::array<int, 3>{24, 74, 46}));  // outside the panel: the game
    auto header = DebugPanelHost::LastRect("Currency", "Currency: Increase");
    EXPECT_NE(pixel(static_cast<int>(header->x + header->w / 2), static_cast<int>(header->y + 2)),
              (std::array<int, 3>{24, 74, 46}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);

    // Clicks reach actions and values; the panel claims that input.
    Click("Currency", "Currency: Increase");
    Click("Application", "GameSpeed: X10");
    Click("Application", "Show FPS");
    EXPECT_EQ(ran, (std::vector<std::string>{"Currency: Increase", "GameSpeed: X10"}));
    EXPECT_TRUE(fps);
    EXPECT_TRUE(DebugPanelHost::WantsInput());

    SDL_PushEvent(&key);
    Frame();
    EXPECT_FALSE(DebugPanelHost::visible());
    EXPECT_FALSE(DebugPanelHost::WantsInput());
}

// An input script's events, pushed into the window as a mouse's are, work the panel: SDL's mouse
// state does not move for them, so the panel follows the events' own places. What the panel takes,
// the game does not see; elsewhere the game has its input as before.
TEST_F(DebugPanelHostTest, InjectedWindowInputWorksThePanelAndOnlyThePanel) {
    DebugPanelHost::SetInputHook({});
    std::vector<std::string> ran;
    int booster = 0, amount = 0;
    DebugPanel::AddEnum(
        "Booster", "Booster", {{"Firecrackers", 0}, {"Duck", 1}, {"ColorHaze", 2}, {"Bomb", 3}},
        [&] { return booster; }, [&](int v) { booster = v; }, -2);
    DebugPanel::Bind("Booster", "BoosterAmount", amount, -1);
    DebugPanel::AddAction("Gameplay", "Booster: Fill", [&] { ran.push_back("Booster: Fill"); });
    DebugPanelHost::SetVisible(true);
    Frame();
    Frame();

    // The dump lists what the panel drew, on the canvas an input script taps.
    auto rectOf = [](const std::string& category, const std::string& name,
                     const std::string& option) -> std::optional<DebugPanelHost::Rect> {
        for (const auto& item : DebugPanelHost::CanvasItems())
            if (item.category == category && item.name == name && item.option == option)
                return item.rect;
        return std::nullopt;
    };
    auto find = [&](const std::string& category, const std::string& name,
                    const std::string& option) -> std::optional<Vec2> {
        if (auto r = rectOf(category, name, option))
            return Vec2{r->x + r->w / 2, r->y + r->h / 2};
        return std::nullopt;
    };
    const std::string dump = SceneDump::Json();
    EXPECT_NE(dump.find("\"debugPanel\""), std::string::npos);
    EXPECT_NE(dump.find("\"Booster: Fill\""), std::string::npos);
    ASSERT_TRUE(find("Gameplay", "", ""));  // the category's header
    EXPECT_FALSE(find("Booster", "Booster", "Bomb")) << "the options show only while the list is open";

    bool gameSawAPress = false;
    auto tap = [&](Vec2 at) {
        InputInjector::WindowPointerDown(at);
        Frame();
        gameSawAPress = gameSawAPress || Input::GetMouseButtonDown(0) || Input::GetMouseButton(0);
        InputInjector::WindowPointerUp(at);
        Frame();
        gameSawAPress = gameSawAPress || Input::GetMouseButtonUp(0);
        Frame();
    };
    auto fill = find("Gameplay", "Booster: Fill", "");
    ASSERT_TRUE(fill);
    tap(*fill);
    EXPECT_EQ(ran, std::vector<std::string>{"Booster: Fill"});

    // An enumeration: its list opens and every option can be tapped.
    tap(*find("Booster", "Booster", ""));
    auto bomb = find("Booster", "Booster", "Bomb");
    ASSERT_TRUE(bomb);
    tap(*bomb);
    EXPECT_EQ(booster, 3);
    EXPECT_FALSE(find("Booster", "Booster", "Bomb"));

    // A number typed into a field is the field's, not the game's.
    auto field = rectOf("Booster", "BoosterAmount", "");
    ASSERT_TRUE(field);
    tap(Vec2{field->x + 40, field->y + field->h / 2});  // the number's box, left of its buttons
    InputInjector::WindowText("7");
    Frame();
    EXPECT_TRUE(Input::inputString().empty());
    EXPECT_TRUE(InputInjector::WindowKey("Return", true));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    InputInjector::WindowKey("Return", false);
    Frame();
    EXPECT_EQ(amount, 7);
    EXPECT_FALSE(gameSawAPress);

    // Outside the panel, and with the panel hidden, the game has the press.
    const auto all = DebugPanelHost::CanvasItems();
    ASSERT_FALSE(all.empty());
    InputInjector::WindowPointerDown({540, 4});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "below the panel";
    InputInjector::WindowPointerUp({540, 4});
    Frame();
    DebugPanelHost::SetVisible(false);
    EXPECT_TRUE(DebugPanelHost::CanvasItems().empty());
    InputInjector::WindowPointerDown(*fill);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    InputInjector::WindowPointerUp(*fill);
    Frame();
    DebugPanelHost::SetVisible(true);
    Frame();
    Frame();
    EXPECT_EQ(ran.size(), 1u) << "a press while hidden clicks nothing once the panel shows";
}

}  // namespace
