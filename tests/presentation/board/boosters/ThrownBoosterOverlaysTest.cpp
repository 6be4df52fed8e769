// The overlays that throw their piece from the booster button (the dice king's die, the duck, the
// fantasy four's rocket bundle and the firecrackers) on a stepped clock over the engine's real tweens
// and particles: when each lets the board resolve and when it is over, where its pieces are at the
// moments that matter, and that a play it cannot draw still resolves the board exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../BoardTestWorld.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/TextRenderer.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZMono.h"
#include "framework/data/EnumCodec.h"
#include "game/mode/session/RaceBoosterData.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "presentation/board/boosters/BoosterOverlayScreen.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/BoosterOverlayTemplates.h"
#include "presentation/board/boosters/BoosterOverlayThrowTemplates.h"
#include "presentation/board/boosters/GameplayBoosterOverlayController.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDiceKingUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDuckUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayFantasyFourUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayFirecrackersUI.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace {

// Time moves in fixed steps, 200 to the second, so a moment such as 2.5 s falls on a whole frame,
// the 500th after the start of the play.
constexpr double kFrame = 0.005;
// A moment is seen on the first frame at or after it; a sequence made between frames starts moving on
// the frame after.
constexpr double kLate = 2 * kFrame + 1e-6;

// Stands in for the race that the overlay's model reads. It reports a running round in play and
// not ended, so the host sees the same state in each test; the one part that changes is the match
// record holding the board. The player's booster is null here because MakeHost hands the booster
// data to the model directly.
class FakeDerby final : public IGameplayDerbyData {
public:
    // Null until MakeBoard fills it, which MakeHost does before it creates the host.
    std::shared_ptr<GameplayMatchRecord> match;
    std::shared_ptr<GameplayMatchRecord> CurrentMatchData() const override { return match; }
    std::shared_ptr<IGameplayBoosterData> PlayerBoosterData() const override { return nullptr; }
    bool IsRoundRunning() const override { return true; }
    bool IsGameInPlay() const override { return true; }
    bool IsRaceEnded() const override { return false; }
    // Must return a reference, so the fake keeps an event of its own. Nothing in the fixture
    // raises it.
    framework::ZEvent<>& GameStateChangedEvent() override { return _changed; }

private:
    framework::ZEvent<> _changed;
};

// One thing heard from the overlay. The time is in seconds since the start of the current play,
// and the list they go into is in the order they came.
struct Moment {
    double at;
    std::string what;
};

// Builds one overlay host over a 7 x 7 board and turns all it does outwardly (sounds, haptics,
// shakes, Initiated, Completed) into one timed list. A test calls MakeHost, then Play, then steps
// the clock with Run or RunTo and looks at positions and at When. The two host events also feed
// resolutions, which stands for the board's own answer to them.
class ThrownBoosterOverlaysTest : public ::testing::Test {
protected:
    static constexpr engine::Vec2 kButton{3.6f, 1.0f};

