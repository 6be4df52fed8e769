// The booster overlay host and its overlays on a stepped clock, over the engine's real tweens, skeletons
// and particles: when each overlay lets the board resolve and when it is over, what it plays in
// between, and that a play the overlay cannot draw still resolves the board exactly once.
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
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/BoosterOverlayTemplates.h"
#include "presentation/board/boosters/GameplayBoosterOverlayArsenalUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayBombUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayBuffaloRushUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayColorHazeUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayController.h"

namespace {

// Runs the booster overlay host on a fake derby and checks when sounds, haptics, shakes and host
// events come, counted from the start of a play. Play stores an effect on the board and raises it
// on the bus; the host hands it to the overlay, and the initiated and completed events come back
// to the handlers set in MakeHost, which note when the board would resolve. A test calls
// MakeBoard, then MakeHost, then Play, because showing the host already reads the board's size.
// Time moves only in Run, in whole frames, so moments are compared with a tolerance of about two
// frames.
constexpr double kFrame = 0.005;
// A moment is seen on the first frame at or after it; a sequence made between frames starts moving on
// the frame after.
constexpr double kLate = 2 * kFrame + 1e-6;

// A derby in which a round is always running. It hands out no booster, since the tests give the
// host its booster through the model data, and its state event is never raised here.
class FakeDerby final : public IGameplayDerbyData {
public:
    // Null until MakeBoard fills it, so a host made earlier would find no match.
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

// `at` counts seconds from the latest Play, not from the start of the test.
struct Moment {
    double at;
    std::string what;
};

class BoosterOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Tweens::KillAll();
        // Materials are found by name in a global registry; clearing it keeps one left by an
        // earlier test from being found in place of this test's own.
        engine::Material::ClearRegistry();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        bus.Build();
        BoosterOverlayTemplates::Register();
        BoosterOverlayServices hooks;
        hooks.PlaySfx = [this](const std::string& name) { Record(name); };
        hooks.PlayHaptic = [this](app::HapticPreset p) {
            // The prefix keeps the two kinds of haptic apart when the same preset could come
            // through either hook.
            Record("haptic " + framework::EnumCodec::NameOrNumber(p));
        };
        hooks.PlayAdvancedHaptic = [this](app::HapticPreset p) {
            Record("advanced " + framework::EnumCodec::NameOrNumber(p));
        };
        hooks.ShakeCamera = [this](float intensity) {
            // Three characters are enough for the strengths used here: 0.5 prints as "0.500000"
            // and becomes "0.5".
            Record("shake " + std::to_string(intensity).substr(0, 3));
        };
        hooks.GetSprite = [](const std::string&) { return nullptr; };
        // The hooks point back at this fixture, so the scope that carries them is let go in
        // TearDown, while the fixture still exists.
        scope = std::make_unique<BoosterOverlayServices::Scope>(std::move(hooks));
    }

    void TearDown() override {
        // The host goes first, while its hooks, tweens and objects are still there for it to use;
        // it is null if a test never made one.
        if (host)
            host->DeInit();
        host.reset();
        scope.reset();
        engine::Tweens::KillAll();
        engine::Application::ResetWorld();
        engine::Material::ClearRegistry();
    }

