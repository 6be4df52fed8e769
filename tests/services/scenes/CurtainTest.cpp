// The transition curtain on its own: its timelines, its three looks and its hint cards.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "data/config/Config.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/TimelineAnimator.h"
#include "services/scenes/TransitionHint.h"
#include "services/scenes/TransitionUI.h"

namespace app_testing {
namespace {

TEST(TimelineAnimator, EventsFireOnceInTimeOrderAndAnotherStateAbandonsTheRest) {
    engine::Application::ResetWorld();
    auto* animator = engine::GameObject::Create("Animator")->AddComponent<app::TimelineAnimator>();
    std::vector<std::string> fired;
    animator->AddState({"A",
                        1.0f,
                        {},
                        {{1.0f, [&] { fired.push_back("A end"); }},
                         {0.0f, [&] { fired.push_back("A start"); }},
                         {0.5f, [&] { fired.push_back("A half"); }}}});
    animator->AddState({"B", 0.2f, {}, {{0.2f, [&] { fired.push_back("B end"); }}}});
    animator->Play("A");
    EXPECT_EQ(fired, std::vector<std::string>{"A start"});
    animator->Advance(0.7f);  // a long frame passes the half way event once
    animator->Advance(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"A start", "A half"}));
    animator->Play("B");  // A's end never comes
    animator->Advance(5.0f);
    animator->Advance(5.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"A start", "A half", "B end"}));
    EXPECT_FALSE(animator->IsPlaying());
    engine::Application::ResetWorld();
}

class Curtain : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        scenes = engine::GameObject::Create("SceneController")->AddComponent<app::SceneController>();
        curtain = engine::GameObject::Create("TransitionUI")->AddComponent<app::TransitionUI>();
        curtain->Init();
    }
    void TearDown() override { engine::Application::ResetWorld(); }
    void Frames(int n) { engine::Application::Step(n, 1.0 / 30); }
    // Covers, then uncovers in the new scene; the number of times the covering called back.
    int Transition(const std::string& to, bool playLevel = false) {
        int calls = 0;
        curtain->StartTransition([&] { ++calls; }, playLevel, false);
        for (int i = 0; i < 120 && calls == 0; ++i)
            Frames(1);
        if (to != scenes->CurrentScene())
            scenes->ChangeScene(to);
        curtain->SceneChangeCompleted();
        curtain->EndTransition();
        for (int i = 0; i < 120 && curtain->CurtainAnimator()->IsPlaying(); ++i)
            Frames(1);
        Frames(30);
        return calls;
    }

    engine::ConsoleCapture console;  // the scene names are not registered here
    app::SceneController* scenes = nullptr;
    app::TransitionUI* curtain = nullptr;
};