    // The order matters: the world is reset before the ZMono object is made, so that object
    // belongs to the fresh world, and the bus is built before MakeHost passes its address to the
    // model. The templates and the hooks are in place before any host exists.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Tweens::KillAll();
        engine::Material::ClearRegistry();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        bus.Build();
        BoosterOverlayTemplates::Register();
        BoosterOverlayServices hooks;
        // A sound is listed under its bare name, while haptics and shakes get a prefix. That keeps
        // a plain and an advanced haptic of the same preset apart when a test looks them up with
        // When.
        hooks.PlaySfx = [this](const std::string& name) { Record(name); };
        hooks.PlayHaptic = [this](app::HapticPreset p) {
            Record("haptic " + framework::EnumCodec::NameOrNumber(p));
        };
        hooks.PlayAdvancedHaptic = [this](app::HapticPreset p) {
            Record("advanced " + framework::EnumCodec::NameOrNumber(p));
        };
        hooks.ShakeCamera = [this](float intensity) {
            // Cuts the number to its first three characters without rounding: 1.0 prints as
            // 1.000000 and is listed as "shake 1.0", and 0.96 would be listed as "shake 0.9".
            Record("shake " + std::to_string(intensity).substr(0, 3));
        };
        hooks.GetSprite = [](const std::string&) { return nullptr; };
        // The hooks capture the fixture, so the scope has to end while the fixture still stands;
        // TearDown sees to that.
        scope = std::make_unique<BoosterOverlayServices::Scope>(std::move(hooks));
    }

    // Takes things down against the order they were made. The host goes while the hooks are still
    // in place and the world still holds its view, and the tweens are killed before the objects
    // they move are gone.
    void TearDown() override {
        // A test that never reached MakeHost has no host to close.
        if (host)
            host->DeInit();
        host.reset();
        scope.reset();
        engine::Tweens::KillAll();
        engine::Application::ResetWorld();
        engine::Material::ClearRegistry();
    }

    // Times are relative to the last play. Before the first play start is 0, so they count from
    // the fixture's beginning.
    void Record(const std::string& what) { moments.push_back({Now() - start, what}); }
    // Worked out from the frame count instead of added up step by step, so rounding errors do not
    // pile up over hundreds of frames.
    double Now() const { return frames * kFrame; }
    // Runs whole frames until the span is covered: 0.0125 s takes three frames and ends at 0.015
    // s. A span of zero or less runs none, so RunTo with a moment already past leaves the clock
    // alone.
    void Run(double seconds) {
        const double end = Now() + seconds;
        // The small allowance stops a rounding error in the sum from adding one frame too many
        // when the end falls exactly on a frame.
        while (Now() < end - 1e-9) {
            // Counted before the step, so whatever is recorded during the step carries the time at
            // which that step ends.
            ++frames;
            engine::Application::Step(1, kFrame);
        }
    }
    // Runs on to that moment after the play's start.
    void RunTo(double at) { Run(start + at - Now()); }
    // Gives the times of each exact match in the order they came, or an empty list if it never
    // happened. Tests use the empty list to show that something has not come yet.
    std::vector<double> When(const std::string& what) const {
        std::vector<double> at;
        for (const Moment& m : moments)
            if (m.what == what)
                at.push_back(m.at);
        return at;
    }

    // 7 x 7 plain tiles, 1.2 units apart, columns from x -4.2 and rows from y -8.
    void MakeBoard() {
        std::vector<std::string> lines;
        const char* colours[] = {"R", "G", "B", "Y"};
        for (int r = 0; r < 7; ++r) {
            std::string line;
            // Colours shift by one along a row and by two from row to row, so tiles side by side
            // or one above the other differ. Row 0 reads R G B Y R G B and row 1 reads B Y R G B Y
            // R, which leaves no ready match on the board.
            for (int c = 0; c < 7; ++c)
                line += std::string(colours[(c + 2 * r) % 4]) + " ";
            lines.push_back(line);
        }
        // The views point into the strings of lines, so they are taken only once that list has
        // stopped growing.
        std::vector<std::string_view> views(lines.begin(), lines.end());
        board = boardview::MakeBoard(views, kinds);
        // Sets the world positions that the expectations rest on. Tile (2, 5) comes to x = -4.2 +
        // 2.4 = -1.8 and y = -8 + 6 = -2.
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 7; ++r)
                board->CurrentTileDataArray.At(c, r)->Position = {-4.2f + 1.2f * c, -8.0f + 1.2f * r};
        derby->match = std::make_shared<GameplayMatchRecord>(board, nullptr);
    }
    // The reference points into the current board, so it must not be kept across another
    // MakeBoard.
    const BoardTileData& Tile(int c, int r) const { return *board->CurrentTileDataArray.At(c, r); }

    // Builds the board, the view from its template and the host over both, then listens to the
    // host's two events and shows it. The button position is read here, so a test that wants
    // another one has to set button first.
    void MakeHost(BoosterType type) {
        MakeBoard();
        boosterData = std::make_shared<RaceBoosterData>(type, 0, nullptr);
        view = GameplayBoosterOverlayView::BuildTemplate()->GetComponent<GameplayBoosterOverlayView>();
        host = std::make_unique<GameplayBoosterOverlayController>();
        host->Init(std::make_shared<GameplayBoosterOverlayModel>(
                       std::make_shared<GameplayBoosterOverlayModelData>(derby, boosterData, button, &bus)),
                   view);
        // The host is asked, by booster type, which of its two events should resolve the board.
        // Initiated and Completed each ask their own question, so a type answering yes to both
        // would resolve twice and one answering no to both would never resolve; the size of
        // resolutions shows either.
        host->BoosterAnimationInitiatedEvent.Add(
            [this](GameplayBoosterOverlayView*, const BoosterAnimationInitiatedEventArgs& a) {
                Record("initiated");
                // Empty in most tests. It runs inside the very step that raises Initiated, before
                // the overlay's tweens move on.
                if (onInitiated)
                    onInitiated();
                if (GameplayBoosterOverlayController::ResolvesBoardOnInitiated(a.BoosterType))
                    resolutions.push_back(a.BoosterEffectType);
            });
        // Recorded for each type, even where Initiated has already resolved the board, so tests
        // can tell the end of the animation from the moment of the blast.
        host->BoosterAnimationCompletedEvent.Add(
            [this](GameplayBoosterOverlayView*, const BoosterAnimationCompletedEventArgs& a) {
                Record("completed");
                if (GameplayBoosterOverlayController::ResolvesBoardOnCompleted(a.BoosterType))
                    resolutions.push_back(a.BoosterEffectType);
            });
        host->Show();
    }

    // The rules have applied the booster: the board holds its effect and the bus announces it.
    void Play(std::shared_ptr<GameplayBoosterAffectData> affect) {
        // The board holds the effect before the bus announces it, so anything reading the board
        // from within the event finds it there.
        board->UpdateBoosterAffectData(affect);
        start = Now();
        // Cleared before the event is raised, because the overlay's sound plays during the raise
        // itself and has to be listed at 0. The resolutions are kept, so a test with several plays
        // counts them all together.
        moments.clear();
        // The effect's actual type picks the event. Whatever is not a colour change goes out as a
        // blast, and its cast gives null if it is not a blast either.
        if (auto change = std::dynamic_pointer_cast<GameplayBoosterColorChangeAffectData>(affect))
            bus.Raise(BoosterColorChangeGameplayActionEvent{change});
        else
            bus.Raise(BoosterBlastGameplayActionEvent{
                std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(affect)});
    }

    // Gives pointers to the board's own tiles, which a match group holds, where Copies gives
    // separate tile values, which an affected set holds.
    std::vector<const BoardTileData*> Tiles(const std::vector<std::pair<int, int>>& cells) const {
        std::vector<const BoardTileData*> tiles;
        for (auto [c, r] : cells)
            tiles.push_back(&Tile(c, r));
        return tiles;
    }
    BoardTileDataList Copies(const std::vector<std::pair<int, int>>& cells) const {
        BoardTileDataList tiles;
        for (auto [c, r] : cells)
            tiles.push_back(Tile(c, r));
        return tiles;
    }
    // The booster's one group over the cells, as the rules make it.
    MatchGroupData Group(const std::vector<std::pair<int, int>>& cells, float delay = 0) const {
        // The first cell also serves as the group's leading tile, so the list must hold at least
        // one cell. Cases without tiles leave the set empty and still give the group a cell.
        return MatchGroupData(BlastType::Booster, Tile(cells.front().first, cells.front().second),
                              Tiles(cells), {}, delay, false, std::nullopt);
    }
    // The affected set and the match groups are given apart because they need not agree: the dice
    // king test strikes five tiles while its group blasts seven. An empty list of groups is
    // allowed too.
    std::shared_ptr<GameplayBoosterBlastAffectData> Blast(BoosterType type,
                                                          std::shared_ptr<GameplayBoosterAffectedData> set,
                                                          std::vector<MatchGroupData> groups) {
        auto affect = std::make_shared<GameplayBoosterBlastAffectData>(
            GameplayBoosterAffectedDataList{std::move(set)}, std::nullopt, type);
        affect->SetMatchGroupDataList(std::move(groups));
        return affect;
    }
    // An empty list of cells gives a set without tiles, which the malformed cases use.
    std::shared_ptr<GameplayBoosterAffectedData> Set(const std::vector<std::pair<int, int>>& cells) const {
        return std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal, Copies(cells));
    }
    std::vector<std::pair<int, int>> Row(int r) const {
        std::vector<std::pair<int, int>> row;
        for (int c = 0; c < 7; ++c)
            row.push_back({c, r});
        return row;
    }
    // The fantasy four's row and column, with their crossing as origin.
    std::shared_ptr<GameplayBoosterBlastAffectData> Crossing(int column, int row) {
        // The column goes in whole and the row leaves out the crossing, so that tile is listed
        // once: 7 + 6 = 13 cells.
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < 7; ++r)
            cells.push_back({column, r});
        for (int c = 0; c < 7; ++c)
            if (c != column)
                cells.push_back({c, row});
        // The crossing travels apart from the cells as a list of one tile. This is what the
        // overlay needs to know where to land, and a plain Set over the same tiles lacks it.
        return Blast(
            BoosterType::FantasyFour,
            std::make_shared<GameplayBoosterAffectedDataWithOrigin>(Copies(cells), Copies({{column, row}})),
            {Group(cells)});
    }

    // Looks only below the view's effect container. An effect placed elsewhere in the world is not
    // found this way, so an empty result speaks for the container alone.
    template <class T>
    std::vector<T*> Effects() const {
        return view->BoosterVFXContainer()->gameObject().GetComponentsInChildren<T>(true);
    }

    BoardTileConfigDataSet kinds = boardview::Kinds();
    // Where the booster button stands.
    engine::Vec2 button = kButton;
    framework::EventBusService bus;
    std::shared_ptr<FakeDerby> derby = std::make_shared<FakeDerby>();
    std::shared_ptr<BoardData> board;
    std::shared_ptr<RaceBoosterData> boosterData;
    // Not owned by the fixture: it is a component of the object built from the template and goes
    // with the world. Null until MakeHost.
    GameplayBoosterOverlayView* view = nullptr;
    std::unique_ptr<GameplayBoosterOverlayController> host;
    std::unique_ptr<BoosterOverlayServices::Scope> scope;
    // Holds the current play only, as Play clears it.
    std::vector<Moment> moments;
    // Holds one entry for each time the board would have resolved, over the whole test.
    std::vector<BoosterEffectType> resolutions;
    // Looks at the overlay in the very step Initiated comes.
    std::function<void()> onInitiated;
    // The clock: the number of frames stepped since the fixture was made.
    int frames = 0;
    // When the current play began on that clock. Moments and RunTo count from it.
    double start = 0;
};

