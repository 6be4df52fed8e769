// The special-tile blasts on a stepped clock over their real tweens: an arrow's beam and its turn, a
// bomb's feedback, a thunder's discharge and bolts along its timeline, the bolt's line, the effects'
// end, and a show that falls while the scene-change curtain is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZMono.h"
#include "framework/data/ZJson.h"
#include "presentation/board/effects/special/BoardSpecialTileArrowBlastVFXUI.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastTemplates.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastVFXPlayer.h"
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastScrewVFXUI.h"
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastVFXUI.h"
#include "presentation/board/effects/special/BoardTileBombBlastVFXUI.h"
#include "services/assets/MainKey.h"

namespace {

using namespace presentation;
using Bolt = BoardSpecialTileThunderBlastScrewVFXUI;
using engine::Vec3;

// Length of one stepped frame in seconds. Times are read only between frames, so the timing checks
// allow one frame of error, plus 1e-9 for rounding in the doubles.
constexpr double kFrame = 0.005;

// Measures the whole difference vector, so z counts towards the distance even though the failure
// message prints only x and y.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_LT((a - b).Length(), 1e-4f) << a.x << ", " << a.y << " against " << b.x << ", " << b.y;
}

// The name table has one entry ahead of the one for value 0, so a preset's name sits at its value
// plus one. Without the shift each log line would carry its neighbour's name.
std::string HapticName(app::HapticPreset p) {
    return std::string(framework::ZEnumTable<app::HapticPreset>::entries[static_cast<int>(p) + 1].name);
}

// The class of the config object, not a flag, makes a tile a bomb or a thunder. Every type other
// than those two, arrows included, gets the default class. Each call makes its own config object,
// so setting the colour here can't change a tile made earlier.
BoardTileData Tile(BoardTileType type, BoardTileColorType color, engine::Vec2 position) {
    std::shared_ptr<BoardTileScriptableConfigData> kind;
    switch (type) {
        case BoardTileType::Bomb:
            kind = std::make_shared<BombBoardTileScriptableConfigData>();
            break;
        case BoardTileType::Thunder:
            kind = std::make_shared<ThunderBoardTileScriptableConfigData>();
            break;
        default:
            kind = std::make_shared<DefaultBoardTileScriptableConfigData>();
    }
    kind->TileColorType = color;
    return BoardTileData("t", kind, {0, 0}, position, {1, 1, 1}, BoardTileState::Idle);
}

// The player is real, but its services write to a log instead of playing anything. Tests move time
// on with Step or Run and then compare what was logged, and when, with the state of the effects.
class SpecialTileBlast : public ::testing::Test {
protected:
    void SetUp() override {
        // The world and the tweens are reached through static calls and outlive a single test, so
        // leftovers go first. The ZMono object is created after the reset because it has to belong
        // to the fresh world.
        engine::Application::ResetWorld();
        engine::Tweens::KillAll();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        // Every sprite name resolves to null, so the tests need no image assets; what they check
        // is positions, layers and timing.
        BoardSpecialTileBlastTemplates::SetSpriteLookup([](const std::string&) { return nullptr; });
        BoardSpecialTileBlastTemplates::Register();
        // A fixed seed makes the random draws, such as the bolts' scroll speeds, the same on every
        // run.
        random.Seed(11);
        auto services = std::make_shared<BoardSpecialTileBlastServices>();
        // The name is recorded before the lookup, so a request for an unregistered template still
        // shows in the list. In that case the result is null.
        services->Instantiate = [this](const std::string& name) -> engine::GameObject* {
            instantiated.push_back(name);
            auto found = engine::ObjectTemplates::Find(app::MainKey::Game, name);
            return found ? found->Instantiate() : nullptr;
        };
        services->PlaySfx = [this](const std::string& name) { Log("sfx " + name); };
        services->PlayHaptic = [this](app::HapticPreset p) { Log("haptic " + HapticName(p)); };
        services->PlayAdvancedHaptic = [this](app::HapticPreset p) { Log("advanced " + HapticName(p)); };
        services->CameraShake = [this](float i) { Log("shake " + std::to_string(i)); };
        services->Random = &random;
        parent = &engine::GameObject::Create("Effects")->transform();
        // A scale other than 1 keeps world and board units apart: world x = 1.5 is 1.5 / 0.8 =
        // 1.875 in the parent's space. Code that mixed the two would miss the edge checks.
        parent->SetLocalScale({0.8f, 0.8f, 1});
        racer = &engine::GameObject::Create("Racer")->transform();
        player = std::make_unique<BoardSpecialTileBlastVFXPlayer>(
            parent, [this] { return racer; }, services);
    }
    // The busy query is cleared first because a test may have set one that refers to its own local
    // variable, which no longer exists by now. The player goes before the world that holds the
    // transforms it was given.
    void TearDown() override {
        framework::ZMono::SetBusyQuery({});
        player.reset();
        BoardSpecialTileBlastTemplates::SetSpriteLookup({});
        engine::Tweens::KillAll();
        engine::Application::ResetWorld();
    }