    void Record(const std::string& what) { moments.push_back({Now() - start, what}); }
    // Worked out from a whole number of frames, so long runs gather no rounding error: frame 340
    // is 1.7 s.
    double Now() const { return frames * kFrame; }
    void Run(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end - 1e-9) {
            // The frame is counted before it is stepped, so whatever happens inside it is stamped
            // with its end. The first frame of a play reads 0.005, and only things done inside
            // Play itself read 0.
            ++frames;
            engine::Application::Step(1, kFrame);
        }
    }
    // Every time the moment was recorded, from the play's start.
    std::vector<double> When(const std::string& what) const {
        // Times come in the order of recording, and the list is empty if the moment never came.
        std::vector<double> at;
        for (const Moment& m : moments)
            if (m.what == what)
                at.push_back(m.at);
        return at;
    }

    // A board of `columns` x `rows` plain tiles laid out 1.2 units apart around the board's place.
    void MakeBoard(int columns, int rows) {
        std::vector<std::string> lines;
        // The shift of two per row keeps equal colours apart: row 0 runs R G B Y and row 1 runs B
        // Y R G, so no two neighbours match across or along a column.
        const char* colours[] = {"R", "G", "B", "Y"};
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < columns; ++c)
                line += std::string(colours[(c + 2 * r) % 4]) + " ";
            lines.push_back(line);
        }
        // Made only once `lines` is complete, because a growing vector moves its strings and would
        // leave earlier views dangling.
        std::vector<std::string_view> views(lines.begin(), lines.end());
        board = boardview::MakeBoard(views, kinds);
        // Column 3 of row 3 ends up at x = -4.2 + 3.6 = -0.6 and y = -8.0 + 3.6 = -4.4. The tests
        // compare landing places with these positions.
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                board->CurrentTileDataArray.At(c, r)->Position = {-4.2f + 1.2f * c, -8.0f + 1.2f * r};
        derby->match = std::make_shared<GameplayMatchRecord>(board, nullptr);
    }
    const BoardTileData& Tile(int c, int r) const { return *board->CurrentTileDataArray.At(c, r); }

    // Without a booster record when `withRecord` is false.
    void MakeHost(BoosterType type, bool withRecord = true) {
        // Without a record the host builds no overlay, yet its events still have to come.
        boosterData = withRecord ? std::make_shared<RaceBoosterData>(type, 0, nullptr) : nullptr;
        view = GameplayBoosterOverlayView::BuildTemplate()->GetComponent<GameplayBoosterOverlayView>();
        host = std::make_unique<GameplayBoosterOverlayController>();
        // The Vec2 is the place of the booster button; the colour haze test expects its bucket to
        // start at this x of 3.6.
        host->Init(
            std::make_shared<GameplayBoosterOverlayModel>(std::make_shared<GameplayBoosterOverlayModelData>(
                derby, boosterData, engine::Vec2{3.6f, 1.0f}, &bus)),
            view);
        host->BoosterAnimationInitiatedEvent.Add(
            [this](GameplayBoosterOverlayView*, const BoosterAnimationInitiatedEventArgs& a) {
                // Both events are recorded, but only the one that the booster's kind resolves on
                // adds to `resolutions`. A kind that resolved on both, or on neither, would show
                // up as a wrong count.
                Record("initiated");
                if (GameplayBoosterOverlayController::ResolvesBoardOnInitiated(a.BoosterType))
                    resolutions.push_back(a.BoosterEffectType);
            });
        host->BoosterAnimationCompletedEvent.Add(
            [this](GameplayBoosterOverlayView*, const BoosterAnimationCompletedEventArgs& a) {
                Record("completed");
                if (GameplayBoosterOverlayController::ResolvesBoardOnCompleted(a.BoosterType))
                    resolutions.push_back(a.BoosterEffectType);
            });
        // Shown last, so that both handlers are in place before anything can play.
        host->Show();
    }

    // The rules have applied the booster: the board holds its effect and the bus announces it.
    void Play(std::shared_ptr<GameplayBoosterAffectData> affect) {
        board->UpdateBoosterAffectData(affect);
        // The start is set and the old moments are dropped before the event goes out, because an
        // overlay may play its first sound inside the raise. `resolutions` is left alone and adds
        // up over the plays of a test.
        start = Now();
        moments.clear();
        // The type of the record picks the event. A null record takes the second branch and goes
        // out as a blast event without data.
        if (auto change = std::dynamic_pointer_cast<GameplayBoosterColorChangeAffectData>(affect))
            bus.Raise(BoosterColorChangeGameplayActionEvent{change});
        else
            bus.Raise(BoosterBlastGameplayActionEvent{
                std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(affect)});
    }

    // A Booster group around a tile, hitting the tiles given, with the rules' delay.
    MatchGroupData Group(const BoardTileData& origin, std::vector<const BoardTileData*> tiles, float delay,
                         BlastType type = BlastType::Booster) {
        // Origin and hit tiles are separate here: the origin need not be among the tiles given.
        return MatchGroupData(type, origin, tiles, {}, delay, false, std::nullopt);
    }
    std::shared_ptr<GameplayBoosterBlastAffectData> Blast(BoosterType type,
                                                          GameplayBoosterAffectedDataList sets,
                                                          std::vector<MatchGroupData> groups) {
        auto affect = std::make_shared<GameplayBoosterBlastAffectData>(std::move(sets), std::nullopt, type);
        affect->SetMatchGroupDataList(std::move(groups));
        return affect;
    }
    // A set without an origin. Arsenal, buffalo rush and colour haze are drawn from it, while a
    // bomb given one is skipped.
    std::shared_ptr<GameplayBoosterAffectedData> Set(std::vector<std::pair<int, int>> cells) {
        BoardTileDataList tiles;
        for (auto [c, r] : cells)
            tiles.push_back(Tile(c, r));
        return std::make_shared<GameplayBoosterAffectedData>(BoosterAffectedDataType::Normal,
                                                             std::move(tiles));
    }
    // The same with an origin tile, which the bomb needs in order to be drawn.
    std::shared_ptr<GameplayBoosterAffectedData> SetWithOrigin(std::vector<std::pair<int, int>> cells,
                                                               std::pair<int, int> origin) {
        BoardTileDataList tiles;
        for (auto [c, r] : cells)
            tiles.push_back(Tile(c, r));
        return std::make_shared<GameplayBoosterAffectedDataWithOrigin>(
            std::move(tiles), BoardTileDataList{Tile(origin.first, origin.second)});
    }

    // Effects the overlay made for the play and that are still there.
    template <class T>
    std::vector<T*> Effects() const {
        return view->BoosterVFXContainer()->gameObject().GetComponentsInChildren<T>(true);
    }

    BoardTileConfigDataSet kinds = boardview::Kinds();
    // The host's model keeps a pointer to this bus, so the bus has to outlive the host.
    framework::EventBusService bus;
    std::shared_ptr<FakeDerby> derby = std::make_shared<FakeDerby>();
    std::shared_ptr<BoardData> board;
    std::shared_ptr<RaceBoosterData> boosterData;
    // Not owned here: the view sits on an object of the world and goes with the reset in TearDown.
    GameplayBoosterOverlayView* view = nullptr;
    std::unique_ptr<GameplayBoosterOverlayController> host;
    std::unique_ptr<BoosterOverlayServices::Scope> scope;
    std::vector<Moment> moments;
    // One entry per resolving event over the whole test; its size is what shows that a board
    // resolved once and not twice.
    std::vector<BoosterEffectType> resolutions;
    int frames = 0;
    double start = 0;
};

