// The kraken, paintball, storm and TNT overlays on a stepped clock, over the engine's real tweens,
// animators and particles: when each lets the board resolve and when it is over, where its pieces go in
// between, and that an effect an overlay cannot draw still resolves the board exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../BoardTestWorld.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZMono.h"
#include "framework/data/EnumCodec.h"
#include "game/mode/session/RaceBoosterData.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "presentation/board/boosters/BoosterOverlayScreen.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/BoosterOverlayTemplates.h"
#include "presentation/board/boosters/BoosterOverlayTemplatesB.h"
#include "presentation/board/boosters/GameplayBoosterOverlayController.h"
#include "presentation/board/boosters/GameplayBoosterOverlayKrakenUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayPaintBallUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayStormUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayTNTUI.h"

namespace {

// Every test advances the engine in fixed 5 ms steps, 200 to the second, and every time tolerance
// in the tests is expressed in these frames. A coarser step would widen kLate and could let
// neighbouring moments run together.
constexpr double kFrame = 0.005;
// A moment is seen on the first frame at or after it; a sequence made between frames starts moving on
// the frame after.
constexpr double kLate = 2 * kFrame + 1e-6;
constexpr double kPi = 3.14159265358979;

// Real time at which an OutSine-eased 2.5 s timeline reaches position q.
double EasedAt(double q) {
    // Inverts q = 2.5 x sin(pi/2 x t/2.5). For q = 0.5625 the ratio is 0.225, its arcsine 0.2269,
    // and the result 0.3612 s, so early positions are reached well ahead of linear time. q must
    // lie within 0 to 2.5, or asin gives NaN.
    return 2.5 * (2 / kPi) * std::asin(q / 2.5);
}

// The difference of two angles in degrees, folded into [-180, 180).
double AngleGap(double a, double b) {
    // Adding 540, a full turn plus a half, moves the fold so that equal angles come out as 0 after
    // the final subtraction of 180. For a = 10 and b = 350, -340 + 540 = 200, which leaves a gap
    // of 20.
    double d = std::fmod(a - b + 540.0, 360.0);
    // fmod keeps the sign of its first argument, so a difference below -540 leaves d negative and
    // needs one more turn.
    if (d < 0)
        d += 360;
    return d - 180;
}

// Stands in for the match state the overlay's model reads. It reports a running round that has not
// ended for the whole test, so no test has to drive the match into a playable state first.
class FakeDerby final : public IGameplayDerbyData {
public:
    // Null until MakeBoard fills it with a record round the new board, so a board has to be made
    // before anything reads the match through this object.
    std::shared_ptr<GameplayMatchRecord> match;
    std::shared_ptr<GameplayMatchRecord> CurrentMatchData() const override { return match; }
    std::shared_ptr<IGameplayBoosterData> PlayerBoosterData() const override { return nullptr; }
    bool IsRoundRunning() const override { return true; }
    bool IsGameInPlay() const override { return true; }
    bool IsRaceEnded() const override { return false; }
    framework::ZEvent<>& GameStateChangedEvent() override { return _changed; }

private:
    framework::ZEvent<> _changed;
};

// One recorded callback: its time in seconds since the current play began, and the label it was
// recorded under. Sounds, haptics, camera shakes and the two booster events share one list, so
// their relative order is kept as well.
struct Moment {
    double at;
    std::string what;
};

// Builds a small world for one overlay and logs what it does. A test calls MakeBoard, then
// MakeHost for a booster type, then Play with an effect made from that board's tiles, and steps
// the clock with RunTo. The order matters: MakeHost hands over the match data and Play uses both
// the board and the host's bus subscription. Effects are checked through the moments list, the
// resolutions list and the pieces still in the view's VFX container.
class KrakenPaintballStormTntOverlayTest : public ::testing::Test {
protected:
    // Clears the world, the tweens and the material registry before building, because they are
    // reached through static calls and would otherwise carry over from an earlier test in the same
    // process.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Tweens::KillAll();
        engine::Material::ClearRegistry();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        bus.Build();
        BoosterOverlayTemplates::Register();
        BoosterOverlayServices hooks;
        // The hooks only write labels into the moments list, so a test can check when a sound or
        // haptic was requested without any audio or device behind it. Plain sounds use their bare
        // name; haptics and shakes get a prefix that keeps the kinds apart.
        hooks.PlaySfx = [this](const std::string& name) { Record(name); };
        hooks.PlayHaptic = [this](app::HapticPreset p) {
            Record("haptic " + framework::EnumCodec::NameOrNumber(p));
        };
        hooks.PlayAdvancedHaptic = [this](app::HapticPreset p) {
            Record("advanced " + framework::EnumCodec::NameOrNumber(p));
        };
        hooks.ShakeCamera = [this](float intensity) {
            // to_string writes six decimals, so keeping three characters turns 1.0 into "shake
            // 1.0". Tests match this exact text, and an intensity of 10 or more would lose its
            // decimals.
            Record("shake " + std::to_string(intensity).substr(0, 3));
        };
        hooks.GetSprite = [](const std::string&) { return nullptr; };
        // The hooks stay installed for as long as this scope object lives, and they capture the
        // fixture, so the scope must not outlive it.
        scope = std::make_unique<BoosterOverlayServices::Scope>(std::move(hooks));
    }

    void TearDown() override {
        // The host is null when a test stops before MakeHost. It is shut down while the hooks are
        // still installed, so anything it calls on the way out still finds them; the scope goes
        // next, and the tweens and world after that.
        if (host)
            host->DeInit();
        host.reset();
        scope.reset();
        engine::Tweens::KillAll();
        engine::Application::ResetWorld();
        engine::Material::ClearRegistry();
    }

    // Times are stored relative to start, so Play must set start before it raises the event;
    // otherwise moments recorded during the raise would be measured from the previous play.
    void Record(const std::string& what) { moments.push_back({Now() - start, what}); }
    // Multiplies a whole frame count instead of adding up steps, so rounding errors do not grow
    // over a long run.
    double Now() const { return frames * kFrame; }
    void Run(double seconds) {
        const double end = Now() + seconds;
        // Stops on the first frame at or after the end: a run of 0.0125 s takes three frames and
        // ends at 0.015 s. The 1e-9 margin keeps rounding from adding a frame when the end falls
        // exactly on one. A time already past runs no frames at all.
        while (Now() < end - 1e-9) {
            ++frames;
            engine::Application::Step(1, kFrame);
        }
    }
    // Runs to `seconds` after the play's start.
    void RunTo(double seconds) { Run(start + seconds - Now()); }
    // Matches the whole label, not a part of it, and returns the times in the order they were
    // recorded. An empty result means the moment never happened in this play.
    std::vector<double> When(const std::string& what) const {
        std::vector<double> at;
        for (const Moment& m : moments)
            if (m.what == what)
                at.push_back(m.at);
        return at;
    }