    // The counter goes up before the engine runs, so anything logged during a frame carries the
    // time at that frame's end. The first frame's events are stamped 0.005, not 0.
    void Step() {
        ++frames;
        engine::Application::Step(1, kFrame);
    }
    // The small slack stops rounding from adding a frame when Now() lands a hair below the end.
    // Run(0.1) from time 0 is 20 steps. A span that is not a whole number of frames is rounded up
    // to the next one.
    void Run(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end - 1e-9)
            Step();
    }
    // Multiplying the count, rather than adding up frame lengths, keeps rounding errors from
    // piling up. Two readings in the same frame are therefore exactly equal.
    double Now() const { return frames * kFrame; }
    // log and logAt grow together, so index i in one belongs to index i in the other. Adding to
    // only one of them would break FirstAt.
    void Log(std::string line) {
        log.push_back(std::move(line));
        logAt.push_back(Now());
    }
    // Gives the time of the earliest matching line, or -1 if there is none. Now() is never
    // negative, so -1 can't be mistaken for a real time.
    double FirstAt(const std::string& line) const {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i] == line)
                return logAt[i];
        return -1;
    }

    engine::RandomSource random;
    // Both transforms belong to objects in the engine's world, so the fixture never deletes them.
    engine::Transform* parent = nullptr;
    engine::Transform* racer = nullptr;
    std::unique_ptr<BoardSpecialTileBlastVFXPlayer> player;
    std::vector<std::string> instantiated;
    std::vector<std::string> log;
    std::vector<double> logAt;
    int frames = 0;
};

