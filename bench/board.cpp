// Board generation and the valid-move search on 8x8 boards with the default colour shares.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/board/BoardHelper.h"
#include "game/rules/board/BoardTileConfigDataSet.h"
#include "game/rules/board/Match3BoardGenerator.h"

namespace {
const BoardTileConfigDataSet& Kinds() {
    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    return kinds;
}

std::shared_ptr<BoardScriptableConfigDataObject> Asset8x8() {
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "Bench";
    asset->DimensionsData = {8, 8};
    asset->BoardWillBeCreatedInGame = true;
    return asset;
}

struct Sources {
    engine::RandomSource engineSource{1}, sharedSource{2};
    EngineBoardRandomSource engineRange{engineSource}, shared{sharedSource};
    Match3BoardGenerator generator{Kinds(), {engineRange, shared}};
};

// A whole new grid: colour draws, the move check, and 64 tiles with their ids.
void BM_GenerateBoard8x8(benchmark::State& state) {
    Sources sources;
    auto asset = Asset8x8();
    for (auto _ : state) {
        BoardTileGrid grid = sources.generator.GenerateBoard(*asset, BoardTileState::Spawning);
        benchmark::DoNotOptimize(grid.At(7, 7));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateBoard8x8);

// The hint after a move: the search on boards as they come out of the generator, where a pair usually
// turns up early.
void BM_FindValidMoveGenerated8x8(benchmark::State& state) {
    Sources sources;
    auto asset = Asset8x8();
    std::vector<BoardTileGrid> boards;
    for (int i = 0; i < 64; ++i)
        boards.push_back(sources.generator.GenerateBoard(*asset, BoardTileState::Idle));
    std::size_t i = 0;
    for (auto _ : state) {
        auto pair = BoardHelper::FindValidSelectedAndSwitchedTiles(boards[i++ & 63]);
        benchmark::DoNotOptimize(pair);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindValidMoveGenerated8x8);

// The worst case: no move anywhere, so every tile tries all four neighbours and every pattern.
void BM_FindValidMoveNone8x8(benchmark::State& state) {
    BoardTileGrid grid(8, 8);
    const BoardTileColorType diagonal[4] = {BoardTileColorType::Red, BoardTileColorType::Green,
                                            BoardTileColorType::Blue, BoardTileColorType::Yellow};
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            grid.Emplace(c, r, std::to_string(c * 8 + r),
                         Kinds().GetDefaultTileConfigData(diagonal[(c + r) % 4]), BoardTileIndexData(c, r),
                         BoardTileState::Idle);
    if (Match3BoardGenerator::HasPossibleMoves(grid))
        state.SkipWithError("the board has a move");
    for (auto _ : state) {
        auto pair = BoardHelper::FindValidSelectedAndSwitchedTiles(grid);
        benchmark::DoNotOptimize(pair);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindValidMoveNone8x8);

// The board's snapshot taken again over a live grid that has not changed since the last one, as at the
// start of a cascade step right after the board settled: every slot is already what it would become.
void BM_SnapshotUnchanged8x8(benchmark::State& state) {
    Sources sources;
    auto asset = Asset8x8();
    BoardTileGrid live = sources.generator.GenerateBoard(*asset, BoardTileState::Idle);
    BoardTileGrid snapshot;
    snapshot.AssignCopiesOf(live);
    for (auto _ : state) {
        snapshot.AssignCopiesOf(live);
        benchmark::DoNotOptimize(snapshot.At(7, 7));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnapshotUnchanged8x8);

// The snapshot after a swipe: two tiles traded cells, the rest stand as before.
void BM_SnapshotAfterSwap8x8(benchmark::State& state) {
    Sources sources;
    auto asset = Asset8x8();
    BoardTileGrid live = sources.generator.GenerateBoard(*asset, BoardTileState::Idle);
    BoardTileGrid snapshot;
    snapshot.AssignCopiesOf(live);
    const BoardTileIndexData a(3, 3), b(3, 4);
    for (auto _ : state) {
        live.Swap(a, b);
        snapshot.AssignCopiesOf(live);
        benchmark::DoNotOptimize(snapshot.At(7, 7));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnapshotAfterSwap8x8);
}  // namespace

BENCHMARK_MAIN();