// Checks both how often something happened and when. A failed count leaves only this helper, so
// the calling test goes on with its next line.
void ExpectAt(const std::vector<double>& seen, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(seen.size(), expected.size()) << what;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // A moment may come late but not early: for 2.5 expected, times from 2.5 to about 2.51
        // pass and 2.495 fails. The nearness check alone would let 2.495 through.
        EXPECT_GE(seen[i], expected[i] - 1e-6) << what << " #" << i;
        EXPECT_NEAR(seen[i], expected[i], kLate) << what << " #" << i;
    }
}

// Compares x and y and leaves z out, since the expected places are flat board positions.
void ExpectNear(engine::Vec3 seen, engine::Vec2 expected, double tolerance, const char* what) {
    EXPECT_NEAR(seen.x, expected.x, tolerance) << what;
    EXPECT_NEAR(seen.y, expected.y, tolerance) << what;
}

// ---- Dice king

TEST_F(ThrownBoosterOverlaysTest, DiceKingShowsTheGroupsTileCountAndResolvesAt2_5InitiatedFirst) {
    MakeHost(BoosterType::DiceKing);
    // Five tiles struck; the group the rules made blasts seven, and the die shows that.
    const std::vector<std::pair<int, int>> struck{{0, 0}, {2, 5}, {6, 6}, {3, 3}, {5, 1}};
    Play(Blast(BoosterType::DiceKing, Set(struck),
               {Group({{0, 0}, {2, 5}, {6, 6}, {3, 3}, {5, 1}, {1, 1}, {4, 4}})}));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayDiceKingUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    const auto& parts = overlay->GetParts();
    ASSERT_NE(parts.diceKingAnimViewController, nullptr);
    EXPECT_EQ(parts.diceKingAnimViewController->DiceNumber(), 7);
    EXPECT_EQ(parts.txtDice->Text(), "7");
    EXPECT_EQ(parts.txtDice->TextFace()->color(), engine::Color::White());
    ExpectNear(parts.transformDiceContent->position(), kButton, 1e-4, "thrown from the booster button");
    EXPECT_FLOAT_EQ(parts.transformDiceContent->localScale().x, 33);
    ASSERT_EQ(overlay->Strikes().size(), struck.size()) << "one strike per struck tile";
    // The second strike belongs to the second struck tile, (2, 5), whose position the bolt's last
    // point is checked against below.
    GameplayBoosterDiceKingScrewVFXUI* strike = overlay->Strikes()[1];
    // The bolt's 33 points run from the landing point and stop one step short of the tile.
    const engine::LineRenderer* line = strike->GetParts().lineRenderer;
    ASSERT_EQ(line->positionCount(), 33);
    const engine::Vec3 from = BoosterOverlayThrowTemplates::kDicePathEnd;
    const engine::Vec2 to = Tile(2, 5).Position;
    const engine::Vec3 last = line->GetPosition(32);
    // Point i stands i/33 of the way along, so the last one, with index 32, is at about 97
    // percent. It may stray up to 0.41 units from the straight line on each axis.
    EXPECT_NEAR(last.x - from.x, (to.x - from.x) * 32 / 33, 0.41);
    EXPECT_NEAR(last.y - from.y, (to.y - from.y) * 32 / 33, 0.41);

    RunTo(1.125 + kLate);
    ExpectNear(parts.transformDiceContent->position(), BoosterOverlayThrowTemplates::kDicePathEnd.xy(), 1e-3,
               "landed at 1.125 s");
    // Folds whole turns away, so 720 degrees reads as 0. Adding 360 first keeps a negative angle
    // from giving a negative remainder: -90 becomes 270.
    EXPECT_NEAR(std::fmod(parts.transformDiceContent->eulerAngles().z + 360, 360), 0, 0.5)
        << "two whole turns";
    EXPECT_EQ(parts.txtDice->TextFace()->color(), engine::Color(1, 235 / 255.0f, 4 / 255.0f, 1))
        << "yellow once landed";
    RunTo(1.5);
    // The bolt's points have been set since the play began, so the renderer's switch is what tells
    // whether it can be seen.
    EXPECT_FALSE(strike->GetParts().lineRenderer->enabled()) << "the spark is still on its way";
    RunTo(1.5375 + kLate);
    EXPECT_TRUE(strike->GetParts().lineRenderer->enabled()) << "the bolt lights when the spark arrives";
    EXPECT_TRUE(strike->GetParts().goHitVFX->activeSelf());
    // Checked as a range with both ends included, because the test does not count on one
    // particular speed.
    const int speed = strike->PropertyBlock().GetInt("_ScrollSpeed");
    EXPECT_GE(speed, 10);
    EXPECT_LE(speed, 14);
    RunTo(2.7);
    ExpectAt(When("Game_Booster_DiceKing_SfxAudioData"), {0}, "sound");
    ExpectAt(When("advanced DiceKingBooster"), {0}, "haptic");
    ExpectAt(When("initiated"), {2.5}, "initiated");
    ExpectAt(When("completed"), {2.5}, "completed");
    // Sound, haptic, Initiated and Completed, and nothing else. Stopping here on a wrong count
    // also protects the indexed reads below.
    ASSERT_EQ(moments.size(), 4u);
    EXPECT_EQ(moments[2].what, "initiated") << "Initiated comes first, in the same step";
    EXPECT_EQ(moments[3].what, "completed");
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast});
    EXPECT_FALSE(overlay->Visible());
    // Checked 0.2 s after the end, so the effects have had some frames in which to go.
    EXPECT_TRUE(Effects<GameplayBoosterDiceKingScrewVFXUI>().empty()) << "the strikes go at 2.5 s";
}

