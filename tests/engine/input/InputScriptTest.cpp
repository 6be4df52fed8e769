// Input scripts: what a line may say, and a script played into a hidden window as a mouse and keyboard
// would, through SDL's event queue, the letterboxing and the event system.
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/engine/TempDir.h"

namespace engine {
namespace {

// A parse error is recorded as a test failure and an empty script is returned. GoogleTest's ASSERT
// macros cannot be used here, as they need a function that returns void.
InputScript MustParse(const std::string& text) {
    std::string why;
    auto s = InputScript::Parse(text, &why);
    EXPECT_TRUE(s) << why;
    return s ? *s : InputScript{};
}

TEST(InputScriptParse, ReadsEveryStepWithItsLine) {
    InputScript s = MustParse(
        "# a comment line\n"
        "tap 540 960\n"
        "\n"
        "press 10 20   # trailing comment\n"
        "release 10.5 20\n"
        "drag 100 200 100 800 0.5\n"
        "key Escape\n"
        "text \"Lucky # \\\"Star\\\"\"\n"
        "wait 1.25\n"
        "wait-until \"Lobby Root/Hud\" 3\n"
        "wait-until Lobby\n"
        "screenshot lobby\n"
        "dump lobby.json\n");
    // Thirteen lines give eleven steps, since the comment line and the blank line make none. This
    // must be an ASSERT because the checks below index into the steps.
    ASSERT_EQ(s.steps.size(), 11u);
    EXPECT_EQ(s.steps[0].kind, InputStepKind::Tap);
    EXPECT_EQ(s.steps[0].line, 2);
    EXPECT_EQ(s.steps[0].x1, 540);
    // Lines that make no step still count, so the number matches what an editor shows for the
    // script.
    EXPECT_EQ(s.steps[1].line, 4);
    // The source keeps the line as written, trailing comment included, although the comment is no
    // part of the step's arguments.
    EXPECT_EQ(s.steps[1].source, "press 10 20   # trailing comment");
    EXPECT_EQ(s.steps[2].x1, 10.5f);
    EXPECT_EQ(s.steps[3].kind, InputStepKind::Drag);
    EXPECT_EQ(s.steps[3].y2, 800);
    EXPECT_EQ(s.steps[3].seconds, 0.5);
    EXPECT_EQ(s.steps[4].arg, "Escape");
    EXPECT_EQ(s.steps[5].arg, "Lucky # \"Star\"") << "a # inside quotes is text";
    EXPECT_EQ(s.steps[6].seconds, 1.25);
    EXPECT_EQ(s.steps[7].arg, "Lobby Root/Hud");
    EXPECT_EQ(s.steps[7].seconds, 3);
    // No timeout was given on this line, so the default applies.
    EXPECT_EQ(s.steps[8].seconds, InputScript::kDefaultTimeout);
    EXPECT_EQ(s.steps[9].arg, "lobby.png");
    EXPECT_EQ(s.steps[10].arg, "lobby.json") << "an extension given is not doubled";
}

TEST(InputScriptParse, AMalformedLineIsNamedWithItsNumber) {
    // Each case pairs a bad line with a fragment of the message it must produce. Changing the
    // parser's wording means changing these fragments too.
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"tap 540", "takes X Y"},
        {"tap 540 x", "two numbers"},
        {"tap 1081 10", "off the 1080x1920 canvas"},
        {"tap -1 10", "off the 1080x1920 canvas"},
        {"drag 0 0 10 10 -1", "0 or more"},
        {"key NoSuchKey", "not a key name"},
        {"text unquoted", "in quotes"},
        {"text \"open", "not closed"},
        {"wait soon", "number"},
        {"wait-until Lobby 0", "above 0"},
        {"wait-until", "optional timeout"},
        {"screenshot ../escape", "file name"},
        {"dump /tmp/x", "file name"},
        {"dump .hidden", "file name"},
        {"jump 1 2", "not a step"},
    };
    for (const Case& c : cases) {
        std::string why;
        auto s = InputScript::Parse(std::string("wait 0\n# fine\n") + c.line + "\n", &why);
        EXPECT_FALSE(s) << c.line;
        EXPECT_NE(why.find("line 3: "), std::string::npos) << c.line << " -> " << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.line << " -> " << why;
    }
}

constexpr double kDt = 1.0 / 60;