    // A board of `columns` x `rows` plain tiles laid out 1.2 units apart, row 0 at the bottom.
    void MakeBoard(int columns, int rows) {
        std::vector<std::string> lines;
        const char* colours[] = {"R", "G", "B", "Y"};
        for (int r = 0; r < rows; ++r) {
            std::string line;
            // The colour index moves by 1 between columns and by 2 between rows, modulo 4, so no
            // two side-by-side or stacked tiles share a colour. Row 0 begins R G B Y and row 1
            // begins B Y R G.
            for (int c = 0; c < columns; ++c)
                line += std::string(colours[(c + 2 * r) % 4]) + " ";
            lines.push_back(line);
        }
        // The views point into the strings in lines, so they are made only after that vector has
        // stopped growing; a reallocation could leave earlier views dangling.
        std::vector<std::string_view> views(lines.begin(), lines.end());
        board = boardview::MakeBoard(views, kinds);
        // Positions are set by hand so the expected coordinates can be worked out. On a 7 x 7
        // board the centre tile (3, 3) lies at (0, -4.4), the bottom left at (-3.6, -8) and the
        // top right at (3.6, -0.8).
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                board->CurrentTileDataArray.At(c, r)->Position = {-3.6f + 1.2f * c, -8.0f + 1.2f * r};
        derby->match = std::make_shared<GameplayMatchRecord>(board, nullptr);
    }
    // Returns a reference into the live board, so it holds only while that board does, and the
    // cell must exist.
    const BoardTileData& Tile(int c, int r) const { return *board->CurrentTileDataArray.At(c, r); }

    void MakeHost(BoosterType type) {
        // A test that wants another button position has to set button before this call, because
        // the model data is built from it here.
        boosterData = std::make_shared<RaceBoosterData>(type, 0, nullptr);
        view = GameplayBoosterOverlayView::BuildTemplate()->GetComponent<GameplayBoosterOverlayView>();
        host = std::make_unique<GameplayBoosterOverlayController>();
        host->Init(std::make_shared<GameplayBoosterOverlayModel>(
                       std::make_shared<GameplayBoosterOverlayModelData>(derby, boosterData, button, &bus)),
                   view);
        // Both events are subscribed before Show and before any play, so a moment raised
        // synchronously by the bus event is still caught.
        host->BoosterAnimationInitiatedEvent.Add(
            [this](GameplayBoosterOverlayView*, const BoosterAnimationInitiatedEventArgs& a) {
                Record("initiated");
                lastBooster = a.BoosterType;
                // The controller's own static rules decide which of the two events resolves the
                // board for a booster type. Applying both rules here makes resolutions the count
                // of board resolutions: a type answering to both events, or an event raised twice,
                // would show up as an extra entry.
                if (GameplayBoosterOverlayController::ResolvesBoardOnInitiated(a.BoosterType))
                    resolutions.push_back(a.BoosterEffectType);
            });
        host->BoosterAnimationCompletedEvent.Add(
            [this](GameplayBoosterOverlayView*, const BoosterAnimationCompletedEventArgs& a) {
                Record("completed");
                lastBooster = a.BoosterType;
                if (GameplayBoosterOverlayController::ResolvesBoardOnCompleted(a.BoosterType))
                    resolutions.push_back(a.BoosterEffectType);
            });
        host->Show();
    }

    void Play(std::shared_ptr<GameplayBoosterAffectData> affect) {
        // The effect is put on the board before the event goes out, so both already agree when the
        // overlay handles it. start and moments are reset in between, which makes a sound played
        // during the raise read as time 0. resolutions is left alone and adds up over several
        // plays.
        board->UpdateBoosterAffectData(affect);
        start = Now();
        moments.clear();
        // The effect's dynamic type picks the event: a recolour goes out as a colour change, and
        // everything else as a blast. A null effect fails the first cast and is raised as a blast
        // event carrying a null pointer.
        if (auto change = std::dynamic_pointer_cast<GameplayBoosterColorChangeAffectData>(affect))
            bus.Raise(BoosterColorChangeGameplayActionEvent{change});
        else
            bus.Raise(BoosterBlastGameplayActionEvent{
                std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(affect)});
    }