// ---- Duck

TEST_F(ThrownBoosterOverlaysTest, DuckSlidesFromTwoLeftOfTheRowToTwoRightOfIt) {
    MakeHost(BoosterType::Duck);
    Play(Blast(BoosterType::Duck, Set(Row(4)), {Group(Row(4))}));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayDuckUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    engine::Transform* duck = overlay->GetParts().boosterDuckContent;
    engine::Transform* pivot = overlay->GetParts().boosterDuckPivotContent;
    engine::Vec3 reappeared{};
    float shrunk = -1;
    // Position and size are taken inside the step that raises Initiated, because by the time RunTo
    // returns the duck may already be sliding and growing. Setting this after Play is early
    // enough, as Initiated comes 1.5 s in. It writes to locals of this test, so it must not be
    // called once the test has returned.
    onInitiated = [&] {
        reappeared = duck->position();
        shrunk = duck->localScale().x;
    };
    ASSERT_NE(overlay->HideVFX(), nullptr);
    ASSERT_NE(overlay->SlideVFX(), nullptr);
    ExpectNear(overlay->HideVFX()->transform().position(), BoosterOverlayThrowTemplates::kDuckPathEnd.xy(),
               1e-5, "the pop stands on the landing point");
    // At the safe area's middle, not the row's, on the row's height.
    ExpectNear(overlay->SlideVFX()->transform().position(),
               {BoosterOverlayScreen::SafeAreaCenterX(), Tile(0, 4).Position.y}, 1e-5, "the splash");

    RunTo(1.0 + kLate);
    ExpectNear(duck->position(), BoosterOverlayThrowTemplates::kDuckPathEnd.xy(), 1e-3, "landed at 1.0 s");
    EXPECT_TRUE(overlay->HideVFX()->GetParts().goDuckHideVFX->activeSelf())
        << "popped when it squashed (0.95 s)";
    EXPECT_TRUE(When("initiated").empty());
    RunTo(1.5 + kLate);
    ExpectAt(When("initiated"), {1.5}, "initiated");
    // Row 4 lies at y = -8 + 4.8 = -3.2 and begins at x = -4.2, so the duck comes back at x =
    // -6.2. Its slide ends at x = 3 + 2 = 5.
    ExpectNear(reappeared, {Tile(0, 4).Position.x - 2, Tile(0, 4).Position.y}, 1e-4,
               "back in, left of the row");
    EXPECT_NEAR(shrunk, 0, 1e-5) << "shrunk to nothing when it reappears";
    EXPECT_TRUE(overlay->SlideVFX()->GetParts().goDuckHideVFX->activeSelf());
    // The duck resolves the board on Initiated, one second before Completed, so the tiles go while
    // it slides over them.
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast}) << "the row blasts now";
    RunTo(2.5);
    ExpectNear(duck->position(), {Tile(6, 4).Position.x + 2, Tile(6, 4).Position.y}, 1e-3,
               "2 units past the row");
    EXPECT_FLOAT_EQ(duck->localScale().x, GameplayBoosterOverlayDuckUI::DuckSlideScale);
    EXPECT_NEAR(pivot->localScale().x, 1, 1e-5);
    EXPECT_NEAR(pivot->localScale().y, 1, 1e-5);
    RunTo(2.6);
    ExpectAt(When("Game_Booster_Duck_SfxAudioData"), {0}, "sound");
    ExpectAt(When("advanced DuckSlideBooster"), {1.5}, "slide haptic");
    ExpectAt(When("shake 1.0"), {2.5}, "shake");
    ExpectAt(When("completed"), {2.5}, "completed");
    EXPECT_EQ(resolutions.size(), 1u) << "Completed changes nothing on the board";
    EXPECT_FALSE(overlay->Visible());
    // The overlay has closed by now, but its pop and splash may still be playing, so they get time
    // to end before the container is searched.
    Run(2.0);
    EXPECT_TRUE(Effects<GameplayBoosterDuckHideVFXUI>().empty());
    EXPECT_TRUE(Effects<GameplayBoosterDuckSlideVFXUI>().empty());
}