// A hidden window that is not 9:16, so the canvas is letterboxed into it and every point of a script
// goes through the same mapping as a real mouse.
class InputScriptPlay : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        // Input and the event system keep state outside the world, so they are reset separately.
        // Otherwise a key or a focus from an earlier test could carry over.
        Input::Reset();
        EventSystem::current().Reset();
        Time::SetFixedDelta(kDt);
        DisplayOptions o;
        o.headless = true;
        // A 1080x1920 canvas fits a window 800 high at 800/1920, so it is 450 pixels wide with a
        // bar of 175 at each side. One window pixel then spans 2.4 canvas pixels, which is why the
        // scroll test needs a tolerance.
        o.windowWidth = 800;
        o.windowHeight = 800;
        std::string error;
        // When this fails, GoogleTest skips the test body but still calls TearDown.
        ASSERT_TRUE(Display::Open(o, &error)) << error;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
    }
    void TearDown() override {
        // The player goes first, while the world and the window still exist. Left to the fixture's
        // destructor, it would outlive both.
        player.reset();
        Application::ResetWorld();
        Time::SetFixedDelta(0);
        Display::Close();
    }
    // A box of the canvas centred at (x, y), screen pixels.
    RectTransform* Box(const char* name, Transform* parent, float x, float y, float w, float h) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        rt->gameObject().AddComponent<Image>();
        return rt;
    }
    // Lays out the canvas so that the script's points meet boxes already in place, then creates
    // the player. The script advances as frames are stepped, by Run or by the test itself.
    void Play(const std::string& text) {
        Canvas::ForceUpdateCanvases();
        player = std::make_unique<InputScriptPlayer>(MustParse(text), dir.path().string());
    }
    // Frames until the script ends or fails (at most a minute of game time).
    int Run() {
        // The cap of 3600 frames is 60 seconds at 1/60. A script that hangs leaves the loop
        // neither finished nor failed, so callers check which it was. The count returned tells how
        // long the script took: 30 frames are half a second.
        int frames = 0;
        while (!player->finished() && !player->failed() && frames < 3600) {
            Application::Step(1, kDt);
            ++frames;
        }
        return frames;
    }
    GameObject* canvas = nullptr;
    std::unique_ptr<InputScriptPlayer> player;
    testing_support::TempDir dir;
};

TEST_F(InputScriptPlay, ATapOnAButtonClicksItAndATapBesideItDoesNot) {
    // The button covers x 200 to 400 and y 350 to 450. The tap at (600, 400) misses it, and (390,
    // 440) lies 10 pixels inside two edges, so a small error in the letterbox mapping would show.
    RectTransform* rt = Box("Play", &canvas->transform(), 300, 400, 200, 100);
    auto* button = rt->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Play(
        "tap 600 400\n"  // beside it
        "tap 300 400\n"
        "wait 0.5\n"
        "tap 390 440\n");  // near its corner
    Run();
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputScriptPlay, ADragOnAScrollViewScrollsIt) {
    RectTransform* view = Box("Scroll", &canvas->transform(), 540, 960, 600, 800);
    RectTransform* content = RectTransform::Create("Content", view);
    // Anchored to the view's top edge with its pivot at its own top, the content starts at y 0,
    // and y grows as it is scrolled up. It is 3000 high in a view of 800, which leaves 2200 to
    // scroll, so the 400 of the drag does not run into the end.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // With inertia the content could coast on after the release, and the distance would no longer
    // match the finger's.
    scroll->inertia = false;
    Play("drag 540 700 540 1100 0.5\n");
    int frames = Run();
    EXPECT_GE(frames, 30) << "the drag takes its half second";
    // The finger went 400 pixels up; the content follows it, less the drag threshold and the
    // rounding of points to the window's pixels.
    EXPECT_NEAR(content->anchoredPosition().y, 400, 15);
}

TEST_F(InputScriptPlay, TypedTextReachesTheFocusedInputField) {
    RectTransform* rt = Box("Name", &canvas->transform(), 540, 1200, 600, 100);
    RectTransform* textRt = RectTransform::Create("Text", rt);
    textRt->SetAnchors({0, 0}, {1, 1});
    textRt->SetSizeDelta({0, 0});
    auto* field = rt->gameObject().AddComponent<InputField>();
    field->textComponent = textRt->gameObject().AddComponent<Text>();
    // The text typed below is 30 characters, or 34 bytes in UTF-8, so the limit does not cut it.
    field->SetCharacterLimit(60);
    std::string submitted;
    field->onSubmit.AddListener([&](const std::string& s) { submitted = s; });
    // Longer than one SDL text event carries, with characters of two bytes across the cut.
    Play(
        "tap 540 1200\n"
        "text \"Ünïcödé horse named Lucky Star\"\n"
        "key Return\n");
    // The order of steps matters: the tap focuses the field, the text goes to the focused field,
    // and Return submits it.
    Run();
    EXPECT_EQ(field->text(), "Ünïcödé horse named Lucky Star");
    EXPECT_EQ(submitted, "Ünïcödé horse named Lucky Star");
}

