// The board's effects over a blast timeline: one trail per blasted tile and one arrival per trail (also
// when the pool gives no trail and when there is no horse to fly to), the blast sounds with the cascade's
// pitch steps, and the moments of the trail sound and the horse's reaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZMono.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/board/effects/BoardVFXController.h"
#include "presentation/board/pools/GameScenePools.h"

namespace {

// Plays blast timelines through a BoardVFXController whose services are lambdas of the fixture,
// and compares what they wrote down with the expected times and sounds. Trails come from the pools
// made in SetUp, while sounds, horse reactions and arrivals go into lists stamped with `now`. A
// test calls Build, makes tiles and groups, has BoardHelper turn the groups into a timeline, plays
// it and steps the clock with Run. Build has to come before the first play, as it creates
// `effects`, and `now` moves only in Run.
constexpr double kFrame = 1.0 / 200;

class BoardEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world and the tweens are global, so both are cleared here as well as in TearDown,
        // whatever ran before.
        engine::Application::ResetWorld();
        engine::Tweens::KillAll();
        engine::GameObject::Create("ZMono")->AddComponent<framework::ZMono>();
        pools = GameScenePools::Build(nullptr);
        pools->Init();
    }
    void TearDown() override {
        // Taken down before the world is reset, while the objects it works with still exist; it is
        // null if a test never called Build.
        if (effects)
            effects->DeInit();
        effects.reset();
        engine::Tweens::KillAll();
        engine::Application::ResetWorld();
    }

    // The effects layer with the player's booster filling up on `boosterColor`.
    void Build(BoardTileColorType boosterColor = BoardTileColorType::Orange) {
        BoardVFXServices services;
        // `trailGap` is read on each request, so a test may still set it after Build.
        services.TakeTrailVFX = [this](BoardTileColorType color) -> BoardTileTrailVFXUI* {
            // Every `trailGap`-th trail is missing, as from a pool that could not grow.
            ++trailsAsked;
            // With a gap of 3 the third and sixth requests get no trail; a gap of 0 turns this
            // off.
            if (trailGap > 0 && trailsAsked % trailGap == 0)
                return nullptr;
            return pools->GetTrailVFX(color);
        };
        // A level of -1 marks a sound played without a pitch step, because 0 is a real step.
        services.PlaySfx = [this](const std::string& clip) { sounds.push_back({now, clip, -1}); };
        services.PlayPitchedSfx = [this](const std::string& clip, int level) {
            sounds.push_back({now, clip, level});
        };
        // The call comes ahead of the reaction and carries the wait, so the list holds the moment
        // of the reaction and not that of the call.
        services.OnFirstBlastAnimationTrailTargetReached = [this](float delay) {
            horseReactions.push_back(now + delay);
        };
        services.OnTileBlastTrailReachedHorse = [this] { arrivals.push_back(now); };
        auto booster = std::make_shared<BoosterConfigData>(
            BoosterType::Bomb, nullptr, BoosterEffectType::Blast, "booster", "", "", "Bomb",
            std::make_shared<BoosterActivationRequirementsConfigData>(boosterColor, 10));
        auto* view = BoardVFXView::BuildTemplate()->GetComponent<BoardVFXView>();
        effects = std::make_unique<BoardVFXController>();
        effects->Init(std::make_shared<BoardVFXModel>(
                          std::make_shared<BoardVFXModelData>(nullptr, booster, std::move(services))),
                      view);
        effects->Show();
    }

    // Any type other than Bomb yields the plain kind of the colour. Tiles stand 1.8 apart in row
    // 0, so column 2 is at x = 3.6.
    BoardTileData Tile(const std::string& id, BoardTileColorType color, int column,
                       BoardTileType type = BoardTileType::Default) {
        BoardTileConfigDataPtr kind = type == BoardTileType::Bomb ? kinds.GetBombTileConfigData(color)
                                                                  : kinds.GetDefaultTileConfigData(color);
        BoardTileData tile(id, kind, {column, 0}, BoardTileState::Verified);
        tile.SetPosition({column * 1.8f, 0, 0});
        return tile;
    }
    // The first tile doubles as the group's own tile, so the list must not be empty.
    static MatchGroupData Group(const std::vector<const BoardTileData*>& tiles, float delay, bool initial,
                                BlastType type = BlastType::Match) {
        return MatchGroupData(type, *tiles.front(), tiles, tiles, delay, initial);
    }

    void Run(double seconds) {
        const double end = now + seconds;
        // The small slack keeps the rounding of many added frames from costing an extra step: 0.5
        // s is 100 frames.
        while (now < end - 1e-9) {
            // `now` is raised after the step, so whatever happens inside a frame is stamped with
            // the time at which that frame began, up to one frame early.
            engine::Application::Step(1, kFrame);
            now += kFrame;
        }
    }
    std::vector<int> PitchedLevels() const {
        std::vector<int> levels;
        for (const auto& s : sounds)
            if (s.level >= 0)
                levels.push_back(s.level);
        return levels;
    }
    // A pitched sound is written with its step, as in "Game_Tile_Blast@2", and an unpitched one by
    // its bare name, so a single string compares both.
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const auto& s : sounds)
            clips.push_back(s.clip + (s.level >= 0 ? "@" + std::to_string(s.level) : ""));
        return clips;
    }

    struct Sound {
        double at;
        std::string clip;
        int level;
    };
    BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    GamePoolContainer* pools = nullptr;
    std::unique_ptr<BoardVFXController> effects;
    int trailGap = 0;
    int trailsAsked = 0;
    double now = 0;
    std::vector<Sound> sounds;
    std::vector<double> horseReactions;
    std::vector<double> arrivals;
};