// Plays the same blue arrow both ways at one spot and compares the two effects piece by piece,
// first in mid-beam and then at full stretch. Both use the same template name, so the turn has to
// come from the effect and not from a second asset.
TEST_F(SpecialTileBlast, AVerticalArrowIsTheHorizontalBeamTurnedAQuarter) {
    // As far right of the board's centre as above it, so both beams have as far to go to the edge.
    const Vec3 at{1.5f, 1.5f, 0};
    auto* horizontal = player->PlayArrowSpecialTileBlastVFX(at, BoardTileArrowType::Horizontal,
                                                            BoardTileColorType::Blue, 0.1f);
    auto* vertical = player->PlayArrowSpecialTileBlastVFX(at, BoardTileArrowType::Vertical,
                                                          BoardTileColorType::Blue, 0.1f);
    ASSERT_TRUE(horizontal && vertical);
    EXPECT_EQ(instantiated, (std::vector<std::string>{"BoardSpecialTileArrowBlastVFXUI_Blue",
                                                      "BoardSpecialTileArrowBlastVFXUI_Blue"}));
    // Made inactive under the effects' parent, at the tile, with no delay of their own.
    EXPECT_FALSE(horizontal->gameObject().activeSelf());
    EXPECT_EQ(horizontal->transform().parent(), parent);
    ExpectNear(horizontal->transform().position(), at);
    EXPECT_FLOAT_EQ(horizontal->Data()->Delay, 0);

    // The one second limit turns an effect that never shows into a failed check instead of an
    // endless loop.
    while (!horizontal->Visible() && Now() < 1)
        Step();
    EXPECT_NEAR(Now(), 0.1, kFrame + 1e-9) << "shown once the delay has passed";
    ASSERT_TRUE(vertical->Visible());
    EXPECT_EQ(log,
              (std::vector<std::string>{"advanced ArrowSpecialTiles", "sfx Game_SpecialTile_UsingArrow",
                                        "advanced ArrowSpecialTiles", "sfx Game_SpecialTile_UsingArrow"}));
    EXPECT_NEAR(horizontal->transform().eulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(vertical->transform().eulerAngles().z, 90, 1e-3);
    EXPECT_EQ(horizontal->SoftGlowRenderer()->sortingLayerName(), "BoardTile-Back");
    EXPECT_EQ(horizontal->RightSide().stretch->sortingLayerName(), "BoardTile");
    EXPECT_EQ(horizontal->LeftSide().longSpark->sortingLayerName(), "BoardTile");

    // Mid-beam, each piece of the vertical beam is where the horizontal one's is, turned about the tile.
    Run(0.15);
    // Pointers to members let the same checks run over the spark and the beam on either side, with
    // no copy of the block for each piece.
    for (auto piece : {&BoardSpecialTileArrowBlastVFXUI::Side::longSpark,
                       &BoardSpecialTileArrowBlastVFXUI::Side::stretch}) {
        for (bool right : {true, false}) {
            const auto& h = right ? horizontal->RightSide() : horizontal->LeftSide();
            const auto& v = right ? vertical->RightSide() : vertical->LeftSide();
            // Taking the tile's position away leaves offsets from the centre of the turn. A
            // quarter turn anticlockwise sends (x, y) to (-y, x), so a right-hand piece at (2, 0)
            // must have its twin at (0, 2), and a left-hand one at (-2, 0) its twin at (0, -2).
            const Vec3 hp = (h.*piece)->transform().position() - at;
            const Vec3 vp = (v.*piece)->transform().position() - at;
            EXPECT_GT(std::fabs(hp.x), 1.0f) << "the beam has reached out by now";
            EXPECT_NEAR(hp.y, 0, 1e-4);
            EXPECT_NEAR(vp.x, -hp.y, 1e-4);
            EXPECT_NEAR(vp.y, hp.x, 1e-4);
        }
    }
    // Stretched out, the beams end at the board's edges (the parent's centre is the board's), not beyond.
    Run(0.25);
    // 6.185 + 0.225 = 6.41, in the parent's units. With the parent's scale of 0.8 that is 5.128 in
    // the world.
    const float edge = 12.37f / 2 + 0.45f / 2;
    auto inBoard = [this](const engine::SpriteRenderer* r) {
        return parent->InverseTransformPoint(r->transform().position());
    };
    // The beam's position is its middle, so the tip is twice the middle less the root, where the
    // root is the position of the beam's parent. With the root at 1.875 and the middle at 4.1425,
    // the tip is 8.285 - 1.875 = 6.41.
    auto tip = [&](const BoardSpecialTileArrowBlastVFXUI::Side& side) {
        const auto* beam = side.stretch;
        return inBoard(beam) * 2 - parent->InverseTransformPoint(beam->transform().parent()->position());
    };
    EXPECT_NEAR(tip(horizontal->RightSide()).x, edge, 1e-3);
    EXPECT_NEAR(tip(horizontal->LeftSide()).x, -edge, 1e-3);
    // Once turned, the right side points up and the left side down, so the vertical beam's tips
    // are read on y.
    EXPECT_NEAR(tip(vertical->RightSide()).y, edge, 1e-3);
    EXPECT_NEAR(tip(vertical->LeftSide()).y, -edge, 1e-3);
    EXPECT_LT(inBoard(horizontal->RightSide().longSpark).x, edge)
        << "the leading spark stays inside the frame";
}

// Three effects share a delay of 0.2: a bomb, a default tile sent through the bomb call, and an
// arrow. They check the data handed over, the order of the bomb's feedback, and how long an effect
// lives.
TEST_F(SpecialTileBlast, ABombShakesTheCameraWithItsHapticsAndEveryEffectIsGoneASecondAfterItShows) {
    BoardTileData bomb = Tile(BoardTileType::Bomb, BoardTileColorType::Orange, {0.5f, 1.0f});
    BoardTileData plain = Tile(BoardTileType::Default, BoardTileColorType::Orange, {2.0f, 1.0f});
    auto* effect = player->PlayBombSpecialTileBlastVFX(bomb, 0.2f);
    auto* notBomb = player->PlayBombSpecialTileBlastVFX(plain, 0.2f);
    auto* arrow = player->PlayArrowSpecialTileBlastVFX({0, 0, 0}, BoardTileArrowType::Horizontal,
                                                       BoardTileColorType::Red, 0.2f);
    ASSERT_TRUE(effect && notBomb && arrow);
    EXPECT_EQ(instantiated.front(), "BoardTileBombBlastVFXUI_Orange");
    EXPECT_EQ(effect->Data()->ConfigData, bomb.ConfigData);
    EXPECT_EQ(notBomb->Data()->ConfigData, nullptr) << "a tile of another kind gives no bomb kind";
    EXPECT_EQ(effect->Data()->TargetTransform, racer);
    ExpectNear(effect->transform().position(), {0.5f, 1.0f, 0});

    // The effects destroy themselves during the run, which would leave the raw pointers dangling.
    // A Ref turns false once its object is gone, so it can still be asked afterwards.
    engine::Ref<BoardTileBombBlastVFXUI> bombRef(effect);
    engine::Ref<BoardSpecialTileArrowBlastVFXUI> arrowRef(arrow);
    while (!effect->Visible() && Now() < 1)
        Step();
    const double shownAt = Now();
    EXPECT_NEAR(shownAt, 0.2, kFrame + 1e-9);
    const std::vector<std::string> bombFeedback{"haptic HeavyImpact", "shake 1.000000",
                                                "advanced BombSpecialTiles",
                                                "sfx Game_SpecialTile_UsingBomb"};
    // Only the first four lines are compared, because the other two effects become due at the same
    // time and add their own lines. The bomb was played first, so its lines lead.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4), bombFeedback);
    EXPECT_EQ(effect->GetParts().backSquareGlow->sortingLayerName(), "BoardTile-Back");
    EXPECT_EQ(effect->GetParts().star->sortingLayerName(), "BoardTile");

    // The two runs bracket the end: the effects are still there 0.985 s after showing and gone at
    // 1.005 s. Stopping short of the full second leaves room for the one-frame error.
    Run(0.985);
    EXPECT_TRUE(bombRef && arrowRef) << "still there just before their second is up";
    Run(0.02);
    EXPECT_FALSE(bombRef) << "the bomb destroyed itself";
    EXPECT_FALSE(arrowRef) << "the arrow destroyed itself";
}

// Follows one discharge with three bolts through its stages in a single loop, noting the time of
// each: shown, lit and gone. The state of the bolts is checked at the moment each stage is first
// seen.
TEST_F(SpecialTileBlast, AThunderLightsItsBoltsWhenTheSparksArriveAndEndsWithThem) {
    // A thunder tile blasting at t = 1.3 s; its effect starts 0.8 s earlier.
    BoardTileData thunder = Tile(BoardTileType::Thunder, BoardTileColorType::Purple, {0, 0});
    const std::vector<engine::Vec2> struck{{1.795f, 0}, {-1.795f, 3.59f}, {0, -1.795f}};
    BlastTileThunderVFXData data(struck);
    auto* effect = player->PlayThunderSpecialTileBlastVFX(thunder, data, 1.3f - 0.8f);
    ASSERT_NE(effect, nullptr);
    const auto bolts = player->LastBolts();
    ASSERT_EQ(bolts.size(), struck.size()) << "one bolt per struck tile";
    EXPECT_EQ(instantiated, (std::vector<std::string>{"BoardSpecialTileThunderBlastVFXUI",
                                                      "BoardSpecialTileThunderBlastScrewVFXUI_Purple",
                                                      "BoardSpecialTileThunderBlastScrewVFXUI_Purple",
                                                      "BoardSpecialTileThunderBlastScrewVFXUI_Purple"}));
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        EXPECT_EQ(bolts[i]->Data()->StartPosition, (Vec3{0, 0, 0}));
        EXPECT_EQ(bolts[i]->Data()->EndPosition, (Vec3{struck[i].x, struck[i].y, 0}))
            << "in the list's order";
        ExpectNear(bolts[i]->transform().position(), {0, 0, 0});
    }

    std::vector<engine::Ref<Bolt>> refs(bolts.begin(), bolts.end());
    engine::Ref<BoardSpecialTileThunderBlastVFXUI> effectRef(effect);
    // -1 means the stage has not been seen yet. Each is set once, and a stage that never comes
    // stays at -1 and fails the time checks after the loop.
    double shown = -1, lit = -1, gone = -1;
    while (Now() < 2.0 && gone < 0) {
        Step();
        // The test on shown comes first for a reason: once the effect has been seen, the raw
        // pointer is not read again, and it dangles after the effect destroys itself.
        if (shown < 0 && effect->Visible()) {
            shown = Now();
            for (auto& bolt : refs) {
                EXPECT_TRUE(bolt->Visible()) << "every bolt shows with the thunder";
                EXPECT_FALSE(bolt->GetParts().line->enabled()) << "the bolt is dark until its spark lands";
                // The fallback of -1 tells a property that was never set from one set to 0. A dark
                // bolt must have the speed written, as 0.
                EXPECT_EQ(bolt->PropertyBlock().GetInt(Bolt::ScrollSpeedProperty, -1), 0);
            }
        }
        // The Ref is tested before it is followed, since the bolts are destroyed later in this
        // same loop.
        if (lit < 0 && shown >= 0 && refs[0] && refs[0]->GetParts().line->enabled()) {
            lit = Now();
            for (auto& bolt : refs) {
                EXPECT_TRUE(bolt->GetParts().line->enabled()) << "all bolts light together";
                EXPECT_TRUE(bolt->GetParts().hit->activeSelf());
                const int speed = bolt->PropertyBlock().GetInt(Bolt::ScrollSpeedProperty, -1);
                EXPECT_GE(speed, 10);
                EXPECT_LE(speed, 14);
            }
            EXPECT_NEAR(refs[1]->GetParts().trail->transform().position().y, 3.59f, 1e-4)
                << "the spark has landed on its tile";
        }
        // The end counts only when the discharge and every bolt are gone, so one bolt left behind
        // keeps gone at -1.
        if (gone < 0 && !effectRef && std::none_of(refs.begin(), refs.end(), [](auto& r) { return bool(r); }))
            gone = Now();
    }
    // Shown at t - 0.8, lit at t - 0.45 with the thunder's haptic, gone at t + 0.2.
    EXPECT_NEAR(shown, 0.5, kFrame + 1e-9);
    EXPECT_NEAR(lit, 0.85, kFrame + 1e-9);
    EXPECT_NEAR(gone, 1.5, kFrame + 1e-9);
    EXPECT_EQ(std::count(log.begin(), log.end(), "sfx Game_SpecialTile_UsingThunder"), 1);
    // Exact equality holds here because both times come from the same frame count. The haptic
    // below is allowed to be one frame away from the lighting.
    EXPECT_EQ(FirstAt("sfx Game_SpecialTile_UsingThunder"), shown);
    EXPECT_NEAR(FirstAt("advanced ThunderSpecialTiles"), lit, kFrame + 1e-9);
}

