// Whole moves of the match cycle on an 8x8 board, on one core: the switch of the board's hinted move, its
// blasts and special tiles, gravity, refill and every cascade step until the board waits for input again,
// with every animation finished at once. Reports moves per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/config/booster/BoosterConfigData.h"
#include "engine/core/Random.h"
#include "framework/core/EventBusService.h"
#include "framework/core/ZExtensions.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardRandom.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/boosters/GameplayBoosterData.h"
#include "game/rules/match/GameplayMatchModule.h"

namespace {

void BM_WholeMove(benchmark::State& state) {
    {
        framework::ZLogger logger;
        for (auto config : framework::LoggerFactory::ShippedConfigs()) {
            config.State = framework::ZLogState::Disable;
            logger.RegisterLogConfig(config);
        }
    }
    engine::Random::InitState(1);
    framework::ZExtensions::SeedRng(2);
    BoardRandomGeneratorFactory::SeedFresh(3);
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "Bench";
    asset->DimensionsData = {8, 8};
    asset->BoardWillBeCreatedInGame = true;
    Match3BoardGenerator generator(kinds, BoardRandom::Default());
    auto board = std::make_shared<BoardData>(asset, false, generator);
    auto [first, second] = BoardHelper::FindValidSelectedAndSwitchedTiles(board->CurrentTileDataArray);
    board->SetCachedValidSwitchBoardTiles(first, second);

    auto record = std::make_shared<GameplayMatchRecord>(board, nullptr, MatchState::WaitingInput);
    auto boosterRecord = std::make_shared<BoosterData>();
    boosterRecord->BoosterType = BoosterType::Bomb;
    boosterRecord->ConfigData = std::make_shared<BombBoosterConfigData>(
        std::make_shared<BoosterRankConfigData>(StarRank::Bronze, 0), "Bomb", "", "", "Bomb", 3, 3,
        std::make_shared<BoosterActivationRequirementsConfigData>(BoardTileColorType::Red, 30));
    framework::EventBusService bus;
    bus.Build();
    GameplayMatchModule module(std::make_shared<GameplayMatchModuleData>(
        record, std::make_shared<GameplayBoosterData>(boosterRecord), kinds, bus));
    module.Build();
    module.Begin();
    const PlayLimitMap limits{{PlayLimitType::Move, 1000.0f}};

    for (auto _ : state) {
        if (module.BoosterModule().AllowActivateBooster()) {
            module.ActivateBooster();
        } else {
            BoardTileData* from = board->CachedValidSelectedBoardTileData;
            BoardTileData* to = board->CachedValidSwitchedBoardTileData;
            int dc = to->IndexData.ColumnIndex - from->IndexData.ColumnIndex;
            int dr = to->IndexData.RowIndex - from->IndexData.RowIndex;
            InputDirection direction = dc > 0   ? InputDirection::Right
                                       : dc < 0 ? InputDirection::Left
                                       : dr > 0 ? InputDirection::Up
                                                : InputDirection::Down;
            module.InitiateGameplayAction(from);
            module.ConcludeGameplayAction(from, direction);
        }
        do
            module.OnBoardShiftCompleted(limits, false, true);
        while (module.State() != MatchState::WaitingInput);
    }
    state.counters["moves_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    module.End();
}
// The same moves from the same seeds in every run: what a move costs changes along the sequence (long
// cascades, boosters), so a number of moves picked by the clock would measure other work each time.
BENCHMARK(BM_WholeMove)->Iterations(250000);

}  // namespace

BENCHMARK_MAIN();
