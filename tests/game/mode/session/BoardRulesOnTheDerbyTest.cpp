// The board rules playing the derby the set-up made: the player's side reads its board play and booster
// through the derby model, follows the game state, and moves on to the next round's board play.
#include <gtest/gtest.h>

#include "../ManagerTestSupport.h"
#include "../ModeTestSupport.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/economy/MatchConfigData.h"
#include "data/config/economy/OpponentNameConfigData.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/Application.h"
#include "framework/core/EventBusService.h"
#include "game/mode/session/NormalModeDataFactory.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/match/GameplayPlayerProcessorModule.h"

namespace {

using modetest::Config;
using modetest::Source;

// The fixture makes a derby through the real factory and then drives the player's processor over
// it with Build, Begin and Register. TearDown goes back with UnRegister and End. Two opponents
// plus the player fill the three places that each of the two rounds asks for.
class BoardRulesOnTheDerby : public testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        bus.Build();
        auto board = std::make_shared<BoardScriptableConfigDataObject>();
        board->Id = "board_generated";
        board->DimensionsData = {7, 7};
        board->BoardWillBeCreatedInGame = true;
        std::vector<RoundConfigDataPtr> rounds{modetest::Round("round_1", 3, 100),
                                               modetest::Round("round_2", 3, 100)};
        derbyConfig = std::make_shared<NormalModeDerbyConfigData>(
            "derby", DerbyMode::Sprint, EnvironmentType::Day, std::vector<RacerStartConfigDataPtr>{}, 0,
            std::vector<HorseClass>{}, rounds, "board_generated");
        derbyConfig->InjectBoardConfigData(board);
        std::vector<std::shared_ptr<const AINormalModeConfigData>> opponents;
        for (const char* id : {"ai_a", "ai_b"})
            opponents.push_back(std::make_shared<AINormalModeConfigData>(
                id, "", MinMaxComponent(1, 2), MinMaxComponent(50, 60), Difficulty::Easy,
                std::vector<AIDerbyBasedConfigDataPtr>{}));
        derby = factory.CreateNormalModeData(derbyConfig, opponents,
                                             modetest::BoosterConfig(BoosterType::TNT), 0);
        // A fatal failure here leaves SetUp early and GoogleTest still runs TearDown, so processor
        // can be null there. That is why TearDown tests it before UnRegister and End.
        ASSERT_NE(derby, nullptr);
        processor = std::make_unique<GameplayPlayerProcessorModule>(
            std::make_shared<GameplayPlayerProcessorModuleData>(*derby, config.tiles, bus),
            BoardRandom{random.BoardSource(), random.BoardSource()});
        processor->Build();
        processor->Begin();
        processor->Register();
    }
    void TearDown() override {
        if (processor) {
            processor->UnRegister();
            processor->End();
        }
        // The processor goes before the world is reset, because it was built on the bus, the tile
        // kinds and the random source of this test.
        processor.reset();
        engine::Application::ResetWorld();
    }

    Source source;
    Config config;
    engine::RandomSource seeded{11};
    EngineNormalModeSetupRandom random{seeded};
    // Members are built in the order they are declared, so source, config and random have to stand
    // above the factory that takes them, and seeded above random.
    NormalModeDataFactory factory{source, config, random};
    framework::EventBusService bus;
    std::shared_ptr<NormalModeDerbyConfigData> derbyConfig;
    std::shared_ptr<NormalModeData> derby;
    std::unique_ptr<GameplayPlayerProcessorModule> processor;
};

TEST_F(BoardRulesOnTheDerby, ThePlayersSidePlaysTheCurrentBoardPlayWithThePlayersBooster) {
    ASSERT_NE(processor->MatchModule(), nullptr);
    // The addresses are compared, not the contents: the rules must work on the derby's own record,
    // otherwise their state changes would not show in CurrentMatchData.
    EXPECT_EQ(&processor->MatchModule()->MatchData(), derby->CurrentMatchData().get());
    EXPECT_EQ(processor->MatchModule()->BoosterModule().PlayerBoosterData(),
              derby->CurrentRaceData()->PlayerRacerData->BoosterData);

    // Before the derby is in play the rules end the cycle as soon as the board settles.
    processor->ModuleMatchInitiateCycle();
    EXPECT_EQ(derby->CurrentMatchData()->GetState(), MatchState::InitialBoardShift);
    processor->OnBoardShiftCompleted({{PlayLimitType::Move, 20}}, false, false);
    EXPECT_EQ(derby->CurrentMatchData()->GetState(), MatchState::None);

    derby->StateData->ChangeState(GameState::Play);
    // The game state and the round state are both set before the same cycle runs again. With the
    // game in play and the round in progress, the settled board now leads to WaitingInput, where
    // the first cycle fell back to None.
    derby->CurrentRoundData()->StateData->ChangeState(RoundState::InProgress);
    processor->ModuleMatchInitiateCycle();
    processor->OnBoardShiftCompleted({{PlayLimitType::Move, 20}}, false, false);
    EXPECT_EQ(derby->CurrentMatchData()->GetState(), MatchState::WaitingInput);

    // The next round plays on the same board, in a board play of its own.
    auto next = factory.CreateNextMatchData(*derby->CurrentMatchData());
    // A record has to be added before it can become current; UpdateCurrentMatch ignores one that
    // the derby does not hold.
    derby->AddNewMatch(next);
    derby->UpdateCurrentMatch(next);
    // The modules for the round are taken down and set up again after the current match has
    // changed, and the match module then points at the new record.
    processor->DeInitRoundBasedModules();
    processor->InitRoundBasedModules();
    EXPECT_EQ(&processor->MatchModule()->MatchData(), next.get());
    EXPECT_EQ(next->BoardData, derby->MatchDataList().front()->BoardData);
    processor->ModuleMatchInitiateCycle();
    EXPECT_EQ(next->GetState(), MatchState::InitialBoardShift);
    EXPECT_EQ(derby->MatchDataList().front()->GetState(), MatchState::WaitingInput)
        << "the earlier board play stays as it was";
}

}  // namespace
