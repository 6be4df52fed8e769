#include "engine/debug/DebugPanelHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/Application.h"
#include "engine/debug/DebugPanel.h"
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

}  // namespace