// A moment may come up to about two frames late but never early, hence the two checks. An expected
// 0.7917 is first seen at 0.795. A wrong number of moments leaves this helper at once, but the
// calling test goes on.
void ExpectAt(const std::vector<double>& seen, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(seen.size(), expected.size()) << what;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], expected[i] - 1e-6) << what << " #" << i;
        EXPECT_NEAR(seen[i], expected[i], kLate) << what << " #" << i;
    }
}

// ---- The host

TEST_F(BoosterOverlayTest, ShowingTheHostGivesTheOverlayMaterialTheBoardsSize) {
    // Width and height differ, so a size handed over the wrong way round would be noticed.
    MakeBoard(8, 9);
    MakeHost(BoosterType::Bomb);
    auto material = engine::Material::Find(GameplayBoosterOverlayView::MaterialName);
    ASSERT_NE(material, nullptr);
    const engine::Vec4 size = material->GetVector("_TileSize");
    EXPECT_EQ(size.x, 8);
    EXPECT_EQ(size.y, 9);
    EXPECT_EQ(size.z, 0);
    EXPECT_EQ(size.w, 0);
    EXPECT_FLOAT_EQ(material->GetFloat("_TileOffset"), 0.195f);
}

TEST_F(BoosterOverlayTest, OnlyThePlayersBoosterIsBuiltAndItWaitsHidden) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::BuffaloRush);
    ASSERT_NE(view->BoosterOverlayUI(), nullptr);
    EXPECT_FALSE(view->BoosterOverlayUI()->Visible());
    EXPECT_NE(dynamic_cast<GameplayBoosterOverlayBuffaloRushUI*>(view->BoosterOverlayUI()), nullptr);
    // The other overlays are absent altogether, not merely hidden.
    EXPECT_EQ(view->gameObject().GetComponentsInChildren<GameplayBoosterOverlayArsenalUI>(true).size(), 0u);
}

struct ResolveCase {
    const char* name;
    BoosterType type;
    BoosterEffectType effect;
};

class HostResolvesOnceTest : public BoosterOverlayTest, public ::testing::WithParamInterface<ResolveCase> {};