TEST_F(Curtain, EachLookCallsBackOnceWhenCoveredAndEndsNoLongerBusy) {
    // From the init scene: the racers.
    EXPECT_EQ(Transition("02 - Lobby"), 1);
    EXPECT_FALSE(curtain->IsTransitionActive());
    EXPECT_FALSE(curtain->IsContentShown());
    EXPECT_EQ(curtain->CachedScene(), "02 - Lobby");
    // Between the scenes, and the next derby inside the game scene: the hint card.
    EXPECT_EQ(Transition("03 - Game"), 1);
    EXPECT_EQ(Transition("03 - Game", true), 1);
    EXPECT_EQ(Transition("02 - Lobby"), 1);
    EXPECT_FALSE(curtain->IsTransitionActive());
    EXPECT_FALSE(curtain->IsContentShown());

    // The splash calls back inside the call and stays up until the end.
    int calls = 0;
    curtain->StartTransition([&] { ++calls; }, false, true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(curtain->IsSplashShown());
    curtain->EndTransition();
    EXPECT_FALSE(curtain->IsContentShown());
    EXPECT_EQ(curtain->CachedScene(), "02 - Lobby");
}

TEST_F(Curtain, KilledTweensAndAPausedGameDoNotHoldTheCurtainAndARestartCallsBackOnlyTheLatest) {
    int first = 0, second = 0;
    curtain->StartTransition([&] { ++first; }, false, false);
    Frames(3);
    engine::Tweens::KillAll();
    engine::Time::SetTimeScale(0);
    curtain->StartTransition([&] { ++second; }, false, false);
    for (int i = 0; i < 120 && second == 0; ++i)
        Frames(1);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Frames(60);
    EXPECT_EQ(second, 1);
}

TEST_F(Curtain, HintCardsComeFromTheListOfWhereThePlayerIsGoing) {
    auto layers = [](const std::vector<TransitionHintAnimationType>& list) {
        std::set<std::string> names;
        for (auto t : list)
            names.insert(app::TransitionHintLayerName(t));
        return names;
    };
    const auto derby = layers(Config::GameScenePossibleHintAnimationTypeList);
    const auto lobby = layers(Config::LobbyScenePossibleHintAnimationTypeList);
    framework::ZExtensions::SeedRng(3);
    Transition("02 - Lobby");
    std::set<std::string> toDerby, toLobby, nextDerby;
    for (int i = 0; i < 40; ++i) {
        curtain->StartTransition({}, false, false);
        toDerby.insert(curtain->HintView()->CurrentLayerName());
        Transition("03 - Game");
        curtain->StartTransition({}, true, false);
        nextDerby.insert(curtain->HintView()->CurrentLayerName());
        Transition("03 - Game", true);
        curtain->StartTransition({}, false, false);
        toLobby.insert(curtain->HintView()->CurrentLayerName());
        Transition("02 - Lobby");
    }
    EXPECT_EQ(toDerby, derby);
    EXPECT_EQ(nextDerby, derby);
    EXPECT_EQ(toLobby, lobby);
}

// What the curtain shows, on the software renderer; with STRIDEMIX_SHOTS set the frames are also
// written there as PNG files to look at.
class CurtainPixels : public Curtain {
protected:
    void SetUp() override {
        engine::DisplayOptions o;
        o.headless = true;
        o.windowWidth = engine::kCanvasWidth;
        o.windowHeight = engine::kCanvasHeight;
        std::string error;
        ASSERT_TRUE(engine::Display::Open(o, &error)) << error;
        Curtain::SetUp();
    }
    void TearDown() override {
        Curtain::TearDown();
        engine::Display::Close();
    }
    static std::uint32_t At(float x, float y) {
        SDL_Rect r{static_cast<int>(x), static_cast<int>(engine::Screen::ToRendererY(y)) - 1, 1, 1};
        std::uint32_t p = 0;
        SDL_RenderReadPixels(engine::Display::renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xFFFFFF;
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("STRIDEMIX_SHOTS"))
            engine::Display::SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
};

TEST_F(CurtainPixels, TheRacingLookAndAHintCardCoverTheScreen) {
    int covered = 0;
    curtain->StartTransition([&] { ++covered; }, false, false);
    for (int i = 0; i < 60 && covered == 0; ++i)
        Frames(1);
    Frames(1);
    Shot("curtain-racing");
    EXPECT_EQ(At(540, 1800), 0x5CAAE6u);  // the sky above the track
    EXPECT_EQ(At(5, 870), 0x3A8C3Eu);     // the turf

    Transition("02 - Lobby");
    framework::ZExtensions::SeedRng(1);
    covered = 0;
    curtain->StartTransition([&] { ++covered; }, false, false);
    for (int i = 0; i < 60 && covered == 0; ++i)
        Frames(1);
    Frames(1);
    Shot("curtain-hint-" + curtain->HintView()->CurrentLayerName());
    EXPECT_EQ(At(30, 1800), 0x242C60u);   // the backdrop
    EXPECT_EQ(At(540, 700), 0xFAF6ECu);   // the card
    EXPECT_EQ(At(120, 1340), 0xFFBE32u);  // its band
}

}  // namespace
}  // namespace app_testing