    std::vector<const BoardTileData*> Cells(const std::vector<std::pair<int, int>>& cells) const {
        // Collects pointers to the board's own tiles, whereas Set and SetWithOrigin build lists of
        // tile values. Groups made from these pointers refer to the board that was current at the
        // time.
        std::vector<const BoardTileData*> tiles;
        for (auto [c, r] : cells)
            tiles.push_back(&Tile(c, r));
        return tiles;
    }
    // A blast group over the cells; a Booster group times its tiles as the player's booster does.
    MatchGroupData Group(std::pair<int, int> origin, const std::vector<std::pair<int, int>>& cells,
                         float delay, BlastType type = BlastType::Booster,
                         std::optional<BoosterType> booster = std::nullopt) {
        return MatchGroupData(type, Tile(origin.first, origin.second), Cells(cells), {}, delay, false,
                              booster);
    }
    std::shared_ptr<GameplayBoosterBlastAffectData> Blast(BoosterType type,
                                                          GameplayBoosterAffectedDataList sets,
                                                          std::vector<MatchGroupData> groups) {
        // The sets say which tiles are affected and the groups how they blast. They are given
        // separately, so a test can make the two disagree, as the malformed cases do.
        auto affect = std::make_shared<GameplayBoosterBlastAffectData>(std::move(sets), std::nullopt, type);
        affect->SetMatchGroupDataList(std::move(groups));
        return affect;
    }
    std::shared_ptr<GameplayBoosterAffectedData> Set(const std::vector<std::pair<int, int>>& cells) {
        // The tiles are taken with the positions they have now, so the board must be laid out
        // before a set is made.
        BoardTileDataList tiles;
        for (auto [c, r] : cells)
            tiles.push_back(Tile(c, r));
        return std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal,
                                                             std::move(tiles));
    }
    std::shared_ptr<GameplayBoosterAffectedData> SetWithOrigin(const std::vector<std::pair<int, int>>& cells,
                                                               std::pair<int, int> origin) {
        BoardTileDataList tiles;
        for (auto [c, r] : cells)
            tiles.push_back(Tile(c, r));
        // Carries the area's centre as a separate one-tile list beside the affected tiles. The
        // storm and TNT tests expect their piece on that origin, and the malformed cases use a
        // plain Set to leave it out.
        return std::make_shared<GameplayBoosterAffectedDataWithOrigin>(
            std::move(tiles), BoardTileDataList{Tile(origin.first, origin.second)});
    }
    // The board's rim as the rules list it: the top row left to right, the right column downwards, the
    // bottom row right to left, the left column upwards, each side stopping short of the next corner.
    std::vector<std::vector<std::pair<int, int>>> Rim(int columns, int rows) const {
        // On a 7 x 7 board each side has six tiles, 24 in all, and each corner belongs to just one
        // side: (0, 6) starts the top, (6, 6) the right, (6, 0) the bottom and (0, 0) the left.
        // The last tiles are (5, 6), (6, 1), (1, 0) and (0, 5), which is where the arms are
        // expected to end.
        std::vector<std::vector<std::pair<int, int>>> sides(4);
        for (int x = 0; x <= columns - 2; ++x)
            sides[0].push_back({x, rows - 1});
        for (int y = rows - 1; y >= 1; --y)
            sides[1].push_back({columns - 1, y});
        for (int x = columns - 1; x >= 1; --x)
            sides[2].push_back({x, 0});
        for (int y = 0; y <= rows - 2; ++y)
            sides[3].push_back({0, y});
        return sides;
    }
    std::shared_ptr<GameplayBoosterBlastAffectData> KrakenBlast(int columns, int rows) {
        GameplayBoosterAffectedDataList sets;
        std::vector<MatchGroupData> groups;
        for (const auto& side : Rim(columns, rows)) {
            sets.push_back(Set(side));
            // Each side gets one affected set and one Booster group in the same order, with the
            // side's first tile as the group's origin and no delay of its own.
            groups.push_back(Group(side.front(), side, 0, BlastType::Booster, BoosterType::Kraken));
        }
        return Blast(BoosterType::Kraken, sets, groups);
    }

    template <class T>
    std::vector<T*> Effects() const {
        // Looks in the container rather than in the overlay's own lists, so it tells what still
        // exists on screen. Tests use its size to see pieces being removed.
        return view->BoosterVFXContainer()->gameObject().GetComponentsInChildren<T>(true);
    }
    template <class T>
    T* Overlay() const {
        // Gives null when the view shows an overlay of another type or none, which is why the
        // tests check the pointer before using it.
        return dynamic_cast<T*>(view->BoosterOverlayUI());
    }

    static constexpr engine::Vec2 kButton{3.6f, 1.0f};
    // Where the booster button stands.
    engine::Vec2 button = kButton;
    BoardTileConfigDataSet kinds = boardview::Kinds();
    framework::EventBusService bus;
    std::shared_ptr<FakeDerby> derby = std::make_shared<FakeDerby>();
    std::shared_ptr<BoardData> board;
    std::shared_ptr<RaceBoosterData> boosterData;
    GameplayBoosterOverlayView* view = nullptr;
    std::unique_ptr<GameplayBoosterOverlayController> host;
    std::unique_ptr<BoosterOverlayServices::Scope> scope;
    std::vector<Moment> moments;
    std::vector<BoosterEffectType> resolutions;
    // Starts as a type none of these tests plays, so a check on it cannot pass unless an event
    // really set it.
    BoosterType lastBooster = BoosterType::Firecrackers;
    int frames = 0;
    double start = 0;
};

void ExpectAt(const std::vector<double>& seen, const std::vector<double>& expected, const char* what) {
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
    // reading past the shorter list.
    ASSERT_EQ(seen.size(), expected.size()) << what;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The two checks together make the window one-sided: a moment may come up to kLate after
        // its due time but not before it, apart from rounding.
        EXPECT_GE(seen[i], expected[i] - 1e-6) << what << " #" << i;
        EXPECT_NEAR(seen[i], expected[i], kLate) << what << " #" << i;
    }
}

void ExpectNear(engine::Vec3 seen, engine::Vec2 expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(seen.x, expected.x, tolerance) << what;
    EXPECT_NEAR(seen.y, expected.y, tolerance) << what;
}

// ---- Kraken

TEST_F(KrakenPaintballStormTntOverlayTest, KrakenReachesRoundTheRimClockwiseAndOnlyCompletes) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Kraken);
    Play(KrakenBlast(7, 7));
    auto* overlay = Overlay<GameplayBoosterOverlayKrakenUI>();
    ASSERT_NE(overlay, nullptr);
    const std::vector<GameplayBoosterKrakenOctopusArmVFXUI*> arms = overlay->Arms();
    ASSERT_EQ(arms.size(), 4u);
    // Each arm starts 8 units back from its side's last tile: left of the top row's, above the right
    // column's, right of the bottom row's, below the left column's.
    const auto sides = Rim(7, 7);
    // One quarter turn clockwise per side. The transform's angle goes through AngleGap because it
    // may be reported as another multiple of a turn, while the arm's data is compared directly and
    // must really hold -270, not 90.
    const double angles[] = {0, -90, -180, -270};
    const engine::Vec2 back[] = {{-8, 0}, {0, 8}, {8, 0}, {0, -8}};
    std::vector<engine::Vec2> targets;
    for (std::size_t k = 0; k < 4; ++k) {
        // The first arm, for example, ends on (5, 6) at (2.4, -0.8) and so must start at (-5.6,
        // -0.8); the third ends on (1, 0) at (-2.4, -8) and starts at (5.6, -8).
        const engine::Vec2 T = Tile(sides[k].back().first, sides[k].back().second).Position;
        targets.push_back(T);
        EXPECT_NEAR(AngleGap(arms[k]->transform().eulerAngles().z, angles[k]), 0, 1e-3) << "arm " << k;
        EXPECT_NEAR(arms[k]->Data()->Rotation.z, angles[k], 1e-4) << "arm " << k;
        ExpectNear(arms[k]->transform().position(), {T.x + back[k].x, T.y + back[k].y}, 1e-4,
                   "arm " + std::to_string(k) + " start");
    }
    engine::Transform* octopus = overlay->GetParts().boosterKrakenOctopusContent;
    ASSERT_NE(octopus, nullptr);
    EXPECT_EQ(octopus->localScale().x, 0) << "the octopus waits unseen";

    // The squash-and-stretch: wide at 0.125 s, tall at 0.25 s, at rest by 0.625 s.
    RunTo(0.125);
    // The limits are loose because these are peaks of a moving scale sampled on a frame. What
    // counts is that x and y swing in opposite directions and then swap.
    EXPECT_GT(octopus->localScale().x, 1.3f);
    EXPECT_LT(octopus->localScale().y, 0.8f);
    RunTo(0.25);
    EXPECT_LT(octopus->localScale().x, 0.85f);
    EXPECT_GT(octopus->localScale().y, 1.3f);
    RunTo(0.625 + kLate);
    EXPECT_NEAR(octopus->localScale().x, 1, 0.02);
    EXPECT_NEAR(octopus->localScale().y, 1, 0.02);

    // The arms slide in from 0.625 s and reach their tiles at 2.0 s, where they light up.
    RunTo(2.0 + kLate);
    for (std::size_t k = 0; k < 4; ++k) {
        ExpectNear(arms[k]->transform().position(), targets[k], 1e-3,
                   "arm " + std::to_string(k) + " arrived");
        EXPECT_EQ(arms[k]->GetParts().octopusArmAnimViewController->Animator()->CurrentState(), "ShowGlow");
    }
    // The glow is checked again 0.4 s after the arrival, while the arms still exist; they are gone
    // at 2.5 s.
    RunTo(2.4 + kLate);
    EXPECT_EQ(arms[0]->GetParts().octopusArmAnimViewController->Animator()->CurrentState(), "HideGlow");
    // Runs past the end at 2.5 s before reading the log, so a late or second completion would be
    // included in the counts.
    RunTo(2.6);
    ExpectAt(When("Game_Booster_Kraken_SfxAudioData"), {0}, "sound");
    ExpectAt(When("advanced KrakenMoveOctopusArmBooster"), {0.625}, "arms haptic");
    ExpectAt(When("completed"), {2.5}, "completed");
    EXPECT_TRUE(When("initiated").empty()) << "the kraken never reports Initiated";
    EXPECT_EQ(lastBooster, BoosterType::Kraken);
    // Comparing the whole list checks two things at once: the board was resolved exactly once, and
    // as a blast.
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast});
    EXPECT_FALSE(overlay->Visible());
    EXPECT_TRUE(Effects<GameplayBoosterKrakenOctopusArmVFXUI>().empty()) << "the arms vanish at 2.5 s";
}