TEST_F(BoardEffectsTest, EveryTimelineEntryReportsOneArrivalOnTimeEvenWithoutItsTrailOrAHorse) {
    Build();
    // Two lines, the second set off 0.3 s later, one tile in both, and a tile that turns special (it shows
    // no burst but still sends its trail); no racer transform is given, and every third trail is missing.
    trailGap = 3;
    BoardTileData a = Tile("a", BoardTileColorType::Red, 0), b = Tile("b", BoardTileColorType::Red, 1);
    BoardTileData c = Tile("c", BoardTileColorType::Red, 2), d = Tile("d", BoardTileColorType::Red, 3);
    BoardTileData e = Tile("e", BoardTileColorType::Red, 4);
    c.ConvertToSpecialTile = true;
    const std::vector<MatchGroupData> groups{Group({&a, &b, &c}, 0, true), Group({&c, &d, &e}, 0.3f, false)};
    const std::vector<BlastTileSequenceData> timeline =
        presentation::BoardHelper::GetBlastTileSequenceDataList(groups);
    // Five tiles give six entries, because c stands in both groups and is counted once for each.
    ASSERT_EQ(timeline.size(), 6u);
    effects->PlayBlastVFXs(timeline, false);
    Run(3.0);

    ASSERT_EQ(arrivals.size(), timeline.size()) << "one arrival per blasted tile, no more, no less";
    std::vector<double> expected;
    for (const BlastTileSequenceData& entry : timeline)
        expected.push_back(entry.BlastDelay() + entry.ExtraDelay() +
                           GameplayAnimationConfig::BOARD_TILE_TRAIL_VFX_DURATION +
                           BoardTileTrailVFXUI::kTrailTime);
    // Arrivals are recorded in the order of time, which the timeline's entries need not follow.
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(arrivals[i], expected[i], 2.5 * kFrame) << "arrival " << i;
    // Nothing more arrives later.
    Run(2.0);
    EXPECT_EQ(arrivals.size(), timeline.size());
}

TEST_F(BoardEffectsTest, CascadeBlastsRiseOnePitchStepEachUntilAPlayerMoveStartsAgain) {
    Build(BoardTileColorType::Blue);
    BoardTileData a = Tile("a", BoardTileColorType::Red, 0), b = Tile("b", BoardTileColorType::Red, 1);
    BoardTileData c = Tile("c", BoardTileColorType::Red, 2);
    BoardTileData blue = Tile("blue", BoardTileColorType::Blue, 3);
    const auto plain =
        presentation::BoardHelper::GetBlastTileSequenceDataList({Group({&a, &b, &c}, 0, true)});
    const auto withBooster =
        presentation::BoardHelper::GetBlastTileSequenceDataList({Group({&a, &b, &blue}, 0, true)});

    // Each row plays one blast and names its first sound. A player's move (cascade false) plays
    // without a pitch and starts the count again; the cascades after it take steps 0, 1, 2. The
    // booster's colour changes the clip only on a player's move: the same timeline gives step 2 of
    // the plain clip in a cascade and the booster clip on a move.
    const struct {
        const std::vector<BlastTileSequenceData>* timeline;
        bool cascade;
        const char* sound;
    } steps[] = {
        {&plain, false, "Game_Tile_Blast"},
        {&plain, true, "Game_Tile_Blast@0"},
        {&plain, true, "Game_Tile_Blast@1"},
        {&withBooster, true, "Game_Tile_Blast@2"},
        {&withBooster, false, "Game_Tile_BlastBooster"},
        {&plain, true, "Game_Tile_Blast@0"},
        {&plain, true, "Game_Tile_Blast@1"},
    };
    for (const auto& step : steps) {
        sounds.clear();
        effects->PlayBlastVFXs(*step.timeline, step.cascade);
        // front() on an empty list is undefined, so the test has to stop here if nothing played.
        ASSERT_FALSE(Clips().empty());
        EXPECT_EQ(Clips().front(), step.sound);
        Run(0.5);
    }
    // The value is the step the next cascade would take: the last two rows used 0 and 1.
    EXPECT_EQ(effects->View()->PitchedLevelSfxBlast(), 2);
    // Showing the effects again starts from the lowest step.
    effects->Hide();
    effects->Show();
    sounds.clear();
    effects->PlayBlastVFXs(plain, true);
    // Checked without stepping the clock, so the sound has to start inside the call.
    EXPECT_EQ(PitchedLevels(), std::vector<int>{0});
}

TEST_F(BoardEffectsTest, TheTrailSoundAndTheHorsesReactionFollowTheFirstTrail) {
    Build();
    BoardTileData a = Tile("a", BoardTileColorType::Red, 0), b = Tile("b", BoardTileColorType::Red, 1);
    BoardTileData bomb = Tile("bomb", BoardTileColorType::Red, 2, BoardTileType::Bomb);
    const struct {
        std::vector<MatchGroupData> groups;
        double trailSound;
        double reaction;
    } cases[] = {
        // A plain line: the first trail leaves its drift point at 0.4 s and lands at 1.0 s.
        {{Group({&a, &b, &bomb}, 0, false)}, 0.4, 1.0},
        // The move's own line holds a special tile: everything waits 0.33 s for its pop.
        {{Group({&a, &b, &bomb}, 0, true)}, 0.73, 1.33},
    };
    for (const auto& test : cases) {
        sounds.clear();
        horseReactions.clear();
        // The clock runs on from case to case, so times are taken relative to each play's start.
        const double start = now;
        effects->PlayBlastVFXs(presentation::BoardHelper::GetBlastTileSequenceDataList(test.groups), false);
        Run(2.0);
        // Stays -1, and so fails the check below, if no trail sound is heard.
        double trail = -1;
        for (const auto& s : sounds)
            if (s.clip == "Game_Tile_BlastTrail")
                trail = s.at - start;
        EXPECT_NEAR(trail, test.trailSound, 2 * kFrame);
        ASSERT_EQ(horseReactions.size(), 1u);
        // This tolerance is far below a frame, because the moment is computed from a delay and not
        // read off the frame it falls in.
        EXPECT_NEAR(horseReactions[0] - start, test.reaction, 1e-4);
    }
}

}  // namespace