// Splits each point's offset from the start into a part along the bolt and a part across it, then
// checks them separately. The cases are a bolt of no length, a level one, a slanted one and an
// upright one.
TEST_F(SpecialTileBlast, TheBoltRunsThirtyThreePointsOneStepShortOfItsTile) {
    struct Case {
        Vec3 start, end;
    };
    for (const Case& c : {Case{{1, 2, 0}, {1, 2, 0}}, Case{{0, 0, 0}, {3.59f, 0, 0}},
                          Case{{-1, 1, 0}, {2.59f, -2.59f, 0}}, Case{{0.5f, 0.5f, 0}, {0.5f, -5.0f, 0}}}) {
        const float roughness = 0.11f;
        const auto points = Bolt::BoltPoints(c.start, c.end, roughness);
        ASSERT_EQ(points.size(), 33u);
        const Vec3 v = c.end - c.start;
        const float length = v.Length();
        for (int i = 0; i < 33; ++i) {
            const Vec3 p = points[static_cast<std::size_t>(i)];
            // A zero length has no direction, and the divisions below would give NaN, so this case
            // is settled first.
            if (length == 0) {
                EXPECT_EQ(p, c.start) << "a bolt of no length stays on its start";
                continue;
            }
            const Vec3 d = p - c.start;
            // Along the line: i / 33 of the way, so the last point is one step short of the end.
            EXPECT_NEAR(Vec3::Dot(d, v) / length, length * static_cast<float>(i) / 33.0f, 1e-4) << i;
            // Across it: the noise's push.
            const float h = 0.4f * engine::Noise::Perlin(roughness * static_cast<float>(i),
                                                         roughness * static_cast<float>(i));
            // Removing the part along the bolt leaves the sideways push. Only its size is
            // compared, not the side it falls on.
            const Vec3 across = d - v * (Vec3::Dot(d, v) / (length * length));
            EXPECT_NEAR(across.Length(), h, 1e-4) << i;
        }
        if (length > 0) {
            // The wide tolerance covers the last point's sideways push of up to 0.4, which can
            // only add to the one step left along the line.
            EXPECT_NEAR((points.back() - c.end).Length(), length / 33.0f, 0.4f + 1e-4);
        }
    }
}