TEST_F(KrakenPaintballStormTntOverlayTest, KrakenPopsEachSidesTilesInTurnAndCutsThemOffAtTwoSeconds) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Kraken);
    auto affect = KrakenBlast(7, 7);
    // A special tile caught on the rim blasts in a group of its own: no arm, and the next side's arm
    // still comes a quarter turn on. A fifth side would come from the left again.
    std::vector<MatchGroupData> groups = *affect->MatchGroupDataList;
    // Placed between the top and the right side, where an arm counter that also counted this group
    // would turn the right side's arm by -180 instead of -90.
    groups.insert(groups.begin() + 1, Group({3, 6}, {{3, 6}}, 0.1f, BlastType::Bomb));
    groups.push_back(Group({2, 2}, {{2, 2}, {3, 2}}, 0, BlastType::Booster, BoosterType::Kraken));
    affect->SetMatchGroupDataList(groups);
    Play(affect);
    auto* overlay = Overlay<GameplayBoosterOverlayKrakenUI>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->Arms().size(), 5u);
    // The fifth arm's data holds -360 rather than 0, since the turn keeps adding up and is not
    // folded. Its last tile is (3, 2) at (0, -5.6), so it starts at (-8, -5.6), on the left like
    // the first.
    const double angles[] = {0, -90, -180, -270, -360};
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(overlay->Arms()[k]->Data()->Rotation.z, angles[k], 1e-4) << "arm " << k;
    ExpectNear(overlay->Arms()[4]->transform().position(), {Tile(3, 2).Position.x - 8, Tile(3, 2).Position.y},
               1e-3, "the fifth arm from the left");

    // The top row's six tiles: tile i starts popping at 0.625 + i x 1.375 / 6 s.
    ASSERT_EQ(overlay->Tiles().size(), 6u * 4 + 2);
    std::vector<GameplayBoosterKrakenTileVFXUI*> top(overlay->Tiles().begin(), overlay->Tiles().begin() + 6);
    for (int i = 0; i < 6; ++i) {
        // The delay counts from the arms' start at 0.625 s and shares the 1.375 s slide among the
        // side's tiles, about 0.229 s each. Tile 5 therefore waits 1.146 s and pops at 1.771 s.
        EXPECT_NEAR(top[i]->Data()->Delay, i * 1.375 / 6, 1e-5) << i;
        ExpectNear(top[i]->transform().position(), Tile(i, 6).Position, 1e-5, "tile " + std::to_string(i));
    }
    // The second squeeze (to 0.825) of tile 3 begins 1/4 of its 0.6875 s scale later than its pop.
    const double pop3 = 0.625 + 3 * 1.375 / 6;
    // Tile 3 pops at 1.3125 s and its second squeeze begins at 1.484 s, so this stops just short
    // of it. At the next stop, about 1.65 s, tile 3 is well squeezed, while tile 4, which pops at
    // 1.542 s, does not begin its own second squeeze until 1.714 s.
    RunTo(pop3 + 0.6875 / 4 - 2 * kFrame);
    EXPECT_NEAR(top[3]->transform().localScale().x, 1, 1e-4) << "not squeezed yet";
    EXPECT_NEAR(top[4]->transform().localScale().x, 1, 1e-4);
    RunTo(pop3 + 0.6875 / 2 - kFrame);
    EXPECT_LT(top[3]->transform().localScale().x, 0.9f) << "squeezed";
    EXPECT_NEAR(top[4]->transform().localScale().x, 1, 1e-4) << "its neighbour pops later";
    // Every tile effect goes at 2.0 s; the last ones are cut off mid-squeeze.
    RunTo(1.98);
    EXPECT_EQ(Effects<GameplayBoosterKrakenTileVFXUI>().size(), 26u);
    // Tile 5's second squeeze begins at 1.943 s, so at 1.98 s it is barely under way. The scale is
    // read here because the effect no longer exists after 2.0 s.
    const float late = top[5]->transform().localScale().x;
    EXPECT_GT(late, 0.83f) << "the last tile has not reached its last squeeze";
    RunTo(2.0 + kLate);
    EXPECT_TRUE(Effects<GameplayBoosterKrakenTileVFXUI>().empty());
    RunTo(2.6);
    EXPECT_EQ(resolutions.size(), 1u);
}

// ---- Paintball