// Whichever moment the booster's kind resolves on, every play lets the board resolve once, with the
// booster's own effect; a second play does so again.
TEST_P(HostResolvesOnceTest, EveryPlayResolvesTheBoardOnce) {
    const ResolveCase& c = GetParam();
    MakeBoard(7, 7);
    MakeHost(c.type);
    std::shared_ptr<GameplayBoosterAffectData> affect;
    // A recolouring booster takes a different record. The others share one that suits them all: a
    // full row, an origin, and two groups with different delays, which must still lead to a single
    // resolve.
    if (c.effect == BoosterEffectType::ColorChange) {
        affect = std::make_shared<GameplayBoosterColorChangeAffectData>(
            GameplayBoosterAffectedDataList{Set({{1, 1}, {2, 2}})}, BoardTileColorType::Purple, c.type);
    } else {
        std::vector<std::pair<int, int>> row;
        for (int col = 0; col < 7; ++col)
            row.push_back({col, 3});
        std::vector<const BoardTileData*> tiles;
        for (auto [col, r] : row)
            tiles.push_back(&Tile(col, r));
        affect = Blast(c.type, {SetWithOrigin(row, {3, 3})},
                       {Group(Tile(3, 3), tiles, 0.2f), Group(Tile(5, 5), {&Tile(5, 5)}, 0.9f)});
    }
    // The second play shows that the first left nothing behind that would block or double it.
    // `resolutions` grows from play to play, while Play empties the moments, so one "completed" is
    // expected each time.
    for (int play = 1; play <= 2; ++play) {
        Play(affect);
        Run(5.5);
        ASSERT_EQ(resolutions.size(), static_cast<std::size_t>(play)) << c.name << " play " << play;
        EXPECT_EQ(resolutions.back(), c.effect) << c.name;
        EXPECT_EQ(When("completed").size(), 1u) << c.name;
        // Not every kind raises the first event, and for those that do not it must be missing.
        EXPECT_EQ(When("initiated").size(), GameplayBoosterOverlayView::RaisesInitiated(c.type) ? 1u : 0u)
            << c.name;
    }
}

// The last argument turns each case's name into the end of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boosters, HostResolvesOnceTest,
    ::testing::Values(ResolveCase{"Arsenal", BoosterType::Arsenal, BoosterEffectType::Blast},
                      ResolveCase{"BuffaloRush", BoosterType::BuffaloRush, BoosterEffectType::Blast},
                      ResolveCase{"Bomb", BoosterType::Bomb, BoosterEffectType::Blast},
                      ResolveCase{"ColorHaze", BoosterType::ColorHaze, BoosterEffectType::ColorChange},
                      // Kinds whose overlays are not drawn resolve on their own moment.
                      ResolveCase{"Kraken", BoosterType::Kraken, BoosterEffectType::Blast},
                      ResolveCase{"Storm", BoosterType::Storm, BoosterEffectType::Blast},
                      ResolveCase{"Paintball", BoosterType::Paintball, BoosterEffectType::ColorChange}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoosterOverlayTest, TheResolvingMomentFollowsTheBoostersKind) {
    const std::vector<BoosterType> initiated{
        BoosterType::Duck,        BoosterType::FantasyFour, BoosterType::Storm,   BoosterType::Arsenal,
        BoosterType::BuffaloRush, BoosterType::Paintball,   BoosterType::DiceKing};
    // Walks the kinds by number, from 0 up to and including Kraken.
    for (int v = 0; v <= static_cast<int>(BoosterType::Kraken); ++v) {
        const auto type = static_cast<BoosterType>(v);
        const bool onInitiated = std::find(initiated.begin(), initiated.end(), type) != initiated.end();
        EXPECT_EQ(GameplayBoosterOverlayController::ResolvesBoardOnInitiated(type), onInitiated) << v;
        // Together with the check above this says that exactly one of the two moments resolves the
        // board for each kind; both or neither would fail.
        EXPECT_NE(GameplayBoosterOverlayController::ResolvesBoardOnCompleted(type), onInitiated) << v;
    }
}

TEST_F(BoosterOverlayTest, WithoutTheRacersBoosterRecordTheEffectStillResolvesTheBoardOnce) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Bomb, false);
    EXPECT_EQ(view->BoosterOverlayUI(), nullptr);
    Play(Blast(BoosterType::Bomb, {SetWithOrigin({{2, 2}}, {2, 2})}, {Group(Tile(2, 2), {&Tile(2, 2)}, 0)}));
    Run(3.0);
    // The event comes on the first frame after the announcement and not inside the raise, which
    // would read 0.
    ExpectAt(When("completed"), {kFrame}, "completed at once");
    EXPECT_EQ(resolutions, std::vector<BoosterEffectType>{BoosterEffectType::Blast});
}

// ---- Arsenal