TEST_F(SpecialTileBlast, EveryScrollSpeedFromTenToFourteenComesOut) {
    BoardTileData thunder = Tile(BoardTileType::Thunder, BoardTileColorType::Green, {0, 0});
    std::vector<engine::Vec2> struck;
    // Sixty targets on a grid from (-3, -4) up to row 4 give enough draws for all five speeds to
    // turn up. Number 31 lands on (0, 0), the thunder's own tile, so a bolt of no length is among
    // them.
    for (int i = 0; i < 60; ++i)
        struck.push_back({static_cast<float>(i % 7) - 3, static_cast<float>(i / 7) - 4});
    player->PlayThunderSpecialTileBlastVFX(thunder, BlastTileThunderVFXData(struck), 0);
    const auto bolts = player->LastBolts();
    // Bolts light 0.35 s after they show, so at 0.4 s they have their speeds and have not yet been
    // destroyed.
    Run(0.4);
    std::set<int> speeds;
    for (const auto& bolt : bolts)
        speeds.insert(bolt->PropertyBlock().GetInt(Bolt::ScrollSpeedProperty, -1));
    // Comparing whole sets also rules out strays: a bolt still dark would add 0, and one whose
    // speed was never set would add -1.
    EXPECT_EQ(speeds, (std::set<int>{10, 11, 12, 13, 14}));
}