TEST_F(KrakenPaintballStormTntOverlayTest, PaintballShootsFromTheLargestAimingAngleDownOnAnEasedTimeline) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Paintball);
    // In board order, not in firing order.
    const std::vector<std::pair<int, int>> cells{{0, 0}, {6, 6}, {3, 3}, {0, 6}, {6, 0}};
    auto affect = std::make_shared<GameplayBoosterColorChangeAffectData>(
        GameplayBoosterAffectedDataList{Set(cells)}, BoardTileColorType::Blue, BoosterType::Paintball);
    Play(affect);
    auto* overlay = Overlay<GameplayBoosterOverlayPaintBallUI>();
    ASSERT_NE(overlay, nullptr);
    const engine::Vec3 F = BoosterOverlayTemplatesB::kPaintGunFiringPoint;
    // Computes the expected angle independently of the overlay. atan2 jumps at the direction
    // straight left, but targets below the firing point lie between 0 and -180 degrees, so their
    // order from right to left is unbroken.
    auto angle = [&](std::pair<int, int> cell) {
        const engine::Vec2 p = Tile(cell.first, cell.second).Position;
        return std::atan2(p.y - F.y, p.x - F.x) * 180 / kPi;
    };
    // Seen from the firing point above the board: the top right first, sweeping clockwise to the top left.
    const std::vector<std::pair<int, int>> order{{6, 6}, {6, 0}, {3, 3}, {0, 0}, {0, 6}};
    ASSERT_EQ(overlay->TileAngles().size(), 5u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_NEAR(overlay->TileAngles()[i], angle(order[i]), 1e-3) << i;
        ExpectNear(overlay->Splashes()[i]->transform().position(),
                   Tile(order[i].first, order[i].second).Position, 1e-5, "splash " + std::to_string(i));
        // Strictly falling angles: two shots at the same angle would fail here too.
        if (i > 0) {
            EXPECT_GT(overlay->TileAngles()[i - 1], overlay->TileAngles()[i]);
        }
    }
    // The effect handed to the board keeps the rules' order.
    EXPECT_EQ(affect->AffectedDataList.front()->AffectedTileDataList->front().Id, Tile(0, 0).Id);

    // Timeline positions: shot i at 0.375 + 0.1875 + i p with p = 0.9 x 1.875 / 5, reached eased.
    const double p = 0.9 * 1.875 / 5;
    EXPECT_NEAR(overlay->PerRotationDuration(), p, 1e-6);
    engine::Transform* gun = overlay->GetParts().boosterPaintBallGunContent;
    RunTo(EasedAt(0.5625) + kLate);
    EXPECT_NEAR(AngleGap(gun->eulerAngles().z, angle(order[0])), 0, 0.5) << "aimed at the first tile";
    EXPECT_NEAR(gun->localScale().x, 2, 1e-3) << "at its firing size";
    RunTo(2.6);
    std::vector<double> shots;
    // The shots are evenly spaced on the timeline but not in real time: they fall at about 0.361,
    // 0.586, 0.824, 1.085 and 1.386 s, drifting apart as the easing slows down.
    for (int i = 0; i < 5; ++i)
        shots.push_back(EasedAt(0.5625 + i * p));
    // A worked-out number checks EasedAt itself, because a mistake in that helper would otherwise
    // move all the expected times along with it. The Initiated time below is pinned to 2.1434 s
    // for the same reason.
    ASSERT_NEAR(shots.front(), 0.3612, 1e-4);
    ExpectAt(When("Game_Booster_PaintBallGunPerShot_SfxAudioData"), shots, "shots");
    ExpectAt(When("advanced PaintBallGunFireBooster"), shots, "shot haptics");
    ExpectAt(When("Game_Booster_PaintBallGunAppear_SfxAudioData"), {0}, "appear sound");
    // Position 2.4375 lies 0.1875 after the end of the last sweep at 2.25. Easing brings it
    // forward to 2.143 s, while the timeline's end stays at 2.5 s, so Completed needs no
    // conversion.
    ExpectAt(When("initiated"), {EasedAt(2.4375)}, "initiated");
    ASSERT_NEAR(When("initiated").front(), 2.1434, 2 * kLate);
    ExpectAt(When("completed"), {2.5}, "completed");
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::ColorChange});
    EXPECT_FALSE(overlay->Visible());
    EXPECT_TRUE(Effects<GameplayBoosterPaintBallSplashVFXUI>().empty()) << "the splashes have faded";
    EXPECT_TRUE(Effects<GameplayBoosterPaintBallTrailVFXUI>().empty());
    ExpectNear(gun->position(), kButton, 1e-3, "the gun is back at the button");
}

TEST_F(KrakenPaintballStormTntOverlayTest, PaintballWithOneTileSwingsTwiceAndSplashesAtTheEndOfItsSweep) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Paintball);
    Play(std::make_shared<GameplayBoosterColorChangeAffectData>(
        GameplayBoosterAffectedDataList{Set({{2, 4}})}, BoardTileColorType::Red, BoosterType::Paintball));
    auto* overlay = Overlay<GameplayBoosterOverlayPaintBallUI>();
    ASSERT_NE(overlay, nullptr);
    // With a single tile the whole sweep belongs to one shot: 0.9 x 1.875 / 1 = 1.6875.
    EXPECT_NEAR(overlay->PerRotationDuration(), 1.6875, 1e-5);
    GameplayBoosterPaintBallSplashVFXUI* splash = overlay->Splashes().front();
    GameplayBoosterPaintBallTrailVFXUI* trail = overlay->Trails().front();
    // The shot at position 0.5625; its ball lives p seconds of real time from then, while the splash
    // plays at position 2.25, which the eased timeline reaches sooner.
    RunTo(EasedAt(0.5625) + kLate);
    EXPECT_TRUE(trail->GetParts().goPaintBallTrailVFX->activeSelf()) << "fired";
    RunTo(EasedAt(2.25) - kLate);
    EXPECT_FALSE(splash->GetParts().goSplashVFX->activeSelf());
    RunTo(EasedAt(2.25) + kLate);
    EXPECT_TRUE(splash->GetParts().goSplashVFX->activeSelf());
    RunTo(EasedAt(0.5625) + 1.6875 - kLate);
    EXPECT_EQ(Effects<GameplayBoosterPaintBallTrailVFXUI>().size(), 1u);
    RunTo(EasedAt(0.5625) + 1.6875 + kLate);
    EXPECT_TRUE(Effects<GameplayBoosterPaintBallTrailVFXUI>().empty()) << "the ball is gone p seconds on";
    RunTo(2.6);
    EXPECT_EQ(resolutions.size(), 1u);
}

// ---- Storm