TEST_F(BoosterOverlayTest, ArsenalFiresThreeBallsOnTheirGroupsDelays) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Arsenal);
    // The rules' delays for three balls: i x (0.125 + 2.0 / 3).
    const float step = 0.125f + 2.0f / 3;
    const std::vector<std::pair<int, int>> targets{{1, 5}, {5, 4}, {3, 1}};
    std::vector<MatchGroupData> groups;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const BoardTileData& t = Tile(targets[i].first, targets[i].second);
        // With a step of 0.7917 the three delays are 0.7917, 1.5833 and 2.375.
        groups.push_back(Group(t, {&t}, static_cast<float>(i + 1) * step));
    }
    Play(Blast(BoosterType::Arsenal, {Set({{1, 5}, {5, 4}, {3, 1}})}, groups));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayArsenalUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->CannonBallPathPerDuration(), 0.75f);
    ASSERT_EQ(overlay->CannonBalls().size(), 3u);
    // The test's own copy of the list, so it does not depend on what the overlay does with its
    // list later.
    std::vector<GameplayBoosterArsenalCannonBallTrailVFXUI*> balls = overlay->CannonBalls();

    // Each ball lands on its target.
    Run(1.6667 + kLate);
    const engine::Vec3 landed = balls[0]->transform().position();
    EXPECT_NEAR(landed.x, Tile(1, 5).Position.x, 0.05);
    EXPECT_NEAR(landed.y, Tile(1, 5).Position.y, 0.05);
    // Brings the play to about 3.68 s, past the last event at 3.375.
    Run(2.0);
    // The board may resolve from the first group's delay on, well before the last ball is fired.
    ExpectAt(When("initiated"), {0.7917}, "initiated");
    // Each shot comes 0.025 s ahead of its group's delay: 0.7917 - 0.025 = 0.7667.
    ExpectAt(When("Game_Booster_ArsenalCannonPerShot_SfxAudioData"), {0.7667, 1.5583, 2.35}, "shots");
    ExpectAt(When("advanced ArsenalCannonFireBooster"), {0.7667, 1.5583, 2.35}, "shot haptics");
    ExpectAt(When("shake 0.5"), {0.7667, 1.5583, 2.35}, "shot shakes");
    // Each ball lands 0.9 s after its shot: 0.7667 + 0.9 = 1.6667.
    ExpectAt(When("Game_Booster_ArsenalCannonExplosion_SfxAudioData"), {1.6667, 2.4583, 3.25}, "landings");
    // The end follows the last landing by 0.125 s: 3.25 + 0.125 = 3.375.
    ExpectAt(When("completed"), {3.375}, "completed");
    EXPECT_FALSE(overlay->Visible()) << "the overlay hides itself at its end";
    // Balls and explosions are gone once their smoke is over.
    Run(2.0);
    EXPECT_TRUE(Effects<GameplayBoosterArsenalCannonBallTrailVFXUI>().empty());
    EXPECT_TRUE(Effects<GameplayBoosterArsenalCannonBallExplosionVFXUI>().empty());
}

TEST_F(BoosterOverlayTest, ArsenalWithOneBallFliesTheWholePath) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Arsenal);
    const BoardTileData& t = Tile(2, 2);
    // The delay follows the same rule with a single ball: 0.125 + 2.0 / 1 = 2.125. The landing
    // then comes 2.375 s after the delay, against 0.875 s with three balls, because one ball has
    // the whole flight time to itself.
    Play(Blast(BoosterType::Arsenal, {Set({{2, 2}})}, {Group(t, {&t}, 2.125f)}));
    Run(5.0);
    ExpectAt(When("Game_Booster_ArsenalCannonExplosion_SfxAudioData"), {4.5}, "landing");
    ExpectAt(When("completed"), {4.625}, "completed");
}

// ---- Bomb

