// The transition curtain on its own: its timelines, its three looks and its hint cards.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "data/config/Config.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/ImageDecodeQueue.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneUi.h"
#include "services/scenes/TimelineAnimator.h"
#include "services/scenes/TransitionHint.h"
#include "services/scenes/TransitionUI.h"

namespace app_testing {
namespace {

// State A lists its events out of order, with the end first, so the firing order must come from
// their times and not from the list.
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
    // An event at time 0 fires inside Play, before any Advance.
    EXPECT_EQ(fired, std::vector<std::string>{"A start"});
    animator->Advance(0.7f);  // a long frame passes the half way event once
    // The time goes from 0.7 to 0.8 and passes no event, so "A half" must not fire a second time.
    animator->Advance(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"A start", "A half"}));
    animator->Play("B");  // A's end never comes
    // Far beyond B's 0.2 seconds: its end event still fires, and the second step shows that the
    // state neither loops nor fires it again.
    animator->Advance(5.0f);
    animator->Advance(5.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"A start", "A half", "B end"}));
    EXPECT_FALSE(animator->IsPlaying());
    // The animator's events refer to the local list, so the world is emptied before that list goes
    // out of scope.
    engine::Application::ResetWorld();
}

// The curtain with a scene controller but no real scenes. The tests themselves play the part of
// the scene change: start, wait for the callback, change the scene, report completion, end.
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
    // Thirty frames are one second, so the limits of 60 and 120 frames used below stand for two
    // and four seconds.
    void Frames(int n) { engine::Application::Step(n, 1.0 / 30); }
    // Covers, then uncovers in the new scene; the number of times the covering called back.
    int Transition(const std::string& to, bool playLevel = false) {
        int calls = 0;
        curtain->StartTransition([&] { ++calls; }, playLevel, false);
        // The limit turns a curtain that never covers into a returned 0 instead of an endless
        // loop.
        for (int i = 0; i < 120 && calls == 0; ++i)
            Frames(1);
        // The next derby stays inside the game scene, so there is nothing to change then.
        if (to != scenes->CurrentScene())
            scenes->ChangeScene(to);
        // Completion is reported before the end is asked for, the same order the pixel test below
        // uses.
        curtain->SceneChangeCompleted();
        curtain->EndTransition();
        for (int i = 0; i < 120 && curtain->CurtainAnimator()->IsPlaying(); ++i)
            Frames(1);
        // One more second, so that a callback coming a second time is still counted before the
        // number is returned.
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
    // After a full transition the curtain remembers the scene it uncovered in.
    EXPECT_EQ(curtain->CachedScene(), "02 - Lobby");
    // Between the scenes, and the next derby inside the game scene: the hint card.
    EXPECT_EQ(Transition("03 - Game"), 1);
    EXPECT_EQ(Transition("03 - Game", true), 1);
    EXPECT_EQ(Transition("02 - Lobby"), 1);
    EXPECT_FALSE(curtain->IsTransitionActive());
    EXPECT_FALSE(curtain->IsContentShown());

    // The splash calls back inside the call and stays up until the end.
    int calls = 0;
    // The last argument asks for the splash, which needs no frames at all: the count is checked
    // right after the call.
    curtain->StartTransition([&] { ++calls; }, false, true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(curtain->IsSplashShown());
    curtain->EndTransition();
    EXPECT_FALSE(curtain->IsContentShown());
    // The splash went with no scene change, so the remembered scene is still the lobby.
    EXPECT_EQ(curtain->CachedScene(), "02 - Lobby");
}

// The curtain is interrupted in three ways at once: its tweens are killed, game time is stopped
// and a second transition starts over the first. It must still cover, so covering can depend
// neither on tweens surviving nor on scaled time.
TEST_F(Curtain, KilledTweensAndAPausedGameDoNotHoldTheCurtainAndARestartCallsBackOnlyTheLatest) {
    int first = 0, second = 0;
    curtain->StartTransition([&] { ++first; }, false, false);
    // A tenth of a second in, the first covering has not called back yet, so its callback can
    // still be dropped.
    Frames(3);
    engine::Tweens::KillAll();
    engine::Time::SetTimeScale(0);
    curtain->StartTransition([&] { ++second; }, false, false);
    for (int i = 0; i < 120 && second == 0; ++i)
        Frames(1);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Two more seconds with time running again, in which neither a repeat of the second callback
    // nor any other may raise its count.
    Frames(60);
    EXPECT_EQ(second, 1);
}

TEST_F(Curtain, TheStartUpArtIsDecodedOffTheMainThreadAndPutOnOnlyOnceEveryImageIsReady) {
    // Without baked art there is nothing to decode, and the test is skipped rather than failed.
    if (!curtain->StartupArt().Find("Image_Background_Init"))
        GTEST_SKIP() << "the asset groups are not baked next to the tests";
    // Each Find step goes down one named child, so renaming a node on this path breaks the test
    // here.
    engine::Transform* scenery =
        curtain->transform().Find("Content")->Find("RacerTransitionContainer")->Find("RacingScenery");
    auto* sky = scenery->gameObject().GetComponent<engine::Image>();
    engine::GameObject* turf = &scenery->Find("Turf")->gameObject();
    // Stand-ins while the images decode: nothing is put on half-way.
    if (!curtain->StartupArt().Ready()) {
        EXPECT_EQ(sky->sprite(), nullptr);
        EXPECT_TRUE(turf->activeSelf());
    }
    EXPECT_GT(engine::ImageDecodeQueue::waiting(), 0u) << "asked for on worker threads when built";
    // No frame is stepped while waiting, so images that finish decoding meanwhile are not put on
    // by the wait itself; the single frame after it has to do that.
    while (!curtain->StartupArt().Ready())
        std::this_thread::yield();
    Frames(1);
    ASSERT_NE(sky->sprite(), nullptr);
    EXPECT_EQ(sky->sprite()->rect().width, 1080);
    EXPECT_FALSE(turf->activeSelf()) << "the stand-in turf goes with the art on";
    // The start-up art and the racers are separate: having the first does not make the curtain
    // dressed.
    EXPECT_FALSE(curtain->IsDressed()) << "the racers wait for their group";
}

TEST_F(Curtain, HintCardsComeFromTheListOfWhereThePlayerIsGoing) {
    // Turns a list of hint types into the set of their layer names, so that order and repeats in
    // the configuration do not matter in the comparison.
    auto layers = [](const std::vector<TransitionHintAnimationType>& list) {
        std::set<std::string> names;
        for (auto t : list)
            names.insert(app::TransitionHintLayerName(t));
        return names;
    };
    const auto derby = layers(Config::GameScenePossibleHintAnimationTypeList);
    const auto lobby = layers(Config::LobbyScenePossibleHintAnimationTypeList);
    // The fixed seed makes the forty rounds draw the same cards on every run. The sets are
    // compared for equality, so forty draws must hit every card of a list; a much longer list may
    // need more rounds.
    framework::ZExtensions::SeedRng(3);
    // Leaves the init scene first, because a transition from there shows the racers and no hint
    // card.
    Transition("02 - Lobby");
    std::set<std::string> toDerby, toLobby, nextDerby;
    for (int i = 0; i < 40; ++i) {
        // Started only to read the card chosen for this destination. The Transition call after it
        // starts over and carries the move through, so the card must be read before that.
        curtain->StartTransition({}, false, false);
        toDerby.insert(curtain->HintView()->CurrentLayerName());
        Transition("03 - Game");
        // The curtain is in the game scene here, and playLevel is what marks the next derby rather
        // than a return to the lobby.
        curtain->StartTransition({}, true, false);
        nextDerby.insert(curtain->HintView()->CurrentLayerName());
        Transition("03 - Game", true);
        curtain->StartTransition({}, false, false);
        toLobby.insert(curtain->HintView()->CurrentLayerName());
        Transition("02 - Lobby");
    }
    // Equality works both ways: no card from the other list may appear and none of the own list
    // may be missing.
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
        // A window of exactly the canvas size makes one canvas unit one pixel, which lets At take
        // canvas coordinates.
        o.windowWidth = engine::kCanvasWidth;
        o.windowHeight = engine::kCanvasHeight;
        std::string error;
        // A fatal failure in SetUp keeps the test body from running without a renderer.
        ASSERT_TRUE(engine::Display::Open(o, &error)) << error;
        Curtain::SetUp();
    }
    // The reverse of SetUp: the world's objects go while the display they were drawn on is still
    // open.
    void TearDown() override {
        Curtain::TearDown();
        engine::Display::Close();
    }
    // Reads one pixel at a canvas position, with y converted to the renderer's direction. The mask
    // drops alpha and leaves red, green and blue in that order, so the colour (200, 30, 30) reads
    // as 0xC81E1E. If the read fails the result stays 0, which is black.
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

// The curtain's art is baked and may be redrawn: the checks are of what a player sees there (a blue
// sky over green turf, a blue-violet night behind a cream card under a red ribbon), not exact pixels.
struct Rgb {
    int r, g, b;
    // Splits the value from At: 0xC81E1E gives r 200, g 30 and b 30.
    explicit Rgb(std::uint32_t p) : r((p >> 16) & 0xFF), g((p >> 8) & 0xFF), b(p & 0xFF) {}
};

TEST_F(CurtainPixels, TheRacingLookAndAHintCardCoverTheScreen) {
    int covered = 0;
    curtain->StartTransition([&] { ++covered; }, false, false);
    for (int i = 0; i < 60 && covered == 0; ++i)
        Frames(1);
    // One frame beyond the callback, so that the pixels come from a frame drawn with the curtain
    // closed.
    Frames(1);
    Shot("curtain-racing");
    const Rgb sky(At(540, 1800)), turf(At(5, 870));
    // Tests relations between the channels and not fixed values, so redrawn art passes as long as
    // the sky stays clearly blue. On a failure the pixel is printed in hex.
    EXPECT_TRUE(sky.b > 180 && sky.b > sky.r + 60) << std::hex << At(540, 1800);
    EXPECT_TRUE(turf.g > turf.r + 40 && turf.g > turf.b + 40) << std::hex << At(5, 870);

    // Completes the first change, since only a transition from the lobby shows a hint card instead
    // of the racers.
    Transition("02 - Lobby");
    // Fixes which hint card is drawn, so the card and ribbon points are read from the same layout
    // on every run.
    framework::ZExtensions::SeedRng(1);
    covered = 0;
    curtain->StartTransition([&] { ++covered; }, false, false);
    for (int i = 0; i < 60 && covered == 0; ++i)
        Frames(1);
    Frames(1);
    Shot("curtain-hint-" + curtain->HintView()->CurrentLayerName());
    const Rgb night(At(30, 1800)), card(At(540, 700)), ribbon(At(330, 1400));
    EXPECT_TRUE(night.b > night.r && night.r > night.g && night.b > 90) << std::hex << At(30, 1800);
    EXPECT_TRUE(card.r > 235 && card.g > 215 && card.b > 170) << std::hex << At(540, 700);
    EXPECT_TRUE(ribbon.r > 180 && ribbon.g < 90 && ribbon.b < 100) << std::hex << At(330, 1400);
}

// Closed over a new scene, the curtain stays closed until a frame has made what it covers ready to show
// (so its first uncovered frames cost no more than later ones), and covers it in every frame till then.
TEST_F(CurtainPixels, ClosedOverANewSceneItUncoversOnlyOnceTheSceneIsReadyToShow) {
    int covered = 0;
    curtain->StartTransition([&] { ++covered; }, false, false);
    for (int i = 0; i < 60 && covered == 0; ++i)
        Frames(1);
    Frames(1);
    // The closed curtain's own colour at this point. Later frames are compared with it exactly,
    // which holds for any art because both come from the same run.
    const std::uint32_t sky = At(540, 1800);

    // A scene built by hand: a plain red ground over the whole canvas, so any gap in the curtain
    // shows at once, and a title so that there is lettering to draw too.
    engine::GameObject* scene = engine::GameObject::Create("NewScene");
    app::SceneUi::MakeCanvas(*scene, "Default", 0);
    app::SceneUi::Fill(app::SceneUi::Stretch("Ground", &scene->transform()),
                       engine::Color::FromBytes(200, 30, 30));
    app::SceneUi::Lettering(app::SceneUi::Node("Title", &scene->transform(), {0, 700}, {900, 200}), "WELCOME",
                            120, engine::Color::White(), engine::Color::White(),
                            engine::Color::FromBytes(20, 20, 80));
    curtain->SceneChangeCompleted();
    curtain->EndTransition();
    // The number of render passes at the moment of asking. The pass that found the scene ready
    // must be a later one, or it would speak of a time before the request.
    const std::int64_t asked = engine::RenderSystem::passesRun();
    // The state name and the playing flag are both needed: another state may be playing, and the
    // uncovering state alone does not say that it is under way.
    auto uncovering = [&] {
        return curtain->CurtainAnimator()->IsPlaying() &&
               curtain->CurtainAnimator()->CurrentState() == app::TransitionUI::TransitionDisappearAnim;
    };
    EXPECT_FALSE(uncovering()) << "no frame has drawn the new scene yet";
    int frames = 0;
    while (!uncovering() && frames < 60) {
        Frames(1);
        ++frames;
        // Also runs for the frame in which the uncovering begins, so that frame must still show
        // the curtain's sky at this point.
        EXPECT_EQ(At(540, 1800), sky) << "frame " << frames << " after the ask";
    }
    EXPECT_TRUE(uncovering());
    EXPECT_GT(engine::RenderSystem::coveredReadyPass(), asked);
    EXPECT_LE(frames, 30) << "kept closed no longer than half a second's frames";
    Frames(30);
    EXPECT_FALSE(curtain->IsContentShown());
    // The ground's (200, 30, 30) exactly, so nothing of the curtain is blended over it any more.
    EXPECT_EQ(At(540, 1800), 0xC81E1Eu) << "the new scene shows once uncovered";
}

}  // namespace
}  // namespace app_testing