TEST_F(KrakenPaintballStormTntOverlayTest, StormInitiatesAt0_3CompletesAt2_0AndSucksTheTilesIn) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Storm);
    // A 3 x 3 area round (3, 3); its Booster group times its tiles i x 1.5 / n; a bomb caught in the
    // area blasts in a group of its own, and its tile does not fly.
    const std::vector<std::pair<int, int>> area{{2, 4}, {3, 4}, {4, 4}, {2, 3}, {3, 3},
                                                {4, 3}, {2, 2}, {3, 2}, {4, 2}};
    Play(Blast(BoosterType::Storm, {SetWithOrigin(area, {3, 3})},
               {Group({3, 3}, area, 0, BlastType::Booster, BoosterType::Storm),
                Group({4, 2}, {{4, 2}, {5, 2}}, 0.4f, BlastType::Bomb)}));
    auto* overlay = Overlay<GameplayBoosterOverlayStormUI>();
    ASSERT_NE(overlay, nullptr);
    // Nine flying pieces for the nine tiles of the Booster group. The bomb's group also names (4,
    // 2) and (5, 2), and these add no further pieces.
    ASSERT_EQ(overlay->FlyingTiles().size(), 9u);
    GameplayBoosterStormVFXUI* storm = overlay->Storm();
    ASSERT_NE(storm, nullptr);
    const engine::Vec2 O = Tile(3, 3).Position;
    ExpectNear(storm->transform().position(), O, 1e-5, "the storm stands on the area's centre");
    // Tile 5, (4, 3), with delay 5 x 1.5 / 9, starts flying at 0.225 s + that delay and is gone 0.6 s later.
    GameplayBoosterStormTileVFXUI* fifth = overlay->FlyingTiles()[5];
    // Tile 5 waits 0.8333 s, so it leaves its cell at 1.0583 s and is gone at 1.6583 s.
    const double d5 = 5 * 1.5 / 9;
    EXPECT_NEAR(fifth->Data()->Delay, 0.225 + d5, 1e-5);
    RunTo(0.225 + d5 - kLate);
    ExpectNear(fifth->transform().position(), Tile(4, 3).Position, 1e-5, "still on its cell");
    RunTo(0.225 + d5 + 0.3);
    const engine::Vec3 halfway = fifth->transform().position();
    // The tile starts at x = 1.2 and the storm stands at x = 0. Half way through the flight it
    // only has to be clear of both ends, so the check does not depend on the exact path or easing.
    EXPECT_LT(halfway.x, Tile(4, 3).Position.x - 0.05f) << "on its way in";
    EXPECT_GT(halfway.x, O.x + 0.05f);
    RunTo(0.225 + d5 + 0.6 - kLate);
    // Tiles leave 1.5 / 9 = 0.167 s apart and each flight takes 0.6 s, so tile 4 is gone at 1.492
    // s and tile 6 not before 1.825 s. Only tile 5's arrival lies between this check and the next.
    EXPECT_EQ(Effects<GameplayBoosterStormTileVFXUI>().size(), 9u - 5u) << "the first five have arrived";
    RunTo(0.225 + d5 + 0.6 + kLate);
    EXPECT_EQ(Effects<GameplayBoosterStormTileVFXUI>().size(), 9u - 6u);

    RunTo(2.0 + kLate);
    EXPECT_NEAR(storm->transform().localScale().x, 1, 1e-4) << "fully grown at 1.5 s";
    ExpectAt(When("Game_Booster_Storm_SfxAudioData"), {0}, "sound");
    ExpectAt(When("advanced StormBooster"), {0}, "haptic");
    ExpectAt(When("initiated"), {0.3}, "initiated");
    ExpectAt(When("completed"), {2.0}, "completed");
    EXPECT_EQ(lastBooster, BoosterType::Storm);
    // Completed does not hide this overlay, unlike the kraken and the paintball, which are no
    // longer visible after theirs. The storm piece lives on for another half second.
    EXPECT_TRUE(overlay->Visible()) << "the overlay stays shown after its end";
    EXPECT_EQ(Effects<GameplayBoosterStormVFXUI>().size(), 1u) << "the storm still whirls";
    RunTo(2.5 + kLate);
    EXPECT_TRUE(Effects<GameplayBoosterStormVFXUI>().empty()) << "the storm is gone 2.5 s after the play";
    EXPECT_TRUE(overlay->Visible());
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast})
        << "resolved on Initiated only";
}

// ---- TNT

TEST_F(KrakenPaintballStormTntOverlayTest, TntLandsOnTheAreaAndExplodesAt1_75) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::TNT);
    std::vector<std::pair<int, int>> area;
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 5; ++r)
            area.push_back({c, r});
    // The group names no booster type here, whereas the kraken and storm groups do; the throw is
    // expected to work without it.
    Play(Blast(BoosterType::TNT, {SetWithOrigin(area, {3, 3})}, {Group({3, 3}, area, 0)}));
    auto* overlay = Overlay<GameplayBoosterOverlayTNTUI>();
    ASSERT_NE(overlay, nullptr);
    GameplayBoosterTNTVFXUI* tnt = overlay->Tnt();
    ASSERT_NE(tnt, nullptr);
    const auto& parts = tnt->GetParts();
    ExpectNear(tnt->transform().position(), kButton, 1e-5, "thrown from the booster button");
    // The arc's top: halfway across, a quarter of the button-to-area height above the button.
    const engine::Vec2 O = Tile(3, 3).Position;
    // Half of the 1.75 s flight. With the button at (3.6, 1) and the area's centre at (0, -4.4),
    // the apex is x = 1.8 and y = 1 + 0.25 x 5.4 = 2.35.
    RunTo(0.875 + kLate);
    ExpectNear(tnt->transform().position(),
               {O.x + 0.5f * (kButton.x - O.x), kButton.y + 0.25f * (kButton.y - O.y)}, 0.05,
               "at the top of its arc");
    // Measured against 180 degrees, which a half turn reaches in either direction, so the check
    // does not fix which way the stick spins.
    EXPECT_NEAR(std::fabs(AngleGap(tnt->transform().eulerAngles().z, 180)), 0, 8)
        << "half a turn at half time";
    // Looks just before the landing and again just after it, so the swap from the stick's sprite
    // to the white flash is pinned to 1.75 s from both sides.
    RunTo(1.75 - kLate);
    EXPECT_TRUE(parts.imgTnt->gameObject().activeSelf());
    EXPECT_FALSE(parts.imgTntWhite->gameObject().activeSelf());
    EXPECT_TRUE(When("completed").empty());
    // In one step at 1.75 s: Completed, and the explosion starts (flash on, the TNT's sprite off).
    RunTo(1.75 + kLate);
    ExpectAt(When("completed"), {1.75}, "completed");
    ExpectAt(When("advanced TNTExplosionBooster"), {1.75}, "haptic");
    ExpectAt(When("shake 1.0"), {1.75}, "shake");
    EXPECT_FALSE(parts.imgTnt->gameObject().activeSelf());
    EXPECT_TRUE(parts.imgTntWhite->gameObject().activeSelf());
    EXPECT_TRUE(parts.goTNTVFX->activeSelf());
    ExpectNear(tnt->transform().position(), O, 1e-3, "landed on the area's centre");
    EXPECT_NEAR(tnt->transform().localScale().x, 0.5f, 1e-4);
    // A whole turn folds to a gap of 0, so the stick must land upright whether its angle is
    // reported as 0 or 360.
    EXPECT_NEAR(AngleGap(tnt->transform().eulerAngles().z, 0), 0, 1e-2) << "one whole turn";
    EXPECT_EQ(lastBooster, BoosterType::TNT);
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast});
    // The flash fades over half the explosion's 0.75 s.
    RunTo(1.75 + 0.375 + kLate);
    EXPECT_NEAR(parts.imgTntWhite->alpha(), 0, 1e-4);
    EXPECT_TRUE(overlay->Visible()) << "the overlay stays shown after its end";
}