TEST_F(BoosterOverlayTest, BombExplodesAt1_7AndHidesWhenItsBlastClipEnds) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::Bomb);
    // The group's delay is 0: the bomb's moments below come from the overlay's own timeline.
    Play(Blast(BoosterType::Bomb, {SetWithOrigin({{2, 2}, {3, 3}, {4, 4}}, {3, 3})},
               {Group(Tile(3, 3), {&Tile(2, 2), &Tile(3, 3), &Tile(4, 4)}, 0)}));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayBombUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    engine::Transform* bomb = overlay->GetParts().transformBooster;
    Run(1.5 + kLate);
    // Landed on the blast area's centre.
    EXPECT_NEAR(bomb->position().x, Tile(3, 3).Position.x, 0.05);
    EXPECT_NEAR(bomb->position().y, Tile(3, 3).Position.y, 0.05);
    // Brings the play to 1.81 s, just past the explosion at 1.7 and still inside the 0.6 s blast
    // clip.
    Run(0.3);
    ExpectAt(When("Game_Booster_Bomb_SfxAudioData"), {0}, "throw sound");
    ExpectAt(When("completed"), {1.7}, "completed");
    ExpectAt(When("advanced BombExplosionBooster"), {1.7}, "explosion haptic");
    ExpectAt(When("shake 1.0"), {1.7}, "explosion shake");
    EXPECT_TRUE(overlay->Visible()) << "the blast clip still runs after Completed";
    Run(0.6);
    EXPECT_FALSE(overlay->Visible()) << "hidden once the blast clip has ended (1.7 + 0.6 s)";
    // The bomb is back at zero size and at its starting height, ready for the next play.
    EXPECT_EQ(bomb->localScale().x, 0);
    EXPECT_NEAR(bomb->position().y, BoosterOverlayTemplates::kBombStart.y, 1e-4);
}

// ---- Buffalo rush

TEST_F(BoosterOverlayTest, BuffaloHerdSetsOffAtItsDelayAndCrossesTheRowOnTime) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::BuffaloRush);
    std::vector<std::pair<int, int>> row;
    std::vector<const BoardTileData*> tiles;
    for (int c = 0; c < 7; ++c) {
        row.push_back({c, 4});
        tiles.push_back(&Tile(c, 4));
    }
    // A group of another blast type gets no herd but counts in the stacking.
    Play(Blast(BoosterType::BuffaloRush, {Set(row)},
               {Group(Tile(0, 4), tiles, 0.1f), Group(Tile(6, 6), {&Tile(6, 6)}, 0.4f, BlastType::Bomb)}));
    auto* overlay = dynamic_cast<GameplayBoosterOverlayBuffaloRushUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    // This is also the moment of "initiated" below: with the herd's delay of 0.1 it reaches the
    // first tile at 0.1 + 1.025 = 1.125 s.
    EXPECT_FLOAT_EQ(overlay->MoveXStartBoardPositionDuration(), 1.025f);
    ASSERT_EQ(overlay->Herds().size(), 1u);
    GameplayBoosterBuffaloRushVFXUI* herd = overlay->Herds().front();
    // The index is 2 although there is one herd, because both groups are counted.
    EXPECT_EQ(herd->Data()->Index, 2);
    // The herd waits 8 units to the left of the row until its delay is over.
    EXPECT_FLOAT_EQ(herd->transform().position().x, Tile(0, 4).Position.x - 8.0f);
    for (std::size_t i = 0; i < herd->GetParts().rendererBuffaloList.size(); ++i)
        EXPECT_EQ(herd->GetParts().rendererBuffaloList[i]->sortingOrder(), 2200 + static_cast<int>(i % 2))
            << i;
    const auto& buffaloes = herd->GetParts().skeletonAnimationBuffaloList;
    // Starts at the second buffalo, as each is measured against the one before it. The gap is held
    // to a range from 1.25 to 2 and not to one value; it is positive, so no two stand in the same
    // place.
    for (std::size_t i = 1; i < buffaloes.size(); ++i) {
        const float gap = buffaloes[i]->transform().position().x - buffaloes[i - 1]->transform().position().x;
        EXPECT_GE(gap, 1.25f - 1e-4f) << i;
        EXPECT_LE(gap, 2.0f + 1e-4f) << i;
    }

    Run(1.125);
    EXPECT_NEAR(herd->transform().position().x, Tile(0, 4).Position.x, 0.1) << "at the row's first tile";
    // At 2.0 s: the run along the row takes 0.875 s from the first tile.
    Run(0.875);
    EXPECT_NEAR(herd->transform().position().x, Tile(6, 4).Position.x, 0.1) << "at the row's last tile";
    // At 2.6 s, past the end at 2.5, the herd stands 2.5 units beyond the last tile: 3.0 + 2.5 =
    // 5.5.
    Run(0.6);
    EXPECT_NEAR(herd->transform().position().x, Tile(6, 4).Position.x + 2.5f, 1e-3) << "out past the row";
    ExpectAt(When("Game_Booster_Buffalo_SfxAudioData"), {0.1}, "sound");
    ExpectAt(When("advanced BuffaloRushBooster"), {0.1}, "haptic");
    ExpectAt(When("initiated"), {1.025}, "initiated");
    ExpectAt(When("completed"), {2.5}, "completed");
    EXPECT_FALSE(overlay->Visible());
    // The herd runs out its own timer after the overlay has hidden, then goes.
    Run(1.0);
    EXPECT_TRUE(Effects<GameplayBoosterBuffaloRushVFXUI>().empty());
}