TEST_F(InputScriptPlay, TextTypedJustBeforeATapElsewhereStillReachesTheField) {
    RectTransform* rt = Box("Name", &canvas->transform(), 540, 1200, 600, 100);
    RectTransform* textRt = RectTransform::Create("Text", rt);
    textRt->SetAnchors({0, 0}, {1, 1});
    textRt->SetSizeDelta({0, 0});
    auto* field = rt->gameObject().AddComponent<InputField>();
    field->textComponent = textRt->gameObject().AddComponent<Text>();
    Play(
        "tap 540 1200\n"
        "text \"Star\"\n"
        "tap 100 100\n");
    // The text and the tap that ends the editing follow each other with no wait between. The text
    // must be handled before the focus moves, or the field would stay empty.
    Run();
    EXPECT_EQ(field->text(), "Star");
    EXPECT_FALSE(field->isFocused()) << "the tap elsewhere ended the editing";
}

TEST_F(InputScriptPlay, WaitUntilFindsAnObjectByNameOrPathOnceItIsActive) {
    RectTransform* panel = Box("Panel", &canvas->transform(), 100, 100, 10, 10);
    RectTransform* ok = Box("Ok", panel, 0, 0, 10, 10);
    // Ok keeps its own active flag and is inactive only through its parent, so the search has to
    // look at the whole chain.
    panel->gameObject().SetActive(false);
    // The first step gives the path from the root, the second only the name. Both mean the same
    // object.
    Play(
        "wait-until Canvas/Panel/Ok 5\n"
        "wait-until Ok 5\n");
    // 30 frames are half a second, far from the 5 second timeout, so the script is still waiting
    // and has not failed.
    Application::Step(30, kDt);
    EXPECT_FALSE(player->finished()) << "an inactive object is not there yet";
    panel->gameObject().SetActive(true);
    // One frame is enough for both steps: once the first wait is met, the second is checked in the
    // same frame.
    Application::Step(1, kDt);
    EXPECT_TRUE(player->finished());
    EXPECT_FALSE(player->failed());
    (void)ok;
}

TEST_F(InputScriptPlay, AWaitThatRunsOutFailsNamingItsStep) {
    Play(
        "wait 0.25\n"
        "wait-until Lobby 0.5\n"
        "tap 10 10\n");
    int frames = Run();
    EXPECT_TRUE(player->failed());
    EXPECT_EQ(player->status(), InputScriptPlayer::kTimedOut);
    // The message carries the line number, the step as written, the object looked for and the
    // timeout.
    EXPECT_EQ(player->failure(),
              "input script line 2 (wait-until Lobby 0.5): no active object 'Lobby' after 0.5 s");
    // 0.25 s is 15 frames and 0.5 s is 30, 45 in all. The tolerance leaves room for a frame spent
    // on starting or ending a step.
    EXPECT_NEAR(frames, 46, 2) << "a quarter second, then half a second more";
}

TEST_F(InputScriptPlay, ScreenshotAndDumpGoToTheOutputFolderOnceDrawn) {
    Box("Badge", &canvas->transform(), 100, 100, 50, 50);
    // Both steps use the same bare name and do not collide, because each adds its own extension,
    // .png and .json.
    Play(
        "screenshot first\n"
        "dump first\n");
    Run();
    // Stops here on failure, since file_size throws when the file does not exist.
    ASSERT_TRUE(player->finished());
    EXPECT_GT(std::filesystem::file_size(dir.path() / "first.png"), 100u);
    std::string dump = testing_support::TempDir::Read((dir.path() / "first.json").string());
    // The quotes are part of the search, so only the complete path as a JSON string matches, not a
    // longer path that contains it.
    EXPECT_NE(dump.find("\"Canvas/Badge\""), std::string::npos) << dump;
}

}  // namespace
}  // namespace engine