// From the play screen's real button, in the panel along the top of the screen, the stick's arc keeps
// on the screen and still lands on the area on time.
TEST_F(KrakenPaintballStormTntOverlayTest, TntThrownFromTheTopPanelStaysOnScreen) {
    MakeBoard(7, 7);
    // Set before MakeHost, which builds the model from it. From this height the quarter-height
    // rule would put the apex at 8.33 + 0.25 x 12.73 = 11.51.
    button = {-3.95f, 8.33f};
    MakeHost(BoosterType::TNT);
    Play(Blast(BoosterType::TNT, {SetWithOrigin({{3, 3}}, {3, 3})}, {Group({3, 3}, {{3, 3}}, 0)}));
    auto* overlay = Overlay<GameplayBoosterOverlayTNTUI>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->Tnt(), nullptr);
    engine::Transform& stick = overlay->Tnt()->transform();
    // The expected apex is a fixed distance below the top of the safe area, taken from the
    // overlay's own constant, so the test follows a change to either value.
    const float highest =
        BoosterOverlayScreen::SafeAreaTopY() - GameplayBoosterOverlayTNTUI::ApexBelowScreenTop;
    RunTo(0.875 + kLate);
    EXPECT_NEAR(stick.position().y, highest, 0.05) << "the top of the arc, at the end of the climb";
    // Starts below every tile, the lowest row being at -8, so the first sample always replaces it.
    float top = -100;
    // Samples the height on each frame from the end of the climb until just before the landing,
    // since a check at the end points alone would miss a bulge in between.
    while (Now() - start < 1.75 - kLate) {
        Run(kFrame);
        top = std::max(top, stick.position().y);
    }
    EXPECT_LE(top, highest + 0.05f);
    RunTo(1.75 + kLate);
    ExpectNear(stick.position(), Tile(3, 3).Position, 1e-3, "landed on the area's centre at 1.75 s");
}

// The TNT goes once its explosion is over: 1.75 s and then the explosion's whole particle time T. Counted
// from the play's start alone, an explosion shorter than the throw would be removed before it went off.
TEST_F(KrakenPaintballStormTntOverlayTest, TntIsRemovedOnlyOnceItsExplosionHasPlayedOut) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::TNT);
    Play(Blast(BoosterType::TNT, {SetWithOrigin({{3, 3}, {3, 4}}, {3, 3})},
               {Group({3, 3}, {{3, 3}, {3, 4}}, 0)}));
    GameplayBoosterTNTVFXUI* tnt = Overlay<GameplayBoosterOverlayTNTUI>()->Tnt();
    ASSERT_NE(tnt, nullptr);
    const double T = tnt->GetVFXTotalDuration();
    // These limits guard the test's premise. If the explosion lasted as long as the throw or
    // longer, a removal timed from the play's start would no longer fall before the explosion, and
    // the next check would prove nothing.
    ASSERT_GT(T, 0.5);
    ASSERT_LT(T, 1.75) << "this explosion is shorter than the throw";
    EXPECT_NEAR(tnt->RemovalDelay(), 1.75 + T, 1e-5);
    // A stick removed T seconds after the play began would already be gone at this moment.
    RunTo(T + 0.05);
    ASSERT_EQ(Effects<GameplayBoosterTNTVFXUI>().size(), 1u) << "still there before it explodes";
    RunTo(1.75 + 0.1);
    ASSERT_EQ(Effects<GameplayBoosterTNTVFXUI>().size(), 1u);
    // The object still being there does not show that anything is drawn, so the live particles of
    // all its systems are added up 0.1 s after the explosion starts.
    int alive = 0;
    for (engine::ParticleSystem* system : tnt->GetParts().vfxParticleList)
        alive += system->particleCount();
    EXPECT_GT(alive, 0) << "the explosion is seen";
    // The removal is bracketed: still there 0.05 s before 1.75 + T and gone within kLate after it.
    // An early removal would cut off the last particles.
    RunTo(1.75 + T - 0.05);
    EXPECT_EQ(Effects<GameplayBoosterTNTVFXUI>().size(), 1u);
    RunTo(1.75 + T + kLate);
    EXPECT_TRUE(Effects<GameplayBoosterTNTVFXUI>().empty());
}

// ---- Every play, and effects the overlays cannot draw

struct ReplayCase {
    const char* name;
    BoosterType type;
    BoosterEffectType effect;
};

// Adds only the parameter interface, because the fixture already derives from ::testing::Test and
// TestWithParam would bring in that base a second time.
class ReplayTest : public KrakenPaintballStormTntOverlayTest,
                   public ::testing::WithParamInterface<ReplayCase> {};

// A second play runs like the first: the board resolves once per play, and the first play's pieces are
// all gone by the end of the second.
TEST_P(ReplayTest, EveryPlayResolvesTheBoardOnceAndCleansUp) {
    const ReplayCase& c = GetParam();
    MakeBoard(7, 7);
    MakeHost(c.type);
    std::shared_ptr<GameplayBoosterAffectData> affect;
    std::vector<std::pair<int, int>> area{{2, 2}, {3, 2}, {2, 3}, {3, 3}};
    // The kraken gets a blast with one group for each side of the rim, the paintball a recolour
    // without groups or origin, and the storm and TNT an area with an origin and a Booster group.
    if (c.type == BoosterType::Kraken)
        affect = KrakenBlast(7, 7);
    else if (c.effect == BoosterEffectType::ColorChange)
        affect = std::make_shared<GameplayBoosterColorChangeAffectData>(
            GameplayBoosterAffectedDataList{Set(area)}, BoardTileColorType::Green, c.type);
    else
        affect = Blast(c.type, {SetWithOrigin(area, {3, 3})},
                       {Group({3, 3}, area, 0, BlastType::Booster, c.type)});
    // The same effect object is played twice, so an overlay that altered it or kept something from
    // the first play would show it in the second.
    for (int play = 1; play <= 2; ++play) {
        Play(affect);
        // Five seconds outlast the ends checked elsewhere, such as the storm's 2.5 s, so the
        // second play starts only when the first has finished.
        RunTo(5.0);
        // resolutions is not cleared between plays, so its size must equal the play's number. The
        // event counts below are per play, because Play empties moments.
        ASSERT_EQ(resolutions.size(), static_cast<std::size_t>(play)) << c.name << " play " << play;
        EXPECT_EQ(resolutions.back(), c.effect) << c.name;
        EXPECT_EQ(When("completed").size(), 1u) << c.name;
        EXPECT_EQ(When("initiated").size(), GameplayBoosterOverlayView::RaisesInitiated(c.type) ? 1u : 0u)
            << c.name;
    }
    // Checks for children of any kind, not just the known effect types, so a forgotten helper
    // object would be noticed as well.
    EXPECT_TRUE(view->BoosterVFXContainer()->children().empty()) << c.name;
}