// The curtain is up only while the effects are requested and comes down before any frame runs. The
// show is therefore refused at the time of the request, not when its delay ends, and lowering the
// curtain does not bring it back.
TEST_F(SpecialTileBlast, AShowDuringTheCurtainIsDroppedAndTheEffectStaysDark) {
    bool curtain = true;
    framework::ZMono::SetBusyQuery([&curtain] { return curtain; });
    auto* arrow = player->PlayArrowSpecialTileBlastVFX({0, 0, 0}, BoardTileArrowType::Vertical,
                                                       BoardTileColorType::Yellow, 0.1f);
    BoardTileData thunder = Tile(BoardTileType::Thunder, BoardTileColorType::Red, {0, 0});
    auto* discharge =
        player->PlayThunderSpecialTileBlastVFX(thunder, BlastTileThunderVFXData({{1, 1}}), 0.1f);
    ASSERT_TRUE(arrow && discharge);
    engine::Ref<BoardSpecialTileArrowBlastVFXUI> arrowRef(arrow);
    curtain = false;
    Run(2.0);
    // The reads through the raw arrow pointer below depend on this, so it stops the test if the
    // arrow is gone.
    ASSERT_TRUE(arrowRef) << "never shown, so never destroyed by its own timer";
    EXPECT_FALSE(arrow->Visible());
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    EXPECT_FALSE(player->LastBolts().front()->Visible());
    EXPECT_TRUE(log.empty()) << "no sound and no haptic for a dropped show";
}