// ---- Fantasy four

TEST_F(ThrownBoosterOverlaysTest, FantasyFourLandsOnTheCrossingAt1_25AndLaunchesAt2_0) {
    MakeHost(BoosterType::FantasyFour);
    Play(Crossing(2, 5));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayFantasyFourUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    GameplayBoosterFantasyFourRocketVFXUI* bundle = overlay->Rockets();
    ASSERT_NE(bundle, nullptr);
    ExpectNear(bundle->transform().position(), kButton, 1e-5, "thrown from the booster button");
    // Read while the bundle exists. The later checks need this duration to work out when it goes,
    // and the bundle must not be touched after that.
    const float life = bundle->GetVFXTotalDuration();
    EXPECT_GT(life, 0);

    RunTo(1.25 + kLate);
    ExpectNear(bundle->transform().position(), Tile(2, 5).Position, 1e-3, "on the crossing at 1.25 s");
    EXPECT_NEAR(bundle->transform().localScale().x, GameplayBoosterOverlayFantasyFourUI::LandedScale, 1e-3);
    EXPECT_NEAR(std::fmod(bundle->transform().localEulerAngles().z + 360, 360), 0, 0.5) << "one full turn";
    EXPECT_TRUE(When("initiated").empty());
    // One frame before the launch, to show that the flames are still dark right up to it.
    RunTo(2.0 - kFrame);
    EXPECT_FALSE(bundle->GetParts().goRocketPartVFXList.front()->activeSelf())
        << "the flames light at the launch";
    RunTo(2.0 + kLate);
    EXPECT_TRUE(bundle->GetParts().goRocketPartVFXList.front()->activeSelf());
    RunTo(2.6);
    ExpectAt(When("Game_Booster_FantasyFour_SfxAudioData"), {0}, "sound");
    ExpectAt(When("advanced FantasyFourRocketLaunchBooster"), {2.0}, "launch haptic");
    ExpectAt(When("initiated"), {2.0}, "initiated");
    ExpectAt(When("completed"), {2.5}, "completed");
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast});
    EXPECT_TRUE(overlay->Visible()) << "stays shown after its end";
    // The bundle goes its particles' life after the launch has ended.
    RunTo(2.5 + life - 0.05);
    EXPECT_EQ(Effects<GameplayBoosterFantasyFourRocketVFXUI>().size(), 1u);
    RunTo(2.5 + life + 0.05);
    EXPECT_TRUE(Effects<GameplayBoosterFantasyFourRocketVFXUI>().empty());
    host->Hide();
    EXPECT_FALSE(overlay->Visible()) << "until the host hides it";
}

// From the play screen's real button, in the panel along the top of the screen, the arc keeps below the
// panel and still lands on the crossing on time.
TEST_F(ThrownBoosterOverlaysTest, FantasyFourThrownFromTheTopPanelStaysInView) {
    // Set before MakeHost, which hands the position to the model.
    button = {-3.95f, 8.33f};
    MakeHost(BoosterType::FantasyFour);
    Play(Crossing(5, 1));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayFantasyFourUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    engine::Transform& bundle = overlay->Rockets()->transform();
    // The greatest height allowed is measured down from the top of the safe area, so the check
    // follows the screen instead of resting on a fixed number.
    const float highest =
        BoosterOverlayScreen::SafeAreaTopY() - GameplayBoosterOverlayFantasyFourUI::ApexBelowScreenTop;
    RunTo(0.5 + kLate);
    EXPECT_NEAR(bundle.position().y, highest, 0.05) << "the top of the arc, at the end of the climb";
    // Begins far below the board, so the first sample replaces it. The loop then samples each
    // frame from the top of the arc until the landing.
    float top = -100;
    while (Now() - start < 1.25 + kLate) {
        Run(kFrame);
        top = std::max(top, bundle.position().y);
    }
    EXPECT_LE(top, highest + 0.05f);
    // Tile (5, 1) stands at x = 1.8, y = -6.8, so holding the arc down does not change where or
    // when it lands.
    ExpectNear(bundle.position(), Tile(5, 1).Position, 1e-3, "on the crossing at 1.25 s");
}