TEST_F(BoosterOverlayTest, BuffaloInitiatedComesAheadOfTheLatestHerd) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::BuffaloRush);
    std::vector<MatchGroupData> groups;
    const float delays[] = {0.05f, 0.2f, 0.3f};
    for (int r = 0; r < 3; ++r)
        groups.push_back(Group(Tile(0, r), {&Tile(0, r), &Tile(6, r)}, delays[r]));
    Play(Blast(BoosterType::BuffaloRush, {Set({{0, 0}, {6, 0}})}, groups));
    Run(2.7);
    // Both buffalo tests fit 1.125 s less the latest herd's delay: 1.125 - 0.3 = 0.825 here, and
    // 1.125 - 0.1 = 1.025 in the test above.
    ExpectAt(When("initiated"), {0.825}, "initiated");
    // Three herds share one sound, which waits for the latest of them at 0.3 s.
    ExpectAt(When("Game_Booster_Buffalo_SfxAudioData"), {0.3}, "sound");
    ExpectAt(When("completed"), {2.5}, "completed");
}

// ---- Colour haze

TEST_F(BoosterOverlayTest, ColorHazeSplashesEveryRecolouredTileWhenTheBucketLands) {
    MakeBoard(7, 7);
    MakeHost(BoosterType::ColorHaze);
    auto affect = std::make_shared<GameplayBoosterColorChangeAffectData>(
        GameplayBoosterAffectedDataList{Set({{1, 1}, {2, 5}}), Set({{6, 0}})}, BoardTileColorType::Green,
        BoosterType::ColorHaze);
    Play(affect);
    auto* overlay = dynamic_cast<GameplayBoosterOverlayColorHazeUI*>(view->BoosterOverlayUI());
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->Splashes().size(), 4u) << "the landing splash and one per recoloured tile";
    // The first splash belongs to the landing and throws more paint than those of the tiles; the
    // tiles' splashes follow in the order of the sets, so index 1 is tile (1, 1).
    const auto& landing = overlay->Splashes().front()->GetParts().vfxSplash->emission.bursts.front();
    EXPECT_EQ(landing.minCount, 6);
    EXPECT_EQ(landing.maxCount, 12);
    const auto& tileBurst = overlay->Splashes()[1]->GetParts().vfxSplash->emission.bursts.front();
    EXPECT_EQ(tileBurst.minCount, 2);
    EXPECT_EQ(tileBurst.maxCount, 4);
    EXPECT_NEAR(overlay->Splashes()[1]->transform().position().x, Tile(1, 1).Position.x, 1e-5);
    // The target colour tints the paint.
    const engine::Rgba paint = overlay->Splashes()[1]->GetParts().vfxSplash->main.startColor;
    EXPECT_NEAR(paint.g, 250 / 255.0f, 1e-3);
    EXPECT_NEAR(paint.r, 0, 1e-3);
    GameplayBoosterColorHazeBucketVFXUI* bucket = overlay->Bucket();
    ASSERT_NE(bucket, nullptr);
    EXPECT_NEAR(bucket->transform().position().x, 3.6f, 1e-5) << "thrown from the booster button";

    // The landing at 1.4625 s falls between this check at 1.4 s and the next at 1.6 s.
    Run(1.4);
    EXPECT_FALSE(bucket->GetParts().goColorHazeBucketDown->activeSelf()) << "upright while it flies";
    Run(0.2);
    EXPECT_TRUE(bucket->GetParts().goColorHazeBucketDown->activeSelf()) << "tipped over once landed";
    Run(1.0);
    ExpectAt(When("Game_Booster_ColorHaze_SfxAudioData"), {0}, "sound");
    ExpectAt(When("advanced ColorHazeSplashBooster"), {1.4625}, "landing");
    // All four splashes fill at the same moment, 0.375 s after the landing, and each gives its own
    // haptic.
    ExpectAt(When("haptic LightImpact"), {1.8375, 1.8375, 1.8375, 1.8375}, "each splash is full");
    ExpectAt(When("completed"), {2.25}, "completed");
    // Colour haze skips the first event altogether, so the board resolves at the end.
    EXPECT_EQ(When("initiated").size(), 0u);
    EXPECT_FALSE(overlay->Visible());
    ASSERT_EQ(resolutions.size(), 1u);
    EXPECT_EQ(resolutions.front(), BoosterEffectType::ColorChange);
    // Brings the play to 2.8 s; the splashes were due to go at 1.4625 + 1 = 2.4625 s.
    Run(0.2);
    EXPECT_TRUE(Effects<GameplayBoosterColorHazeSplashVFXUI>().empty()) << "splashes go 1 s after landing";
    EXPECT_TRUE(Effects<GameplayBoosterColorHazeBucketVFXUI>().empty()) << "the bucket goes at 2.5 s";
}