// The last argument names each case after its booster, so a failure reads as TNT or Storm instead
// of an index.
INSTANTIATE_TEST_SUITE_P(
    Boosters, ReplayTest,
    ::testing::Values(ReplayCase{"Kraken", BoosterType::Kraken, BoosterEffectType::Blast},
                      ReplayCase{"Paintball", BoosterType::Paintball, BoosterEffectType::ColorChange},
                      ReplayCase{"Storm", BoosterType::Storm, BoosterEffectType::Blast},
                      ReplayCase{"TNT", BoosterType::TNT, BoosterEffectType::Blast}),
    [](const auto& info) { return std::string(info.param.name); });

// A booster paired with an effect its overlay cannot draw. The kind says how the effect is
// spoiled, and the test body builds it from that.
struct MalformedCase {
    const char* name;
    BoosterType type;
    // The enumerators are scoped to this struct, so MalformedCase::Blast is the kind, while a bare
    // Blast in the test body is still the fixture's helper.
    enum Kind { None, NoBoosterGroup, NoOrigin, EmptySet, Recolour, Blast } kind;
};

class MalformedTest : public KrakenPaintballStormTntOverlayTest,
                      public ::testing::WithParamInterface<MalformedCase> {};

// Skipped at once, with the moments the overlay would have raised, in order: the board resolves once
// and nothing is left on the board.
TEST_P(MalformedTest, SkipsTheAnimationAndResolvesTheBoardOnceAtOnce) {
    const MalformedCase& c = GetParam();
    MakeBoard(7, 7);
    MakeHost(c.type);
    std::shared_ptr<GameplayBoosterAffectData> affect;
    switch (c.kind) {
        // Leaves the effect null, so a blast event goes out with no data in it.
        case MalformedCase::None:
            break;
        case MalformedCase::NoBoosterGroup:
            // The origin is there, but the one group is a bomb's, so no tiles are timed by the
            // booster.
            affect = Blast(c.type, {SetWithOrigin({{1, 1}}, {1, 1})},
                           {Group({1, 1}, {{1, 1}}, 0.5f, BlastType::Bomb)});
            break;
        case MalformedCase::NoOrigin:
            // The group is in order, but the set is a plain one that carries no origin to place a
            // storm or land a stick on.
            affect = Blast(c.type, {Set({{1, 1}, {2, 2}})}, {Group({1, 1}, {{1, 1}}, 0)});
            break;
        case MalformedCase::EmptySet:
            // A recolour of the right type with one set that holds no tiles, so there is nothing
            // to aim at.
            affect = std::make_shared<GameplayBoosterColorChangeAffectData>(
                GameplayBoosterAffectedDataList{Set({})}, BoardTileColorType::Red, c.type);
            break;
        case MalformedCase::Recolour:
            // A well-formed recolour sent to a booster that expects a blast. The Blast kind below
            // is the reverse: a well-formed blast sent to the paintball.
            affect = std::make_shared<GameplayBoosterColorChangeAffectData>(
                GameplayBoosterAffectedDataList{Set({{1, 1}})}, BoardTileColorType::Red, c.type);
            break;
        case MalformedCase::Blast:
            affect = Blast(c.type, {Set({{1, 1}})}, {Group({1, 1}, {{1, 1}}, 0)});
            break;
    }
    // Raises the event as Play does but leaves moments uncleared, so anything recorded since the
    // host was made counts against the exact total below.
    board->UpdateBoosterAffectData(affect);
    start = Now();
    if (auto change = std::dynamic_pointer_cast<GameplayBoosterColorChangeAffectData>(affect))
        bus.Raise(BoosterColorChangeGameplayActionEvent{change});
    else
        bus.Raise(BoosterBlastGameplayActionEvent{
            std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(affect)});
    // Three frames, 0.015 s, is a little more than kLate, enough for a skip put off to the next
    // frame and far less than any of the animations takes.
    Run(3 * kFrame);
    const bool initiates = GameplayBoosterOverlayView::RaisesInitiated(c.type);
    // The hooks write into the same list, so an exact count also shows that no sound, haptic or
    // shake was requested. Types that raise Initiated give two entries, in the order of a normal
    // play, and the kraken just the one.
    ASSERT_EQ(moments.size(), initiates ? 2u : 1u) << c.name;
    if (initiates) {
        EXPECT_EQ(moments.front().what, "initiated") << c.name;
    }
    EXPECT_EQ(moments.back().what, "completed") << c.name;
    EXPECT_LE(moments.back().at, kLate) << c.name;
    EXPECT_EQ(resolutions.size(), 1u) << c.name;
    EXPECT_TRUE(view->BoosterVFXContainer()->children().empty()) << c.name << ": nothing was made";
    // Runs past the length of a full animation, so a timer or tween left behind by the skipped
    // play would have time to resolve the board a second time.
    Run(5);
    EXPECT_EQ(resolutions.size(), 1u) << c.name << ": nothing more comes later";
}

// Each overlay is given the gaps that matter to it: the kraken and storm lack a Booster group, the
// storm and TNT an origin, the paintball its tiles. The kraken and paintball also receive each
// other's kind of effect, and the kraken and TNT none at all.
INSTANTIATE_TEST_SUITE_P(
    Records, MalformedTest,
    ::testing::Values(
        MalformedCase{"KrakenWithoutEffect", BoosterType::Kraken, MalformedCase::None},
        MalformedCase{"KrakenWithoutBoosterGroup", BoosterType::Kraken, MalformedCase::NoBoosterGroup},
        MalformedCase{"KrakenGivenARecolour", BoosterType::Kraken, MalformedCase::Recolour},
        MalformedCase{"PaintballWithoutTiles", BoosterType::Paintball, MalformedCase::EmptySet},
        MalformedCase{"PaintballGivenABlast", BoosterType::Paintball, MalformedCase::Blast},
        MalformedCase{"StormWithoutOrigin", BoosterType::Storm, MalformedCase::NoOrigin},
        MalformedCase{"StormWithoutBoosterGroup", BoosterType::Storm, MalformedCase::NoBoosterGroup},
        MalformedCase{"TntWithoutOrigin", BoosterType::TNT, MalformedCase::NoOrigin},
        MalformedCase{"TntWithoutEffect", BoosterType::TNT, MalformedCase::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