// ---- Firecrackers

TEST_F(ThrownBoosterOverlaysTest, FirecrackersAllExplodeAt2_5WithCompleted) {
    MakeHost(BoosterType::Firecrackers);
    // (4, 2) lies straight below the launcher's marker: its firecracker falls without swerving.
    const std::vector<std::pair<int, int>> cells{{0, 6}, {4, 2}, {6, 0}};
    // The straight fall checked below rests on this: column 4 stands at x = -4.2 + 4.8 = 0.6, the
    // same x as the marker. If either moved, the test would stop here instead of blaming the
    // flight.
    ASSERT_NEAR(Tile(4, 2).Position.x, BoosterOverlayThrowTemplates::kFirecrackersUpPathEnd.x, 1e-5);
    Play(Blast(BoosterType::Firecrackers, Set(cells), {Group(cells)}));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayFirecrackersUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->Launcher(), nullptr);
    ASSERT_EQ(overlay->Divers().size(), 3u);
    ASSERT_EQ(overlay->Explosions().size(), 3u);
    const float top = BoosterOverlayScreen::SafeAreaTopY();
    for (GameplayBoosterFirecrackersTrailVFXUI* diver : overlay->Divers())
        ExpectNear(diver->transform().position(),
                   {BoosterOverlayThrowTemplates::kFirecrackersUpPathEnd.x, top + 2}, 1e-4,
                   "waiting above the screen");
    // Explosions come in the order of the cells, so each is matched to its tile by index.
    for (std::size_t i = 0; i < cells.size(); ++i)
        ExpectNear(overlay->Explosions()[i]->transform().position(),
                   Tile(cells[i].first, cells[i].second).Position, 1e-5, "each explosion waits on its tile");
    engine::Transform& launcher = overlay->Launcher()->transform();

    RunTo(0.8125 + kLate);
    // The launcher does not stop at the marker but goes on to above the screen, so it is allowed a
    // wider tolerance here than a piece at rest.
    ExpectNear(launcher.position(), BoosterOverlayThrowTemplates::kFirecrackersUpPathEnd.xy(), 0.02,
               "the launcher reaches the marker");
    RunTo(1.25);
    EXPECT_NEAR(launcher.position().y, top + 2, 1e-3) << "and the height above the screen at 1.25 s";
    // The second diver belongs to the second cell, (4, 2).
    engine::Transform& straight = overlay->Divers()[1]->transform();
    // Sampled early, midway and late in the fall, so a sideways swing that returns to the column
    // by the end would still show.
    for (double at : {1.5, 1.9, 2.3}) {
        RunTo(at);
        EXPECT_NEAR(straight.position().x, Tile(4, 2).Position.x, 1e-3) << at;
    }
    // One frame before the end nothing may have exploded, which together with the check after it
    // fixes the moment.
    RunTo(2.5 - kFrame);
    EXPECT_FALSE(overlay->Explosions()[0]->GetParts().goExplosionVFX->activeSelf());
    EXPECT_TRUE(When("completed").empty());
    RunTo(2.5 + kLate);
    for (GameplayBoosterFirecrackersExplosionVFXUI* explosion : overlay->Explosions())
        EXPECT_TRUE(explosion->GetParts().goExplosionVFX->activeSelf()) << "all explode together";
    ExpectAt(When("Game_Booster_Firecrackers_SfxAudioData"), {0}, "sound");
    ExpectAt(When("advanced FirecrackersExplosionBooster"), {2.5}, "haptic");
    ExpectAt(When("shake 1.0"), {2.5}, "shake");
    ExpectAt(When("completed"), {2.5}, "completed");
    // Firecrackers raise no Initiated, so their board resolves on Completed.
    EXPECT_TRUE(When("initiated").empty());
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast});
    EXPECT_FALSE(overlay->Visible());
    Run(2.0);
    EXPECT_TRUE(Effects<GameplayBoosterFirecrackersTrailVFXUI>().empty());
    // Explosions are searched for in the whole world and not just in the view's container, so none
    // can be missed for being placed elsewhere.
    EXPECT_TRUE(
        engine::GameObject::FindObjectsOfType<GameplayBoosterFirecrackersExplosionVFXUI>(true).empty());
}

// ---- Every play resolves the board once

struct KindCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and must differ from case to case.
    const char* name;
    BoosterType type;
};

// Runs the same check for each booster that throws its piece, on the fixture above.
class ThrownOverlayResolvesOnceTest : public ThrownBoosterOverlaysTest,
                                      public ::testing::WithParamInterface<KindCase> {};