// ---- Effects the overlay cannot draw

struct MalformedCase {
    const char* name;
    BoosterType type;
    // Which effect record the rules hand over.
    enum Kind { None, NoBoosterGroup, EmptyRow, NoOrigin, Blast } kind;
};

class MalformedAffectDataTest : public BoosterOverlayTest,
                                public ::testing::WithParamInterface<MalformedCase> {};

// Skipped at once, with the moments the overlay would have raised, in order: the board resolves once.
TEST_P(MalformedAffectDataTest, SkipsTheAnimationAndResolvesTheBoardOnceAtOnce) {
    const MalformedCase& c = GetParam();
    MakeBoard(7, 7);
    MakeHost(c.type);
    std::shared_ptr<GameplayBoosterAffectData> affect;
    switch (c.kind) {
        case MalformedCase::None:
            break;
        case MalformedCase::NoBoosterGroup:
            affect =
                Blast(c.type, {Set({{1, 1}})}, {Group(Tile(1, 1), {&Tile(1, 1)}, 0.5f, BlastType::Bomb)});
            break;
        case MalformedCase::EmptyRow:
            affect = Blast(c.type, {Set({})}, {Group(Tile(1, 1), {&Tile(1, 1)}, 0.1f)});
            break;
        case MalformedCase::NoOrigin:
            affect = Blast(c.type, {Set({{1, 1}, {2, 2}})}, {Group(Tile(1, 1), {&Tile(1, 1)}, 0)});
            break;
        case MalformedCase::Blast:
            affect = Blast(c.type, {Set({{1, 1}})}, {Group(Tile(1, 1), {&Tile(1, 1)}, 0)});
            break;
    }
    board->UpdateBoosterAffectData(affect);
    start = Now();
    // The cast of a null record is null as well, so the None cases send an event that carries no
    // effect.
    bus.Raise(
        BoosterBlastGameplayActionEvent{std::dynamic_pointer_cast<GameplayBoosterBlastAffectData>(affect)});
    Run(3 * kFrame);
    const bool initiates = GameplayBoosterOverlayView::RaisesInitiated(c.type);
    // Sounds, haptics and shakes go into the same list, so this count also says that none of them
    // was played.
    ASSERT_EQ(moments.size(), initiates ? 2u : 1u) << c.name;
    if (initiates) {
        // The order matters: a listener that resolves on the first event has to hear it before the
        // play is over.
        EXPECT_EQ(moments.front().what, "initiated") << c.name;
    }
    EXPECT_EQ(moments.back().what, "completed") << c.name;
    EXPECT_LE(moments.back().at, kLate) << c.name;
    EXPECT_EQ(resolutions.size(), 1u) << c.name;
    // Not even a hidden effect object may be left behind by a play that was skipped.
    EXPECT_TRUE(view->BoosterVFXContainer()->children().empty()) << c.name << ": nothing was made";
    // Long enough for a full animation to have ended, so one that started after all would add its
    // own resolve here.
    Run(5);
    EXPECT_EQ(resolutions.size(), 1u) << c.name << ": nothing more comes later";
}

INSTANTIATE_TEST_SUITE_P(
    Records, MalformedAffectDataTest,
    ::testing::Values(MalformedCase{"ArsenalWithoutEffect", BoosterType::Arsenal, MalformedCase::None},
                      MalformedCase{"ArsenalWithoutBoosterGroup", BoosterType::Arsenal,
                                    MalformedCase::NoBoosterGroup},
                      MalformedCase{"BuffaloWithEmptyRow", BoosterType::BuffaloRush, MalformedCase::EmptyRow},
                      MalformedCase{"BuffaloWithoutEffect", BoosterType::BuffaloRush, MalformedCase::None},
                      MalformedCase{"BombWithoutOrigin", BoosterType::Bomb, MalformedCase::NoOrigin},
                      MalformedCase{"ColorHazeGivenABlast", BoosterType::ColorHaze, MalformedCase::Blast}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
