// A whole cascade step of the board rules on 8x8 boards (snapshot, empty, fall, refill, the next scan and the
// hint), and the target rules of the boosters whose shapes cost the most.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/board/GameplayBoardProcessorModule.h"
#include "game/rules/board/Match3BoardGenerator.h"
#include "game/rules/boosters/BoosterHelper.h"
#include "game/rules/match/MatchChecker.h"

namespace {
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

struct Bench {
    Bench() {
        // The channels as shipped, with the group dump off: it would dominate the step.
        framework::ZLogger logger;
        for (auto config : framework::LoggerFactory::ShippedConfigs()) {
            if (config.Name == framework::LoggerFactory::TEST_LOG)
                config.State = framework::ZLogState::Disable;
            logger.RegisterLogConfig(config);
        }
        auto asset = std::make_shared<BoardScriptableConfigDataObject>();
        asset->Id = "Bench";
        asset->DimensionsData = {8, 8};
        asset->BoardWillBeCreatedInGame = true;
        board = std::make_shared<BoardData>(asset, false, generator);
        MatchChecker::SetRandom(engineRange, floatRange);
    }
    ~Bench() { MatchChecker::ResetRandom(); }

    engine::RandomSource engineSource{1}, sharedSource{2};
    EngineBoardRandomSource engineRange{engineSource}, shared{sharedSource};
    EngineBoardFloatRandomSource floatRange{engineSource};
    Match3BoardGenerator generator{Kinds(), {engineRange, shared}};
    std::shared_ptr<BoardData> board;
};

// A row blasted by a booster, the tiles above falling into it and the column tops refilled, then the scan
// for the next cascade and the hint; the board is put back to rest between steps as the match cycle does.
void BM_BoosterBlastStep8x8(benchmark::State& state) {
    Bench bench;
    GameplayBoardProcessorModule processor(
        std::make_shared<GameplayBoardProcessorModuleData>(bench.board, Kinds()),
        {bench.engineRange, bench.shared});
    int row = 0;
    for (auto _ : state) {
        auto record = BoosterHelper::GetDuckBoosterAffectData(*bench.board, row++ & 7);
        MatchChecker::CheckBoosterMatchGroupData(*record, *bench.board, BoosterType::Duck);
        processor.UpdateBoardAfterBoosterBlast(*record);
        processor.SetBoardToDefault();
        benchmark::DoNotOptimize(bench.board->AutoMatchGroupDataList.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoosterBlastStep8x8);

// Every cascade of a fresh board played out after a random blast, until the board is quiet.
void BM_CascadeStep8x8(benchmark::State& state) {
    Bench bench;
    GameplayBoardProcessorModule processor(
        std::make_shared<GameplayBoardProcessorModuleData>(bench.board, Kinds()),
        {bench.engineRange, bench.shared});
    engine::RandomSource pick(3);
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (bench.board->AutoMatchGroupDataList.empty()) {
            std::vector<const BoardTileData*> tiles;
            for (int i = 0; i < 6; ++i)
                tiles.push_back(bench.board->CurrentTileDataArray.At(pick.Range(0, 8), pick.Range(0, 8)));
            GameplayBoosterBlastAffectData record({},
                                                  std::vector<MatchGroupData>{MatchGroupData(
                                                      BlastType::Booster, *tiles[0], tiles, tiles, 0, false)},
                                                  BoosterType::Firecrackers);
            processor.UpdateBoardAfterBoosterBlast(record);
        } else {
            AutoMatchResultData step{true, bench.board->AutoMatchGroupDataList};
            processor.UpdateBoardAfterAutoMatch(step);
        }
        processor.SetBoardToDefault();
        processor.UpdateBoardDataOnBlast();
        ++steps;
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_CascadeStep8x8);

void BM_StormSpiral5x5(benchmark::State& state) {
    Bench bench;
    const BoardTileData& center = *bench.board->CurrentTileDataArray.At(4, 4);
    for (auto _ : state) {
        auto record = BoosterHelper::GetStormBoosterAffectData(*bench.board, center, {5, 5});
        benchmark::DoNotOptimize(record->AffectedDataList.front()->AffectedTileDataList->size());
    }
}
BENCHMARK(BM_StormSpiral5x5);

void BM_Arsenal8x8(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        auto record = BoosterHelper::GetArsenalBoosterAffectDataList(*bench.board, {3, 5}, bench.engineRange,
                                                                     BoardRandomGeneratorFactory::Fresh());
        benchmark::DoNotOptimize(record->AffectedDataList.size());
    }
}
BENCHMARK(BM_Arsenal8x8);
}  // namespace

BENCHMARK_MAIN();