TEST_P(ThrownOverlayResolvesOnceTest, EachOfTwoPlaysResolvesTheBoardOnce) {
    const KindCase& c = GetParam();
    MakeHost(c.type);
    // The second play runs on the same host and view, so anything the first left behind, such as a
    // stale callback, would show as a missing or extra resolution.
    for (int play = 1; play <= 2; ++play) {
        Play(c.type == BoosterType::FantasyFour ? Crossing(3, 3)
                                                : Blast(c.type, Set(Row(3)), {Group(Row(3))}));
        // Well past 2.5 s, the moment at which each of these overlays completes, so a late second
        // event would be counted too.
        Run(4.0);
        // Resolutions add up over the plays, so after play 2 there must be two. The moments are
        // cleared by Play, which is why the next two lines expect counts for one play.
        ASSERT_EQ(resolutions.size(), static_cast<std::size_t>(play)) << c.name << " play " << play;
        EXPECT_EQ(When("completed").size(), 1u) << c.name;
        EXPECT_EQ(When("initiated").size(), c.type == BoosterType::Firecrackers ? 0u : 1u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Boosters, ThrownOverlayResolvesOnceTest,
                         ::testing::Values(KindCase{"DiceKing", BoosterType::DiceKing},
                                           KindCase{"Duck", BoosterType::Duck},
                                           KindCase{"FantasyFour", BoosterType::FantasyFour},
                                           KindCase{"Firecrackers", BoosterType::Firecrackers}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Effects the overlays cannot draw

struct MalformedCase {
    const char* name;
    BoosterType type;
    // What is wrong with the effect: there is none, it has no match group, its set has no tiles,
    // it lacks the crossing, or it is a colour change where a blast is due.
    enum Kind { None, NoGroup, EmptySet, NoOrigin, Recolour } kind;
};

class ThrownOverlayMalformedTest : public ThrownBoosterOverlaysTest,
                                   public ::testing::WithParamInterface<MalformedCase> {};

// Skipped at once, with the moments the overlay would have raised, in order: the board resolves once
// and nothing is left over the board.
TEST_P(ThrownOverlayMalformedTest, SkipsTheAnimationAndResolvesTheBoardOnceAtOnce) {
    const MalformedCase& c = GetParam();
    MakeHost(c.type);
    std::shared_ptr<GameplayBoosterAffectData> affect;
    switch (c.kind) {
        // The effect stays null, so both the board and the event below get null.
        case MalformedCase::None:
            break;
        case MalformedCase::NoGroup:
            affect = Blast(c.type, Set({{1, 1}, {2, 2}}), {});
            break;
        case MalformedCase::EmptySet:
            // The group still holds a tile because Group cannot be built from no cells; only the
            // affected set is empty.
            affect = Blast(c.type, Set({}), {Group({{1, 1}})});
            break;
        case MalformedCase::NoOrigin:
            // The row and column without their crossing: there is nowhere to land.
            affect = Blast(c.type, Set(Row(2)), {Group(Row(2))});
            break;
        case MalformedCase::Recolour:
            // A colour change is no blast, so the cast below turns it into null: the board holds
            // an effect while the event carries none.
            affect = std::make_shared<GameplayBoosterColorChangeAffectData>(
                GameplayBoosterAffectedDataList{Set({{1, 1}})}, BoardTileColorType::Blue, c.type);
            break;
    }
    // Done by hand instead of through Play, which would announce the colour change with its own
    // event. Here a blast is announced in each case. The moments are not cleared either, so the
    // count below also takes in anything heard while the host was being set up.
    board->UpdateBoosterAffectData(affect);
    start = Now();
    bus.Raise(
        BoosterBlastGameplayActionEvent{std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(affect)});
    // Three frames, 0.015 s, leave room for a skip that is passed on in a later step but are far
    // too short for an animation.
    Run(3 * kFrame);
    // A skipped play must raise the same events as a drawn one, so the host can still resolve the
    // board on whichever it waits for. Two moments, or one for a type without Initiated, also
    // means that no sound, haptic or shake was given.
    const bool initiates = GameplayBoosterOverlayView::RaisesInitiated(c.type);
    ASSERT_EQ(moments.size(), initiates ? 2u : 1u) << c.name;
    if (initiates) {
        EXPECT_EQ(moments.front().what, "initiated") << c.name;
    }
    EXPECT_EQ(moments.back().what, "completed") << c.name;
    EXPECT_LE(moments.back().at, kLate) << c.name;
    EXPECT_EQ(resolutions.size(), 1u) << c.name;
    EXPECT_TRUE(view->BoosterVFXContainer()->children().empty()) << c.name << ": nothing was made";
    // Longer than a whole drawn play, so an animation that had started after all would come to
    // light as a second resolution.
    Run(5);
    EXPECT_EQ(resolutions.size(), 1u) << c.name << ": nothing more comes later";
}

INSTANTIATE_TEST_SUITE_P(
    Records, ThrownOverlayMalformedTest,
    ::testing::Values(
        MalformedCase{"DiceKingWithoutEffect", BoosterType::DiceKing, MalformedCase::None},
        MalformedCase{"DiceKingWithoutGroup", BoosterType::DiceKing, MalformedCase::NoGroup},
        MalformedCase{"DiceKingGivenARecolour", BoosterType::DiceKing, MalformedCase::Recolour},
        MalformedCase{"DuckWithEmptyRow", BoosterType::Duck, MalformedCase::EmptySet},
        MalformedCase{"DuckWithoutEffect", BoosterType::Duck, MalformedCase::None},
        MalformedCase{"FantasyFourWithoutCrossing", BoosterType::FantasyFour, MalformedCase::NoOrigin},
        MalformedCase{"FirecrackersWithoutTiles", BoosterType::Firecrackers, MalformedCase::EmptySet},
        MalformedCase{"FirecrackersGivenARecolour", BoosterType::Firecrackers, MalformedCase::Recolour}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// ---- In the game scene, through the rules

namespace gamescenetest {
namespace {

struct SceneCase {
    const char* name;
    BoosterType type;
};

// Plays the same four boosters inside the real scene, with nothing of the fixture above: the rules
// produce the effect and the match state shows when the board waits and when it is free.
class ThrownOverlayInTheGameScene : public GameSceneWorld, public ::testing::WithParamInterface<SceneCase> {};

// The player's booster charged and fired as on the screen: the rules work out its effect and announce
// it, the gameplay screen's host plays the booster's own overlay, the board resolves once on the
// overlay's moment, and the board takes input again.
TEST_P(ThrownOverlayInTheGameScene, TheRulesEffectPlaysTheOverlayAndTheBoardTakesInputAgain) {
    const SceneCase& c = GetParam();
    // Each hook gets a function that does nothing, so the scene plays silently and without
    // sprites. The scope is a local of the test and ends with it.
    BoosterOverlayServices hooks;
    hooks.GetSprite = [](const std::string&) { return nullptr; };
    hooks.PlaySfx = [](const std::string&) {};
    hooks.PlayHaptic = hooks.PlayAdvancedHaptic = [](app::HapticPreset) {};
    hooks.ShakeCamera = [](float) {};
    BoosterOverlayServices::Scope quiet(hooks);
    // Chosen before the derby is made, since the mode's data takes the player's booster from it;
    // the two checks after DerbyOf confirm that it did.
    services.activeBooster = c.type;
    DerbyOf(3);
    ASSERT_NE(manager->NormalModeData()->PlayerBoosterData(), nullptr);
    ASSERT_EQ(manager->NormalModeData()->PlayerBoosterData()->GetBoosterType(), c.type);
    // A fatal failure inside a helper ends only that helper. This wrapper ends the test as well,
    // before the screens it needs are used.
    ASSERT_NO_FATAL_FAILURE(ShowRoot());
    GameplayBoosterOverlayController* host = Gameplay()->BoosterOverlay();
    ASSERT_NE(host, nullptr);
    IGameplayBoosterOverlayUI* overlay = GameplayScreen()->Views().boosterOverlay->BoosterOverlayUI();
    ASSERT_NE(overlay, nullptr) << c.name << ": the player's booster has its overlay";
    int initiated = 0, completed = 0;
    host->BoosterAnimationInitiatedEvent.Add(
        [&](GameplayBoosterOverlayView*, const BoosterAnimationInitiatedEventArgs& a) {
            EXPECT_EQ(a.BoosterType, c.type);
            ++initiated;
        });
    host->BoosterAnimationCompletedEvent.Add(
        [&](GameplayBoosterOverlayView*, const BoosterAnimationCompletedEventArgs& a) {
            EXPECT_EQ(a.BoosterType, c.type);
            ++completed;
        });
    // The booster is charged and fired only after the board has come to rest and waits for the
    // player.
    ASSERT_TRUE(RunUntil([&] { return Match() == MatchState::WaitingInput; }, 30)) << c.name;
    // Thrown from the booster button where it stands on the screen, not from its canvas's own place.
    const engine::Vec2 from = host->Model()->Data->GameplayProgressInfoBoosterPosition;
    // The limits are half of an area 10.8 wide and 19.2 high around the origin. A position left in
    // canvas units or taken from the wrong object would most likely fall outside.
    EXPECT_LE(std::abs(from.x), 5.4f) << c.name << " " << from.x;
    EXPECT_LE(std::abs(from.y), 9.6f) << c.name << " " << from.y;
    EXPECT_GT(from.y, 0) << c.name << ": the button is in the panel along the top";
    GameplayMatchModule* match = manager->PlayerProcessorModule()->MatchModule();
    ASSERT_NE(match, nullptr);
    // Fills the charge directly instead of playing matches for it; the next line makes sure that
    // it was enough.
    match->BoosterModule().IncreaseBoosterProgress(BoardTileColorType::Red, 10);
    ASSERT_TRUE(match->BoosterModule().AllowActivateBooster()) << c.name;
    match->ActivateBooster();
    // No frame runs between activating and this check, so the announcement and the start of the
    // overlay happen within the call itself.
    EXPECT_TRUE(overlay->Visible()) << c.name << ": the overlay plays on the rules' announcement";
    EXPECT_EQ(Match(), MatchState::UsingBooster);
    RunFor(1.0);
    // The earliest of these moments is the duck's Initiated at 1.5 s. A skipped animation would
    // have raised its events within a few frames, so silence after one second shows that the
    // overlay is really playing.
    EXPECT_EQ(initiated + completed, 0) << c.name << ": the rules' effect is drawn, not skipped";
    EXPECT_EQ(Match(), MatchState::UsingBooster) << c.name << ": the board waits for the overlay";
    ASSERT_TRUE(RunUntil([&] { return Match() == MatchState::WaitingInput; }, 10))
        << c.name << ": the board resolves and takes input again";
    // The board can be free before the overlay has ended: the duck resolves it at 1.5 s and
    // completes at 2.5 s. This extra second lets such a Completed arrive before it is counted.
    RunFor(1.0);
    EXPECT_EQ(completed, 1) << c.name;
    EXPECT_EQ(initiated, c.type == BoosterType::Firecrackers ? 0 : 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Boosters, ThrownOverlayInTheGameScene,
                         ::testing::Values(SceneCase{"DiceKing", BoosterType::DiceKing},
                                           SceneCase{"Duck", BoosterType::Duck},
                                           SceneCase{"FantasyFour", BoosterType::FantasyFour},
                                           SceneCase{"Firecrackers", BoosterType::Firecrackers}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamescenetest
