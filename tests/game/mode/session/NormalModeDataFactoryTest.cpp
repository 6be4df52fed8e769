/*
 * Runs the derby set-up against fakes of its three inputs: the derby source, the configuration and
 * the random draws. A test changes the fakes, lets the factory build a derby or a later round,
 * race or match, and then reads the records that come back. The factory works with the fakes
 * themselves, so a field changed between two calls affects the next one. Seeded and scripted draws
 * make the random parts repeatable. The last tests take pieces away and check that the set-up
 * either stops with a logged reason or goes on without them, and that the configuration check
 * names each fault.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "../ModeTestSupport.h"
#include "data/config/ai/AIBoosterUseConfigData.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/economy/MatchConfigData.h"
#include "data/config/economy/OpponentNameConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/Console.h"
#include "game/mode/session/NormalModeDataFactory.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTileConfigDataSet.h"

namespace {

using modetest::BoosterCharge;
using modetest::Gold;
using modetest::Horse;

// ---- Fakes of the derby manager, the configuration and the random source
// -------------------------------------

class FakeSource final : public INormalModeSetupSource {
public:
    // The tests write these fields directly, also after the factory has been built, and the next
    // set-up reads the new values. By default the tutorial is done and nothing is multiplied;
    // activeHorse starts out null, which stops a set-up, so the fixture fills it in SetUp.
    bool coreTutorialComplete = true;
    int multiplier = 1;
    std::shared_ptr<HorseItemData> activeHorse;

    bool IsCoreTutorialComplete() const override { return coreTutorialComplete; }
    std::shared_ptr<const HorseItemData> GetActiveHorseData() const override { return activeHorse; }
    int GetDerbyMultiplier() const override { return multiplier; }
};

// Starts as a complete configuration, so that a test only has to remove or replace the piece it is
// about. The containers are public for that purpose.
class FakeConfig final : public INormalModeSetupConfig {
public:
    FakeConfig() {
        // The loop counts through the enumeration from 0 up to and including Kraken. A booster
        // kind placed after Kraken would get no configuration here unless the end of the loop
        // moved with it.
        for (int kind = 0; kind <= static_cast<int>(BoosterType::Kraken); ++kind)
            boosters[static_cast<BoosterType>(kind)] =
                modetest::BoosterConfig(static_cast<BoosterType>(kind));
        for (const char* id : {"id_horse_prince", "id_horse_beauty", "id_horse_trigger"})
            AddHorse(Horse(id));
        // Looks an Easy racer may take, by rating.
        AddHorse(Horse("id_horse_silver", 50, 50, 80));
        AddHorse(Horse("id_horse_fury", 50, 50, 90));
        // Derbies in these tests ask for a rating of 50 unless told otherwise. That leaves kelso
        // out with 40, while silver with 80 and fury with 90 may be picked.
        AddHorse(Horse("id_horse_kelso", 50, 50, 40));
        names->NameList = {"Comet", "Blaze", "Storm Cloud"};
    }
    // A horse with an Id already present replaces the old one. The Id is still readable as the key
    // because std::move is only a cast; the pointer is emptied when the assignment itself runs.
    void AddHorse(std::shared_ptr<HorseScriptableConfigData> horse) { horses[horse->Id] = std::move(horse); }

    std::map<BoosterType, std::shared_ptr<const BoosterConfigData>> boosters;
    // The map is sorted by Id, so GetHorseConfigDataList returns the horses in the same order each
    // time, and a seeded draw over them picks the same horse in each run.
    std::map<std::string, std::shared_ptr<HorseScriptableConfigData>> horses;
    std::shared_ptr<OpponentNameConfigData> names = std::make_shared<OpponentNameConfigData>();
    std::shared_ptr<MatchConfigData> match = std::make_shared<MatchConfigData>();
    BoardTileConfigDataSet tiles = BoardTileConfigDataSet::EveryKind();
    bool tilesLoaded = true;

    // An unknown kind gives null and adds nothing to the map. Tests erase entries to reach this
    // case.
    std::shared_ptr<const BoosterConfigData> GetBoosterConfigData(BoosterType type) const override {
        auto it = boosters.find(type);
        return it == boosters.end() ? nullptr : it->second;
    }
    std::shared_ptr<const HorseScriptableConfigData> GetHorseConfigData(
        const std::string& id) const override {
        auto it = horses.find(id);
        return it == horses.end() ? nullptr : it->second;
    }
    std::vector<std::shared_ptr<const HorseScriptableConfigData>> GetHorseConfigDataList() const override {
        std::vector<std::shared_ptr<const HorseScriptableConfigData>> list;
        for (const auto& [id, horse] : horses)
            list.push_back(horse);
        return list;
    }
    std::shared_ptr<const OpponentNameConfigData> GetOpponentHorseNameConfigData() const override {
        return names;
    }
    std::shared_ptr<const MatchConfigData> GetMatchConfigData() const override { return match; }
    const IBoardTileConfigDataLookup* GetBoardTileConfigDataLookup() const override {
        // A null lookup stands for tile kinds that have not been loaded, which the set-up has to
        // report instead of building a board.
        return tilesLoaded ? &tiles : nullptr;
    }
};

// A seeded source whose integer draws a test may replace, with every integer draw recorded.
class TestRandom final : public INormalModeSetupRandom {
public:
    // The seed is fixed by default, so a test that does not choose one still gets the same draws
    // in each run.
    explicit TestRandom(std::uint64_t seed = 7) : _inner(seed), _board(_inner) {}

    struct Draw {
        int lo, hi, value;
    };
    // Returning no value hands the draw on to the seeded source, so a script can take over one
    // kind of draw, known by its bounds, and leave the rest as they are.
    std::function<std::optional<int>(int lo, int hi)> scripted;
    std::vector<Draw> draws;

    int Range(int lo, int hi) override {
        std::optional<int> value = scripted ? scripted(lo, hi) : std::nullopt;
        // A scripted value is used as it is, without a check against lo and hi, and the seeded
        // source is then not asked, so it does not advance.
        const int result = value ? *value : _inner.Range(lo, hi);
        draws.push_back({lo, hi, result});
        return result;
    }
    // Draws of floats pass by the script and the record, so CountDraws sees integer draws only.
    float Range(float lo, float hi) override { return _inner.Range(lo, hi); }
    // The counter gives guid-1, guid-2 and so on, distinct within one source, which lets a test
    // count the identities handed out.
    std::string NewGuid() override { return "guid-" + std::to_string(++_guids); }
    BoardRandomSource& BoardSource() override { return _board; }

    // Draws are told apart by their bounds alone. Two different uses with equal bounds would be
    // counted together, so a test must choose a list length that no other draw shares.
    int CountDraws(int lo, int hi) const {
        int count = 0;
        for (const auto& d : draws)
            count += d.lo == lo && d.hi == hi;
        return count;
    }

private:
    // _inner has to stay above _board: members are built in this order, and _board is built from
    // it.
    engine::RandomSource _inner;
    EngineBoardRandomSource _board;
    int _guids = 0;
};

// ---- Configuration builders
// ---------------------------------------------------------------------------------

std::shared_ptr<BoardScriptableConfigDataObject> GeneratedBoard(int columns = 6, int rows = 6) {
    // The flag has the set-up generate the tiles from the dimensions alone. The usual size gives 6
    // x 6 = 36 tiles, the number the drop-in test expects; a 1 x 1 board serves as one that can
    // hold no move.
    auto board = std::make_shared<BoardScriptableConfigDataObject>();
    board->Id = "board_generated";
    board->DimensionsData = {columns, rows};
    board->BoardWillBeCreatedInGame = true;
    return board;
}

// An Easy racer that waits between 0.8 and 1.6 before a move and draws one of the listed boosters.
// Its single derby entry carries the blast range 2 to 3 that a later test reads back from the
// racer.
std::shared_ptr<AINormalModeConfigData> Opponent(std::string id, MinMaxComponent stamina = {40, 60},
                                                 std::vector<BoosterType> boosters = {BoosterType::Bomb,
                                                                                      BoosterType::Storm}) {
    return std::make_shared<AINormalModeConfigData>(
        std::move(id), "", MinMaxComponent(0.8f, 1.6f), stamina, Difficulty::Easy,
        std::vector<AIDerbyBasedConfigDataPtr>{std::make_shared<AIDerbyBasedConfigData>(
            0, 100, MinMaxComponent(2, 3), MinMaxComponent(1, 2), std::move(boosters))});
}

// The constructor lets a test write a derby as a nested list, with the rounds first and only as
// many of the other parts as it needs. Left-out parts become no start settings, a generated 6 x 6
// board and a required rating of 50.
struct DerbySpec {
    DerbySpec(std::vector<std::shared_ptr<RoundConfigData>> rounds_,
              std::vector<RacerStartConfigDataPtr> starts_ = {},
              std::shared_ptr<BoardScriptableConfigDataObject> board_ = GeneratedBoard(),
              int requiredRating_ = 50)
        : rounds(std::move(rounds_)),
          starts(std::move(starts_)),
          board(std::move(board_)),
          requiredRating(requiredRating_) {}
    std::vector<std::shared_ptr<RoundConfigData>> rounds;
    std::vector<RacerStartConfigDataPtr> starts;
    std::shared_ptr<BoardScriptableConfigDataObject> board;
    int requiredRating;
};

std::shared_ptr<NormalModeDerbyConfigData> Derby(DerbySpec spec) {
    // The rounds are copied one pointer at a time into the pointer type that the derby
    // configuration takes. The round objects stay shared with the test, which can pass the same
    // ones to the factory later.
    std::vector<RoundConfigDataPtr> rounds(spec.rounds.begin(), spec.rounds.end());
    auto derby = std::make_shared<NormalModeDerbyConfigData>(
        "derby_test", DerbyMode::Sprint, EnvironmentType::Day, std::move(spec.starts), spec.requiredRating,
        std::vector<HorseClass>{HorseClass::Class1}, std::move(rounds), "board_generated");
    // The board is handed over apart from the constructor, so a test can afterwards inject null to
    // get a derby without one.
    derby->InjectBoardConfigData(spec.board);
    return derby;
}

std::shared_ptr<HorseItemData> ActiveHorse(int carrots = 80, MinMaxComponent limit = {0, 100},
                                           int consume = 10) {
    // The carrot condition is what the racer's stamina comes from: 80 carrots give a stamina of
    // 80. The upper end of limit also caps the carrot cost, and consume is that cost before the
    // derby multiplier.
    std::vector<std::shared_ptr<HorseConditionData>> conditions{
        std::make_shared<HorseConditionData>(HorseConditionType::Carrot, carrots, limit)};
    return std::make_shared<HorseItemData>("id_horse_player", "Rocket", false, true, std::move(conditions),
                                           Horse("id_horse_player", 100, 60, 70, consume));
}

PlayLimitConfigDataPtr Moves(int count) {
    return std::make_shared<MovePlayLimitConfigData>(PlayLimitType::Move, true, count);
}

// The fixture shares one set of fakes and one factory per test. The factory is declared after the
// three fakes because it is built from them.
class DerbySetup : public testing::Test {
protected:
    FakeSource source;
    FakeConfig config;
    TestRandom random;
    NormalModeDataFactory factory{source, config, random};

    void SetUp() override { source.activeHorse = ActiveHorse(); }

    // The Ids run from ai_0 upwards, so a test can check that the racers keep the order of their
    // configurations.
    std::vector<std::shared_ptr<const AINormalModeConfigData>> Opponents(int count) {
        std::vector<std::shared_ptr<const AINormalModeConfigData>> list;
        for (int i = 0; i < count; ++i)
            list.push_back(Opponent("ai_" + std::to_string(i)));
        return list;
    }
    // Four opponents and the player make up the five racers the round asks for, and the player
    // races with Duck. The result is null when the set-up stops, so callers check it before
    // reading on.
    std::shared_ptr<NormalModeData> FiveRacerDerby(std::vector<RacerStartConfigDataPtr> starts = {},
                                                   std::vector<RewardDataPtr> rewards = {}) {
        return factory.CreateNormalModeData(
            Derby({{modetest::Round("round_1", 5, 300, {Moves(20)}, std::move(rewards))}, std::move(starts)}),
            Opponents(4), config.boosters[BoosterType::Duck], 3);
    }
};

// ---- The first round
// ----------------------------------------------------------------------------------------

TEST_F(DerbySetup, TheTutorialDerbyStartsInPlayAndANormalOneWaits) {
    // The tutorial flag decides all five starting states together. Before the tutorial is done,
    // the game, round and race are already running, the match waits for input and the tiles lie
    // still; otherwise the states are None and the tiles are still to drop in.
    const struct {
        bool coreComplete;
        GameState game;
        RoundState round;
        RaceState race;
        MatchState match;
        BoardTileState tiles;
    } cases[] = {
        {false, GameState::Play, RoundState::InProgress, RaceState::InProgress, MatchState::WaitingInput,
         BoardTileState::Idle},
        {true, GameState::None, RoundState::None, RaceState::None, MatchState::None,
         BoardTileState::Spawning},
    };
    for (const auto& c : cases) {
        source.coreTutorialComplete = c.coreComplete;
        auto derby = FiveRacerDerby();
        ASSERT_NE(derby, nullptr);
        SCOPED_TRACE(c.coreComplete ? "after the tutorial" : "tutorial");
        EXPECT_EQ(derby->StateData->State, c.game);
        EXPECT_EQ(derby->CurrentRoundData()->StateData->State, c.round);
        EXPECT_EQ(derby->CurrentRaceData()->StateData->State, c.race);
        EXPECT_EQ(derby->CurrentMatchData()->GetState(), c.match);
        EXPECT_EQ(derby->RoundDataList().size(), 1u);
        EXPECT_EQ(derby->RoundConfigDataList.size(), 1u);
        const auto& board = *derby->CurrentMatchData()->BoardData;
        for (const BoardTileData* tile : board.CurrentTileDataArray.Cells())
            EXPECT_EQ(tile->State, c.tiles);
        // A valid move must already be stored on the board in both cases, even while the tiles are
        // still Spawning.
        EXPECT_NE(board.CachedValidSelectedBoardTileData, nullptr) << "the first hint is ready";
        EXPECT_EQ(derby->CurrentMatchData()->MatchConfigData, config.match);
    }
}

TEST_F(DerbySetup, FiveRacersGetTheirBoxesAndFirstStandings) {
    auto derby = FiveRacerDerby();
    ASSERT_NE(derby, nullptr);
    const auto& race = *derby->CurrentRaceData();
    // The size is asserted before the list is indexed, since a short list would otherwise be read
    // past its end.
    ASSERT_EQ(race.RacerDataList.size(), 5u);
    EXPECT_EQ(race.RaceDistance, 300);
    ASSERT_EQ(race.AIRacerDataList.size(), 4u);
    std::set<std::string> ids;
    for (int i = 0; i < 4; ++i) {
        const auto& ai = *race.AIRacerDataList[static_cast<std::size_t>(i)];
        EXPECT_EQ(race.RacerDataList[static_cast<std::size_t>(i)].get(), &ai) << "computer racers come first";
        EXPECT_EQ(ai.ConfigData->Id, "ai_" + std::to_string(i)) << "in the order of their configurations";
        // Box 1 belongs to the player in the first round, so the computer racers take the boxes
        // from 2 on: ai_0 gets 2 and ai_3 gets 5.
        EXPECT_EQ(ai.StartingBoxPosition, i + 2);
        EXPECT_EQ(ai.Standing, i + 1);
        ids.insert(ai.Id);
    }
    EXPECT_EQ(ids.size(), 4u) << "every computer racer has its own identity";
    const auto& player = *race.PlayerRacerData;
    EXPECT_EQ(race.RacerDataList.back().get(), &player);
    EXPECT_EQ(player.StartingBoxPosition, 1);
    // All racers stand at the start line, so their distances tie and the place in the list
    // decides. The player is last in the list and therefore fifth, although it has the first box.
    EXPECT_EQ(player.Standing, 5);
    // Lanes follow the boxes.
    EXPECT_FLOAT_EQ(player.Position.y, 4.49f);
    // Each box lies 1.04 below the one before, starting from 4.49. The second computer racer has
    // box 3, two steps down: 4.49 - 2.08 = 2.41.
    EXPECT_FLOAT_EQ(race.AIRacerDataList[1]->Position.y, 4.49f - 1.04f * 2);
}

TEST_F(DerbySetup, ThePlayersRacerRacesTheActiveHorseWithTheChosenBooster) {
    source.multiplier = 2;
    auto derby = FiveRacerDerby();
    ASSERT_NE(derby, nullptr);
    const auto& player = *derby->CurrentRaceData()->PlayerRacerData;
    const auto& horse = *player.HorseData;
    EXPECT_EQ(horse.Id, "id_horse_player");
    EXPECT_EQ(horse.Name, "Rocket");
    EXPECT_EQ(horse.AppearanceId, "id_horse_player");
    // The stamina comes from the 80 carrots of the active horse's condition, not from a rating in
    // the horse's configuration.
    EXPECT_FLOAT_EQ(horse.Stamina, 80);
    EXPECT_EQ(horse.CarrotConsume, 20) << "the carrot cost is multiplied";
    // The distance uses the same sum as the default pace: 6 + 0.08 * 80 = 12.4.
    EXPECT_FLOAT_EQ(horse.TravelData->TotalDistance, 6 + 0.08f * 80);
    EXPECT_FLOAT_EQ(horse.TravelData->TotalDuration, 4);
    EXPECT_FLOAT_EQ(horse.PaceMultiplier, 1.2f);
    EXPECT_FLOAT_EQ(horse.MatchMultiplier, 1.15f);
    // The booster must be of the Duck class and not only carry the kind in a field, because the
    // class is chosen when the set-up makes the data.
    ASSERT_NE(dynamic_cast<DuckBoosterData*>(player.BoosterData.get()), nullptr);
    EXPECT_EQ(player.BoosterData->ConfigData, config.boosters[BoosterType::Duck]);
    EXPECT_EQ(player.BoosterData->CurrentProgress, 0);
    EXPECT_EQ(derby->PlayerBoosterData(), player.BoosterData);
}

TEST_F(DerbySetup, ComputerRacersDrawTheirBoosterLookStaminaAndHorse) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Each seed gets a random source and a factory of its own, so a failure belongs to one
        // seed and can be repeated with it alone.
        TestRandom seeded(seed);
        NormalModeDataFactory seededFactory(source, config, seeded);
        auto derby = seededFactory.CreateNormalModeData(Derby({{modetest::Round("round_1", 3, 100)}}),
                                                        Opponents(2), config.boosters[BoosterType::Duck], 0);
        ASSERT_NE(derby, nullptr);
        for (const auto& ai : derby->CurrentRaceData()->AIRacerDataList) {
            const auto& horse = *ai->HorseData;
            // The horse raced on and the look shown are separate. Id follows from the difficulty
            // and is the same for each Easy racer, while AppearanceId is drawn from the horses
            // that meet the derby's rating.
            EXPECT_EQ(horse.Id, "id_horse_beauty") << "an Easy racer races on the Easy horse";
            // Of the Easy looks, only these are configured and rated at least 50.
            EXPECT_TRUE(horse.AppearanceId == "id_horse_prince" || horse.AppearanceId == "id_horse_beauty" ||
                        horse.AppearanceId == "id_horse_trigger" || horse.AppearanceId == "id_horse_silver" ||
                        horse.AppearanceId == "id_horse_fury")
                << horse.AppearanceId;
            EXPECT_GE(horse.Stamina, 40);
            EXPECT_LE(horse.Stamina, 60);
            EXPECT_FLOAT_EQ(horse.TravelData->TotalDistance, 6 + 0.08f * horse.Stamina);
            // Cost 10 is the plain value from the horse's configuration; the derby multiplier
            // applies to the player's horse alone.
            EXPECT_EQ(horse.CarrotConsume, 10) << "a computer racer's cost is not multiplied";
            const BoosterType kind = ai->BoosterData->BoosterType;
            EXPECT_TRUE(kind == BoosterType::Bomb || kind == BoosterType::Storm);
            EXPECT_EQ(ai->BoosterData->ConfigData, config.boosters[kind]);
            EXPECT_EQ(static_cast<const GameplayAINormalModeRacerData&>(*ai)
                          .BlastLengthRollLimitWhileBehindOfPlayer,
                      MinMaxComponent(2, 3));
        }
    }
}

// A required rating of 95 is above even fury's 90, so no look qualifies. The draw then has nothing
// to choose from, and the look must fall back to the Id of the horse the racer rides.
TEST_F(DerbySetup, AComputerRacerWithoutAQualifyingLookShowsItsOwnHorse) {
    auto derby =
        factory.CreateNormalModeData(Derby({{modetest::Round("round_1", 3, 100)}, {}, GeneratedBoard(), 95}),
                                     Opponents(2), config.boosters[BoosterType::Duck], 0);
    ASSERT_NE(derby, nullptr);
    for (const auto& ai : derby->CurrentRaceData()->AIRacerDataList)
        EXPECT_EQ(ai->HorseData->AppearanceId, ai->HorseData->Id);
}

TEST_F(DerbySetup, StartSettingsPlaceTheComputerRacersByBoxButNeverThePlayer) {
    // With the tutorial still running, computer racers would get no moves. The start settings must
    // win over that, so the racers are expected to have 4 and 6.
    source.coreTutorialComplete = false;
    // The setting replaces the drawn kind as well as the charge: the opponent could only draw Bomb
    // or Storm, yet the racer must end up with a Kraken booster charged to 5.
    auto kraken = std::make_shared<BoosterData>();
    kraken->BoosterType = BoosterType::Kraken;
    kraken->CurrentProgress = 5;
    auto charged = std::make_shared<BoosterData>();
    charged->CurrentProgress = 3;
    auto derby = factory.CreateNormalModeData(
        Derby({{modetest::Round("round_1", 3, 300, {Moves(20)})},
               {std::make_shared<RacerStartConfigData>(RacerType::AI, 77, 2, 10, 1.5f, kraken, 4),
                std::make_shared<RacerStartConfigData>(RacerType::Player, 90, 1, 4, 0.5f, charged, 9),
                std::make_shared<RacerStartConfigData>(RacerType::AI, 66, 3, 4, 0, nullptr, 6)}}),
        Opponents(2), config.boosters[BoosterType::Duck], 0);
    // Settings for computer racers are matched by box: the one for box 2 goes to the first racer
    // in the list and the one for box 3 to the second.
    ASSERT_NE(derby, nullptr);
    const auto& race = *derby->CurrentRaceData();
    const auto& first = *race.AIRacerDataList[0];
    ASSERT_NE(dynamic_cast<KrakenBoosterData*>(first.BoosterData.get()), nullptr);
    EXPECT_EQ(first.BoosterData->CurrentProgress, 5);
    EXPECT_EQ(first.RoundData->AllowedMoveCount, 4);
    EXPECT_FLOAT_EQ(first.HorseData->Stamina, 77);
    EXPECT_FLOAT_EQ(first.TotalDistanceTravelled, 10);
    EXPECT_FLOAT_EQ(first.TotalElapsedDuration, 1.5f);

    // A setting without a booster keeps the drawn kind, uncharged.
    const auto& second = *race.AIRacerDataList[1];
    EXPECT_EQ(second.RoundData->AllowedMoveCount, 6);
    EXPECT_TRUE(second.BoosterData->BoosterType == BoosterType::Bomb ||
                second.BoosterData->BoosterType == BoosterType::Storm);
    EXPECT_EQ(second.BoosterData->CurrentProgress, 0);
    EXPECT_FLOAT_EQ(second.HorseData->Stamina, 66);
    EXPECT_FLOAT_EQ(second.TotalDistanceTravelled, 4);

    const auto& player = *race.PlayerRacerData;
    EXPECT_EQ(player.StartingBoxPosition, 1) << "the player's box never comes from the start settings";
    EXPECT_EQ(player.BoosterData->CurrentProgress, 3);
    EXPECT_FLOAT_EQ(player.HorseData->Stamina, 90);
    EXPECT_FLOAT_EQ(player.TotalDistanceTravelled, 4);
    EXPECT_FLOAT_EQ(player.TotalElapsedDuration, 0.5f);

    // Standings by start distance, ties in list order.
    EXPECT_EQ(first.Standing, 1);
    EXPECT_EQ(second.Standing, 2);
    EXPECT_EQ(player.Standing, 3);
}

TEST_F(DerbySetup, MovesPerRoundForComputerRacers) {
    // The cases show which rule wins: a start setting first, even one of 0 moves, then the
    // tutorial with 0, then the first move limit of the round, and at last kUnlimitedMoveCount. A
    // time limit is skipped in that search, so 12 is taken and not the later 30.
    const struct {
        const char* what;
        int startMoves;  // -1: no start setting
        std::vector<PlayLimitConfigDataPtr> limits;
        bool tutorial;
        int allowed;
    } cases[] = {
        {"start setting", 7, {Moves(20)}, false, 7},
        {"start setting of none", 0, {Moves(20)}, true, 0},
        {"the round's move limit", -1, {Moves(20)}, false, 20},
        {"the first move limit",
         -1,
         {std::make_shared<TimePlayLimitConfigData>(PlayLimitType::Time, true, TimePlayLimitType::Default,
                                                    60),
          Moves(12), Moves(30)},
         false,
         12},
        {"no move limit", -1, {}, false, NormalModeDataFactory::kUnlimitedMoveCount},
        {"the tutorial", -1, {Moves(20)}, true, 0},
        {"the tutorial without a limit", -1, {}, true, 0},
    };
    for (const auto& c : cases) {
        source.coreTutorialComplete = !c.tutorial;
        std::vector<RacerStartConfigDataPtr> starts;
        // Only -1 leaves the setting out. A value of 0 still makes a setting, since no moves at
        // all is a valid choice and differs from having no setting.
        if (c.startMoves >= 0)
            starts.push_back(
                std::make_shared<RacerStartConfigData>(RacerType::AI, 50, 2, 0, 0, nullptr, c.startMoves));
        auto derby =
            factory.CreateNormalModeData(Derby({{modetest::Round("round_1", 3, 300, c.limits)}, starts}),
                                         Opponents(2), config.boosters[BoosterType::Duck], 0);
        ASSERT_NE(derby, nullptr) << c.what;
        EXPECT_EQ(derby->CurrentRaceData()->AIRacerDataList[0]->RoundData->AllowedMoveCount, c.allowed)
            << c.what;
        EXPECT_EQ(derby->CurrentRaceData()->AIRacerDataList[0]->RoundData->RoundId, "round_1");
    }
}

TEST_F(DerbySetup, BoosterMoveNumbersAreDrawnFromEachRollRangeInOrder) {
    auto opponent = Opponent("ai_0");
    using Rolls = std::vector<std::shared_ptr<AIRoundBasedBoosterUseRollConfigData>>;
    Rolls rolls{std::make_shared<AIRoundBasedBoosterUseRollConfigData>("a", 2, 4),
                std::make_shared<AIRoundBasedBoosterUseRollConfigData>("b", 9, 9)};
    // Both plans name round_1, and the one for GrandPrix stands first with no rolls. The derby is
    // a Sprint, so the plan has to be found by mode and then by round; taking the first one would
    // give an empty list.
    opponent->InjectAIDerbyBasedBoosterUseConfigDataList(
        {std::make_shared<AIDerbyBasedBoosterUseConfigData>(
             DerbyMode::GrandPrix,
             std::vector<std::shared_ptr<AIRoundBasedBoosterUseConfigData>>{
                 std::make_shared<AIRoundBasedBoosterUseConfigData>("round_1", Rolls{})}),
         std::make_shared<AIDerbyBasedBoosterUseConfigData>(
             DerbyMode::Sprint, std::vector<std::shared_ptr<AIRoundBasedBoosterUseConfigData>>{
                                    std::make_shared<AIRoundBasedBoosterUseConfigData>("round_1", rolls)})});
    std::set<int> seen;
    // Forty seeds are enough for each of the numbers 2, 3 and 4 to turn up. The seeds are fixed,
    // so the outcome does not vary between runs.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TestRandom seeded(seed);
        NormalModeDataFactory seededFactory(source, config, seeded);
        auto derby = seededFactory.CreateNormalModeData(Derby({{modetest::Round("round_1", 3, 100)}}),
                                                        {opponent, Opponent("ai_plain")},
                                                        config.boosters[BoosterType::Duck], 0);
        ASSERT_NE(derby, nullptr);
        const auto& moves =
            derby->CurrentRaceData()->AIRacerDataList[0]->RoundData->UseBoosterOnRollCountList;
        // Each roll range gives one number and the order of the ranges is kept, so moves[0] comes
        // from 2 to 4 and moves[1] from the range 9 to 9, which leaves no choice.
        ASSERT_EQ(moves.size(), 2u);
        EXPECT_GE(moves[0], 2);
        EXPECT_LE(moves[0], 4);
        EXPECT_EQ(moves[1], 9);
        seen.insert(moves[0]);
        EXPECT_TRUE(
            derby->CurrentRaceData()->AIRacerDataList[1]->RoundData->UseBoosterOnRollCountList.empty())
            << "a racer without a plan never uses its booster";
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4})) << "both ends of the range come up";
}

TEST_F(DerbySetup, TheDerbyMultiplierScalesGoldRewardsAndTheCarrotCost) {
    auto charge = BoosterCharge(10);
    auto configuredGold = Gold(50);
    // Gold is 50 times the multiplier. The carrot cost is 10 times the multiplier, but no more
    // than the horse's limit: x3 gives 30 with a limit of 100 and only 25 in the last case.
    const struct {
        int multiplier;
        int gold;
        int carrotLimit;
        int cost;
    } cases[] = {{1, 50, 100, 10}, {2, 100, 100, 20}, {3, 150, 100, 30}, {3, 150, 25, 25}};
    for (const auto& c : cases) {
        source.multiplier = c.multiplier;
        // The added 0.7 makes the limit a fraction, 25.7 in the last case. The expected cost of 25
        // shows that the part after the point is dropped, not rounded up.
        source.activeHorse = ActiveHorse(80, MinMaxComponent(0, static_cast<float>(c.carrotLimit) + 0.7f));
        auto derby = FiveRacerDerby({}, {configuredGold, charge});
        ASSERT_NE(derby, nullptr);
        const auto& rewards = derby->CurrentRoundData()->RewardDataList;
        ASSERT_EQ(rewards.size(), 2u);
        const auto* gold = dynamic_cast<const CurrencyRewardData*>(rewards[0].get());
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->CurrencyData.Value, c.gold) << "x" << c.multiplier;
        // The same pointer comes back for the charge, while the gold has to be a new object,
        // because changing the configured one would multiply it again in the next derby.
        EXPECT_EQ(rewards[1], charge) << "a booster charge is not multiplied";
        EXPECT_EQ(derby->CurrentRaceData()->PlayerRacerData->HorseData->CarrotConsume, c.cost)
            << "x" << c.multiplier;
    }
    EXPECT_EQ(static_cast<const CurrencyRewardData&>(*configuredGold).CurrencyData.Value, 50)
        << "the configuration keeps its own amount";
}

TEST_F(DerbySetup, NamesAreRedrawnAtMostFiveTimes) {
    // Three names: the only draws over three entries are the name draws.
    std::deque<int> picks{0,                 // first racer: Comet
                          0, 0, 0, 0, 0, 0,  // second: Comet, five redraws all Comet, the last stands
                          0, 1,              // third: Comet, then Blaze
                          1, 0, 2};          // fourth: Blaze, Comet, then Storm Cloud
    random.scripted = [&](int lo, int hi) -> std::optional<int> {
        // The name list has three entries, so bounds of 0 and 3 mark a name draw. Other draws go
        // to the seeded source.
        if (lo != 0 || hi != 3)
            return std::nullopt;
        // A fatal assertion cannot be used in a function that returns a value. The failure is only
        // recorded, and 0 is returned below so that front is never called on an empty queue.
        EXPECT_FALSE(picks.empty()) << "one name draw too many";
        if (picks.empty())
            return 0;
        int pick = picks.front();
        picks.pop_front();
        return pick;
    };
    auto derby = FiveRacerDerby();
    ASSERT_NE(derby, nullptr);
    std::vector<std::string> names;
    for (const auto& ai : derby->CurrentRaceData()->AIRacerDataList)
        names.push_back(ai->HorseData->Name);
    // The second racer keeps Comet after its five redraws are used up, so two racers may share a
    // name. The third and fourth stop as soon as a draw gives a name not yet taken.
    EXPECT_EQ(names, (std::vector<std::string>{"Comet", "Comet", "Blaze", "Storm Cloud"}));
    EXPECT_TRUE(picks.empty());
    // The racers use 1, 6, 2 and 3 draws, together 12.
    EXPECT_EQ(random.CountDraws(0, 3), 12);
}

// ---- Later rounds
// -------------------------------------------------------------------------------------------

TEST_F(DerbySetup, ALaterRoundTakesTheBestComputerRacersAndTheChargeTheirStandingsEarned) {
    // Two racers share each configuration; the second round keeps three racers.
    auto easyA = Opponent("ai_a");
    auto easyB = Opponent("ai_b");
    // The rewards are listed by standing: first place earns a charge of 10, second gold, third a
    // charge of 6. The charges in the next round are read from this list.
    auto round1 =
        modetest::Round("round_1", 5, 300, {Moves(20)},
                        {BoosterCharge(10), Gold(50), BoosterCharge(6), BoosterCharge(4), BoosterCharge(2)});
    auto round2 = modetest::Round("round_2", 3, 200, {Moves(15)});
    auto derbyConfig = Derby({{round1, round2}});
    // Each configuration is used for two racers, so the configuration's Id cannot tell them apart.
    // The racers that go on have to be recognised by their own Id.
    auto derby = factory.CreateNormalModeData(derbyConfig, {easyA, easyA, easyB, easyB},
                                              config.boosters[BoosterType::Duck], 3);
    ASSERT_NE(derby, nullptr);
    const auto& first = *derby->CurrentRaceData();
    // How the first round ended.
    const int standings[] = {4, 1, 2, 5};
    // The standings are written by hand instead of running a race. The second and third computer
    // racers come first and second, the player third, and the other two fourth and fifth.
    for (int i = 0; i < 4; ++i)
        first.AIRacerDataList[static_cast<std::size_t>(i)]->Standing = standings[i];
    first.PlayerRacerData->Standing = 3;
    // Changed staminas show that the next race takes over the state in which the horses finished
    // and does not read it again from the configuration.
    first.PlayerRacerData->HorseData->SetStamina(42);
    first.AIRacerDataList[1]->HorseData->SetStamina(33);

    // The rewards passed in are those of the round just finished, while the racer count, the
    // distance and the move limit come from round2.
    auto next = factory.CreateNextRaceData(*derbyConfig, *round2, derby->CurrentRoundData()->RewardDataList,
                                           first, 3);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->StateData->State, RaceState::None);
    EXPECT_EQ(next->RaceDistance, 200);
    // Three racers less the player leave two places for computer racers, which go to the best
    // placed among them.
    ASSERT_EQ(next->AIRacerDataList.size(), 2u);

    // The winner (second of the list) and the runner-up go on, in standing order, as the same racers.
    const auto& winner = *next->AIRacerDataList[0];
    const auto& runnerUp = *next->AIRacerDataList[1];
    EXPECT_EQ(winner.Id, first.AIRacerDataList[1]->Id);
    EXPECT_EQ(runnerUp.Id, first.AIRacerDataList[2]->Id);
    EXPECT_EQ(winner.HorseData->Name, first.AIRacerDataList[1]->HorseData->Name);
    EXPECT_EQ(winner.HorseData->AppearanceId, first.AIRacerDataList[1]->HorseData->AppearanceId);
    EXPECT_FLOAT_EQ(winner.HorseData->Stamina, 33);
    // The boxes are given out differently from the first round: the computer racers now take 1 and
    // 2, and the player has box 3.
    EXPECT_EQ(winner.StartingBoxPosition, 1);
    EXPECT_EQ(runnerUp.StartingBoxPosition, 2);
    EXPECT_EQ(winner.BoosterData->CurrentProgress, 10);
    EXPECT_EQ(runnerUp.BoosterData->CurrentProgress, 0) << "second place earned gold, not a charge";
    EXPECT_EQ(winner.RoundData->AllowedMoveCount, 15);
    EXPECT_EQ(winner.RoundData->RoundId, "round_2");

    const auto& player = *next->PlayerRacerData;
    EXPECT_EQ(player.StartingBoxPosition, 3);
    // The player finished third, so the third reward, a charge of 6, is already on its booster.
    EXPECT_EQ(player.BoosterData->CurrentProgress, 6);
    EXPECT_FLOAT_EQ(player.HorseData->Stamina, 42);
    EXPECT_EQ(player.BoosterData->ConfigData, config.boosters[BoosterType::Duck])
        << "the player keeps its booster";
    // Everyone at the line again: computer racers first, the player last.
    EXPECT_EQ(winner.Standing, 1);
    EXPECT_EQ(runnerUp.Standing, 2);
    EXPECT_EQ(player.Standing, 3);
}

TEST_F(DerbySetup, NextRoundsAreMadeOfTheirOwnKindAndWait) {
    // Three configuration types with the same racer count and wait, so that the kind of the round
    // is what differs between them.
    const std::shared_ptr<const RoundConfigData> rounds[] = {
        modetest::Round("plain", 5, 100),
        std::make_shared<SprintRoundConfigData>("sprint", RoundType::Sprint, 3.0f, 5, 100,
                                                std::vector<PlayLimitConfigDataPtr>{}, 10),
        std::make_shared<EliminationRoundConfigData>("elimination", RoundType::Elimination, 3.0f, 5, 100,
                                                     std::vector<PlayLimitConfigDataPtr>{}, 3),
    };
    const RoundType kinds[] = {RoundType::Default, RoundType::Sprint, RoundType::Elimination};
    for (int i = 0; i < 3; ++i) {
        // The record has to be made from the configuration's own kind. It starts in state None
        // with the full wait still to run, and the layout is found by the racer count of 5.
        auto round = factory.CreateNextRoundData(rounds[i]);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->RoundType, kinds[i]);
        EXPECT_EQ(round->StateData->State, RoundState::None);
        EXPECT_EQ(round->ConfigData, rounds[i]);
        EXPECT_FLOAT_EQ(round->RemainingDurationToStart, 3.0f);
        ASSERT_NE(round->InitialSpawnPointData, nullptr);
        EXPECT_EQ(round->InitialSpawnPointData->RacerCount, 5);
    }
    EXPECT_NE(dynamic_cast<GameplaySprintRoundData*>(factory.CreateNextRoundData(rounds[1]).get()), nullptr);
    auto elimination = factory.CreateNextRoundData(rounds[2]);
    // The type is asserted first, because the static_cast below would be undefined on a round of
    // another class.
    ASSERT_NE(dynamic_cast<GameplayEliminationRoundData*>(elimination.get()), nullptr);
    EXPECT_EQ(static_cast<GameplayEliminationRoundData&>(*elimination).TypedConfigData().QualifiedRacerCount,
              3);
}

TEST_F(DerbySetup, TheNextBoardPlayIsOnTheSameBoardWithEveryTileDroppingIn) {
    source.coreTutorialComplete = false;  // tiles start in place
    auto derby = FiveRacerDerby();
    ASSERT_NE(derby, nullptr);
    auto& previous = *derby->CurrentMatchData();
    // A count other than zero on the old match makes the later check meaningful: the new record
    // must start at 0 and not take over the 7.
    previous.MatchMoveCount = 7;
    std::vector<std::string> order;
    // Each tile notes its column and row when its state changes. The tile pointer is captured by
    // value, since the loop variable is gone by the time the event is raised.
    for (BoardTileData* tile : previous.BoardData->CurrentTileDataArray.Cells())
        tile->StateChangedEvent.Add([&order, tile](BoardTileData*, const framework::ZEventArgs&) {
            order.push_back(std::to_string(tile->IndexData.ColumnIndex) + "," +
                            std::to_string(tile->IndexData.RowIndex));
        });
    auto next = factory.CreateNextMatchData(previous);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, derby->CurrentMatchData());
    EXPECT_EQ(next->BoardData, previous.BoardData);
    EXPECT_EQ(next->GetState(), MatchState::None);
    EXPECT_EQ(next->MatchMoveCount, 0);
    for (const BoardTileData* tile : next->BoardData->CurrentTileDataArray.Cells())
        EXPECT_EQ(tile->State, BoardTileState::Spawning);
    // One change for each of the 6 x 6 tiles. The walk goes column by column, so the first six
    // entries are column 0 and the seventh, order[6], is the top of the next column at 1,0.
    ASSERT_EQ(order.size(), 36u);
    EXPECT_EQ(order[0], "0,0");
    EXPECT_EQ(order[1], "0,1") << "rows within a column";
    EXPECT_EQ(order[6], "1,0");
}

TEST_F(DerbySetup, AComputerMoveLandsAfterAWaitFromItsRange) {
    auto opponent = Opponent("ai_0");
    // The wait is drawn anew on each call, so fifty moves are tried against both ends of the
    // range.
    for (int i = 0; i < 50; ++i) {
        auto move = factory.CreateAIMatchData(*opponent);
        EXPECT_GE(move->RemainingInputDuration, 0.8f);
        EXPECT_LE(move->RemainingInputDuration, 1.6f);
        EXPECT_EQ(move->BlastData, nullptr);
    }
    auto fixed = std::make_shared<AINormalModeConfigData>("ai_fixed", "", MinMaxComponent(1.25f, 1.25f),
                                                          MinMaxComponent(50, 50), Difficulty::Easy,
                                                          std::vector<AIDerbyBasedConfigDataPtr>{});
    // With equal ends the range leaves no choice, so the exact value can be checked.
    EXPECT_FLOAT_EQ(factory.CreateAIMatchData(*fixed)->RemainingInputDuration, 1.25f);
}

// ---- What the set-up cannot do without -------------------------------------------------------------------

TEST_F(DerbySetup, ABoardWithoutAMoveIsTriedABoundedNumberOfTimes) {
    engine::ConsoleCapture console;
    modetest::LogChannels channels({"ModuleLog"});
    auto derby =
        factory.CreateNormalModeData(Derby({{modetest::Round("round_1", 3, 100)}, {}, GeneratedBoard(1, 1)}),
                                     Opponents(2), config.boosters[BoosterType::Duck], 0);
    ASSERT_NE(derby, nullptr) << "the last board is kept";
    // A single tile has no neighbour to match with, so each of the ten tries fails. The derby is
    // still made, without a stored hint, and code that reads the hint has to expect null here.
    EXPECT_EQ(derby->CurrentMatchData()->BoardData->CachedValidSelectedBoardTileData, nullptr);
    EXPECT_EQ(channels.Count("gave no board with a move in 10 tries"), 1);
}

TEST_F(DerbySetup, MissingPiecesStopTheSetUpWithAReason) {
    struct Case {
        const char* reason;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"no active horse", [&] { source.activeHorse = nullptr; }},
        {"is not configured", [&] { config.horses.erase("id_horse_beauty"); }},
        {"the board tile kinds are not loaded", [&] { config.tilesLoaded = false; }},
    };
    for (const auto& c : cases) {
        // The log capture is new for each case, so a message from an earlier case cannot be
        // counted again.
        modetest::LogChannels channels({"ModuleLog"});
        FakeSource freshSource;
        FakeConfig freshConfig;
        freshSource.activeHorse = ActiveHorse();
        // Everything a case may break is put back before the next one breaks its own piece.
        // Otherwise the first missing piece would go on stopping the set-up and hide the later
        // reasons.
        source = freshSource;
        config.horses = freshConfig.horses;
        config.tilesLoaded = true;
        c.breakIt();
        EXPECT_EQ(FiveRacerDerby(), nullptr) << c.reason;
        EXPECT_EQ(channels.Count(c.reason), 1) << c.reason;
    }
    modetest::LogChannels channels({"ModuleLog"});
    // The last case left the tile kinds unloaded. They have to be back, or the set-up could stop
    // for that reason and not for the missing board.
    config.tilesLoaded = true;
    auto noBoard = Derby({{modetest::Round("round_1", 3, 100)}});
    noBoard->InjectBoardConfigData(nullptr);
    EXPECT_EQ(factory.CreateNormalModeData(noBoard, Opponents(2), config.boosters[BoosterType::Duck], 0),
              nullptr);
    EXPECT_EQ(channels.Count("the derby has no board"), 1);
}

TEST_F(DerbySetup, ABoosterKindWithoutConfigurationStillRacesUncharged) {
    modetest::LogChannels channels({"ModuleLog"});
    // Bomb and Storm are the two kinds these opponents can draw, so whichever comes up has no
    // configuration. The player's Duck keeps its own.
    config.boosters.erase(BoosterType::Bomb);
    config.boosters.erase(BoosterType::Storm);
    auto derby = FiveRacerDerby();
    ASSERT_NE(derby, nullptr);
    for (const auto& ai : derby->CurrentRaceData()->AIRacerDataList) {
        EXPECT_EQ(ai->BoosterData->ConfigData, nullptr);
        EXPECT_TRUE(ai->BoosterData->BoosterType == BoosterType::Bomb ||
                    ai->BoosterData->BoosterType == BoosterType::Storm);
    }
    // One message for each of the four computer racers, even when two of them drew the same kind.
    EXPECT_EQ(channels.Count("no booster configuration for"), 4);
}

TEST(NormalModeDataFactoryConfiguration, ReportsWhatWouldStopADerby) {
    FakeConfig config;
    auto good = Derby({{modetest::Round("round_1", 5, 100), modetest::Round("round_2", 3, 100)}});
    std::vector<std::shared_ptr<const AIConfigData>> ais{Opponent("ai_0")};
    // The complete configuration must give an empty list first, so the problems found later come
    // from the changes below and not from the fakes.
    EXPECT_TRUE(NormalModeDataFactory::FindConfigurationProblems({good}, ais, config).empty());

    // The rounds go 4, 5, 5. Four racers have no layout, five after four is a growing field, and
    // round_2 appears twice. Five after five is allowed, so the message about more racers comes
    // only once.
    auto bad = Derby({{modetest::Round("round_1", 4, 100), modetest::Round("round_2", 5, 100),
                       modetest::Round("round_2", 5, 100)}});
    bad->InjectBoardConfigData(nullptr);
    config.boosters.erase(BoosterType::Storm);
    // Removing prince takes away the computer racers' default horse, and removing beauty takes the
    // one that an Easy racer such as ai_0 races on. These are reported as two separate problems.
    config.horses.erase("id_horse_prince");
    config.horses.erase("id_horse_beauty");
    auto slow = Horse("id_horse_slow");
    slow->HorseStatisticsDataList.erase(slow->HorseStatisticsDataList.begin());  // no Speed
    slow->HorseCarrotConsumeData.pop_back();                                     // no Furlong cost
    config.AddHorse(slow);
    config.names->NameList.clear();
    // Both derbies have the same Id, but the good one adds no line, so each message about the
    // derby belongs to the bad one.
    const auto problems = NormalModeDataFactory::FindConfigurationProblems({good, bad}, ais, config);
    const char* expected[] = {
        "Derby \"derby_test\": it has no board",
        "round \"round_1\" has 4 racers; only 3, 5 and 7 racers can be raced",
        "round \"round_2\" has more racers than the round before it",
        "the round Id \"round_2\" is used twice",
        "Racer \"ai_0\": its horse \"id_horse_beauty\" is not configured",
        "Booster Storm: a racer may race with it but it is not configured",
        "Horse \"id_horse_prince\": the computer racers' default horse is not configured",
        "Horse \"id_horse_slow\": it has no Speed rating",
        "Horse \"id_horse_slow\": it has no carrot cost for Furlong",
        "Opponent names: the list is empty",
    };
    for (const char* fragment : expected) {
        // Each text must be found in exactly one line, so a problem reported twice fails as well
        // as one left out.
        int found = 0;
        for (const auto& line : problems)
            found += line.find(fragment) != std::string::npos;
        EXPECT_EQ(found, 1) << fragment;
    }
    // The total must match too, which catches any further problem that the list above does not
    // name.
    EXPECT_EQ(problems.size(), std::size(expected));
}

}  // namespace