// The parent is destroyed at 0.1 s, well before the effects are due at 0.3 s, and the clock then
// runs past that time. A delayed show that still fired would leave a line in the log.
TEST_F(SpecialTileBlast, AnEffectTornDownBeforeItsDelayIsNeverShown) {
    BoardTileData thunder = Tile(BoardTileType::Thunder, BoardTileColorType::Blue, {0, 0});
    player->PlayThunderSpecialTileBlastVFX(thunder, BlastTileThunderVFXData({{1, 0}, {0, 1}}), 0.3f);
    player->PlayBombSpecialTileBlastVFX(Tile(BoardTileType::Bomb, BoardTileColorType::Blue, {1, 1}), 0.3f);
    Run(0.1);
    // The board goes (a scene change) with its effects still waiting.
    engine::GameObject::Destroy(&parent->gameObject());
    Run(1.0);
    EXPECT_TRUE(log.empty()) << "nothing plays for an effect that is gone";
}

TEST_F(SpecialTileBlast, AThunderDueBeforeNowShowsOnTheNextFrame) {
    // A thunder blasting 0.5 s into the blast starts its effect 0.3 s "ago".
    BoardTileData thunder = Tile(BoardTileType::Thunder, BoardTileColorType::Orange, {0, 0});
    // The delay comes to -0.3 s. It acts like no delay at all, but the show still waits for the
    // next step and does not happen inside the call, so a caller gets the effect back before it is
    // visible.
    auto* effect =
        player->PlayThunderSpecialTileBlastVFX(thunder, BlastTileThunderVFXData({{2, 2}}), 0.5f - 0.8f);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->Visible()) << "never within the call";
    Step();
    EXPECT_TRUE(effect->Visible());
    EXPECT_TRUE(player->LastBolts().front()->Visible());
}

TEST_F(SpecialTileBlast, AMissingTemplateMakesNothing) {
    // Only the red bomb's template is removed, so the lookup in the fixture's Instantiate finds
    // nothing and gives null. The player must pass that on as null and leave no delayed feedback
    // behind. SetUp registers the templates again for the next test.
    engine::ObjectTemplates::Unregister(app::MainKey::Game, "BoardTileBombBlastVFXUI_Red");
    EXPECT_EQ(
        player->PlayBombSpecialTileBlastVFX(Tile(BoardTileType::Bomb, BoardTileColorType::Red, {0, 0}), 0),
        nullptr);
    Run(0.1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
