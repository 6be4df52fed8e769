// rules-sim: plays random swipes on generated boards through the pointer, the board input, the player
// processor and the match module, with every board animation finished at once, and checks after every
// step, with its own searches, that the board is sound:
//   every cell holds a tile whose cell is that cell; tile ids are unique; whenever the cycle waits for
//   input again no line is left and a move exists, and the cached hint is the first move of an
//   independent search; the booster's charge stays within 0 and its activation count; the groups of the
//   last cascade scan share no tile (each tile blasts once per scan).
//
//   rules-sim [--moves N] [--seed S] [--columns C] [--rows R] [--verbose]
//
// Prints "moves=N violations=V" and exits 1 when V > 0, 2 when the input is wrong.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/shell/CommandLine.h"
#include "data/config/booster/BoosterConfigData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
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
#include "game/rules/input/BoardTileView.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "game/rules/match/GameplayPlayerProcessorModule.h"
#include "game/rules/match/MatchGroupData.h"

namespace {

// Plays the match rules without a screen: main builds a board, a booster, an event bus and one
// collider per cell, then feeds swipes or booster activations to the processor. The bus handlers
// never finish an animation themselves; they put a completion in a queue, and pump hands these to
// the processor one by one after the step has returned. The check runs after each step and each
// completion, reading the board directly and comparing it with HasLine and FirstMove, which share
// no code with the match module. Derby is the stand-alone race state the processor reads: running,
// in play and not ended for the whole run.
struct Derby final : IGameplayDerbyData {
    std::shared_ptr<GameplayMatchRecord> CurrentMatchData() const override { return match; }
    std::shared_ptr<IGameplayBoosterData> PlayerBoosterData() const override { return booster; }
    bool IsRoundRunning() const override { return true; }
    bool IsGameInPlay() const override { return true; }
    bool IsRaceEnded() const override { return false; }
    framework::ZEvent<>& GameStateChangedEvent() override { return changed; }
    std::shared_ptr<GameplayMatchRecord> match;
    std::shared_ptr<GameplayBoosterData> booster;
    framework::ZEvent<> changed;
};

// An empty cell gives -1, which no tile colour used here equals, so callers can tell it from a
// tile.
int Color(const BoardTileGrid& g, int c, int r) {
    const BoardTileData* t = g.At(c, r);
    return t ? static_cast<int>(t->TileColorType()) : -1;
}

// Length of the run of `color` through (c, r) along (dc, dr), counting the cell itself, with `colorAt`.
template <class F>
int Run(F colorAt, int columns, int rows, int c, int r, int dc, int dr, int color) {
    // The cell itself is counted without asking colorAt, so the caller must pass the colour that
    // stands there. In a row R R G R, asking for R at the third cell gives 1 + 2 to the left + 1
    // to the right = 4.
    int n = 1;
    for (int k = 1;; ++k) {
        int x = c + dc * k, y = r + dr * k;
        if (x < 0 || y < 0 || x >= columns || y >= rows || colorAt(x, y) != color)
            break;
        ++n;
    }
    for (int k = 1;; ++k) {
        int x = c - dc * k, y = r - dr * k;
        if (x < 0 || y < 0 || x >= columns || y >= rows || colorAt(x, y) != color)
            break;
        ++n;
    }
    return n;
}

// Tests the run through every cell in both directions, so a line is found from whichever of its
// cells comes first. Diagonals do not count.
bool HasLine(const BoardTileGrid& g) {
    auto at = [&](int c, int r) { return Color(g, c, r); };
    for (int c = 0; c < g.ColumnCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r) {
            int color = at(c, r);
            // Without this skip three empty cells side by side, all -1, would pass for a line.
            if (color < 0)
                continue;
            if (Run(at, g.ColumnCount(), g.RowCount(), c, r, 1, 0, color) >= 3)
                return true;
            if (Run(at, g.ColumnCount(), g.RowCount(), c, r, 0, 1, color) >= 3)
                return true;
        }
    return false;
}

// The first (tile, neighbour) exchange, column by column, row by row, each tile right, left, up, down,
// that puts the moved tile into a line of its colour at the neighbour's cell.
bool FirstMove(const BoardTileGrid& g, int& fc, int& fr, int& tc, int& tr) {
    // The order is part of the result: check compares the cached hint with the first hit, so
    // another order would pick another move wherever a tile has more than one.
    const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int c = 0; c < g.ColumnCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r)
            for (const auto& d : dirs) {
                int nc = c + d[0], nr = r + d[1];
                if (nc < 0 || nr < 0 || nc >= g.ColumnCount() || nr >= g.RowCount())
                    continue;
                // The exchange is only imagined: the lambda answers with the two colours swapped
                // and the grid stays untouched. In a row R R G R, moving the last R left gives R R
                // R G, and the run through the third cell is 3.
                int moved = Color(g, c, r);
                auto at = [&](int x, int y) {
                    if (x == nc && y == nr)
                        return moved;
                    if (x == c && y == r)
                        return Color(g, nc, nr);
                    return Color(g, x, y);
                };
                // Only the moved tile's line counts here. When the exchange lines up the neighbour
                // instead, it is found once the loop reaches that neighbour as the moving tile, so
                // the order within a pair has a meaning.
                if (Run(at, g.ColumnCount(), g.RowCount(), nc, nr, 1, 0, moved) >= 3 ||
                    Run(at, g.ColumnCount(), g.RowCount(), nc, nr, 0, 1, moved) >= 3) {
                    // The four outputs are written only on success; after a false result they hold
                    // what the caller put there.
                    fc = c, fr = r, tc = nc, tr = nr;
                    return true;
                }
            }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays random swipes with the board rules and checks the board after every step"};
    long long moves = 10000;
    std::uint64_t seed = 1;
    int columns = 8, rows = 8;
    bool verbose = false;
    using app::CommandLine;
    app.add_option("--moves", moves, "swipes to play")
        ->transform(CommandLine::Integer<long long>(0, 100000000));
    app.add_option("--seed", seed, "seed of every random source")
        ->transform(CommandLine::Integer<std::uint64_t>());
    app.add_option("--columns", columns, "board columns")->transform(CommandLine::Integer<int>(3, 32));
    app.add_option("--rows", rows, "board rows")->transform(CommandLine::Integer<int>(3, 32));
    app.add_flag("--verbose", verbose, "print each violation");
    if (auto status = CommandLine::Parse(app, argc, argv, "rules-sim"))
        return *status;

    {
        framework::ZLogger logger;
        // Quiet: the group dumps of every step would drown the report.
        for (auto config : framework::LoggerFactory::ShippedConfigs()) {
            // The loop works on a copy of each shipped config, so only what this logger registers
            // is switched off.
            config.State = framework::ZLogState::Disable;
            logger.RegisterLogConfig(config);
        }
    }
    // Every random source is seeded from the one option, each with a different derived value, so
    // the same seed and board size replay the same run. The arithmetic is unsigned and wraps on
    // overflow, so any 64-bit seed is usable.
    engine::Random::InitState(seed);
    framework::ZExtensions::SeedRng(seed ^ 0x9E3779B97F4A7C15ull);
    // The booster's random target comes from a generator made per activation; its seed must follow ours too.
    BoardRandomGeneratorFactory::SeedFresh(seed * 0xBF58476D1CE4E5B9ull + 3);
    // Swipes draw from a source of their own, so picking them does not shift the numbers the board
    // and booster get. Seed 1 gives 7920 here, seed 0 gives 1.
    engine::RandomSource swipes(seed * 7919 + 1);

    engine::Application::ResetWorld();
    engine::Input::Reset();
    // Layers have to be defined before the tiles below look up their number by name.
    engine::LayerMask::Define("BoardTile");
    engine::LayerMask::Define("InputBlocker");
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    // Tiles sit on whole coordinates from 0, so the middle of 8 columns is 3.5, not 4.
    camGo->transform().SetPosition({(columns - 1) / 2.0f, (rows - 1) / 2.0f, -10});
    auto* camera = camGo->AddComponent<engine::Camera>();
    // The view grows with the longer side, 8 for an 8 by 8 board and 32 for 32 by 3.
    camera->SetOrthographicSize(static_cast<float>(std::max(columns, rows)));
    engine::GameObject::Create("Input")->AddComponent<GameInputManager>();

    static const BoardTileConfigDataSet kinds = BoardTileConfigDataSet::EveryKind();
    auto asset = std::make_shared<BoardScriptableConfigDataObject>();
    asset->Id = "rules-sim";
    asset->DimensionsData = {columns, rows};
    asset->BoardWillBeCreatedInGame = true;
    // Emptied first so that the five colours, 20 percent each, are the only entries and add up to
    // 100.
    asset->TileColorTypePercentage.clear();
    for (int c = 0; c < 5; ++c)
        asset->TileColorTypePercentage.emplace_back(static_cast<BoardTileColorType>(c), 20.0f);
    // Asked before the generator runs: on a layout that can hold no move, every wait for input
    // would count as a violation.
    if (std::string problem; !asset->CanHoldAMove(&problem)) {
        std::fprintf(stderr, "rules-sim: --columns %d --rows %d: %s\n", columns, rows, problem.c_str());
        return 2;
    }
    Match3BoardGenerator generator(kinds, BoardRandom::Default());
    auto board = std::make_shared<BoardData>(asset, false, generator);
    // As the game mode does for a board made in game: the hint starts on the board's first move.
    {
        auto [first, second] = BoardHelper::FindValidSelectedAndSwitchedTiles(board->CurrentTileDataArray);
        board->SetCachedValidSwitchBoardTiles(first, second);
    }

    Derby derby;
    derby.match = std::make_shared<GameplayMatchRecord>(board, nullptr, MatchState::None);
    // Used both as the booster's requirement and as the upper bound in check, so the two cannot
    // drift apart.
    constexpr int kBoosterCount = 30;
    auto config = std::make_shared<BombBoosterConfigData>(
        std::make_shared<BoosterRankConfigData>(StarRank::Bronze, 0), "Bomb", "", "", "Bomb", 3, 3,
        std::make_shared<BoosterActivationRequirementsConfigData>(BoardTileColorType::Red, kBoosterCount));
    auto boosterRecord = std::make_shared<BoosterData>();
    boosterRecord->BoosterType = BoosterType::Bomb;
    boosterRecord->ConfigData = config;
    derby.booster = std::make_shared<GameplayBoosterData>(boosterRecord);
    framework::EventBusService bus;
    bus.Build();

    std::vector<BoardTileView*> views;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            engine::GameObject* go = engine::GameObject::Create("Tile");
            go->transform().SetPosition({static_cast<float>(c), static_cast<float>(r), 0});
            go->SetLayer(engine::LayerMask::NameToLayer("BoardTile"));
            // Colliders one unit wide on cells one unit apart cover the board without gaps, so a
            // press on a cell's centre meets that cell's view.
            go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
            views.push_back(go->AddComponent<BoardTileView>());
        }
    // Views stay where they are and only their data changes. They were created column by column,
    // so the index is column * rows + row: with 8 rows, column 2 row 3 is view 19. It must run
    // after tiles move, or the next swipe would pick up the tile that used to be there.
    auto bind = [&] {
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
                views[static_cast<std::size_t>(c * rows + r)]->Data = board->CurrentTileDataArray.At(c, r);
    };
    bind();

    // The presenter: every animation ends once the current step has returned.
    enum class Completion { Shift, Denied };
    // Handlers only append here. Calling the processor from inside a handler would re-enter it
    // while it is still publishing the event.
    std::deque<Completion> pending;
    bus.Register<SwitchGameplayActionEvent>([&](const SwitchGameplayActionEvent& e) {
        // An event without a result queues nothing, so pump makes no completion call for it.
        if (!e.SwitchMatchResultData)
            return;
        // A denied switch ends through its own processor call; every other result ends as a board
        // shift.
        pending.push_back(e.SwitchMatchResultData->MatchResult == MatchResult::Denied ? Completion::Denied
                                                                                      : Completion::Shift);
    });
    long long cascades = 0, regenerations = 0;
    bus.Register<AutoMatchGameplayActionEvent>([&](const AutoMatchGameplayActionEvent&) {
        ++cascades;
        pending.push_back(Completion::Shift);
    });
    bus.Register<BoosterBlastGameplayActionEvent>(
        [&](const BoosterBlastGameplayActionEvent&) { pending.push_back(Completion::Shift); });
    bus.Register<BoosterColorChangeGameplayActionEvent>(
        [&](const BoosterColorChangeGameplayActionEvent&) { pending.push_back(Completion::Shift); });
    bus.Register<RegenerateBoardGameplayEvent>([&](const RegenerateBoardGameplayEvent&) {
        ++regenerations;
        pending.push_back(Completion::Shift);
    });

    GameplayPlayerProcessorModule processor(
        std::make_shared<GameplayPlayerProcessorModuleData>(derby, kinds, bus), BoardRandom::Default());
    processor.Build();
    processor.Begin();
    processor.Register();
    // The same constant map goes into every completion, so the moves left stay at 1000 however
    // many swipes are played.
    const PlayLimitMap limits{{PlayLimitType::Move, 1000.0f}};

    long long violations = 0;
    // Counts every finding, printed or not. One broken step can add several, so the total is not a
    // number of moves.
    auto violation = [&](long long move, const char* what) {
        ++violations;
        if (verbose)
            std::printf("move %lld: %s\n", move, what);
    };
    // The tile, group and charge rules are tested in every state; the line, move and hint rules
    // only when the cycle waits for input.
    auto check = [&](long long move) {
        const BoardTileGrid& g = board->CurrentTileDataArray;
        std::unordered_set<std::string> ids;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                const BoardTileData* t = g.At(c, r);
                if (!t) {
                    // An empty cell has no index or id to read, so the remaining tile tests are
                    // skipped for it.
                    violation(move, "empty cell");
                    continue;
                }
                if (t->IndexData.ColumnIndex != c || t->IndexData.RowIndex != r)
                    violation(move, "tile in the wrong cell");
                // insert reports false when the id is already in the set, so three tiles with one
                // id count as two violations.
                if (!ids.insert(t->Id).second)
                    violation(move, "duplicate id");
            }
        // The scan that followed the last switch, cascade, booster or colour change.
        std::unordered_set<std::string> blasted;
        // One set spans all groups, so a tile listed twice inside a single group is counted as
        // well.
        for (const MatchGroupData& group : board->AutoMatchGroupDataList)
            for (const BlastedTileData& tile : group.BlastTileDataList)
                if (!blasted.insert(tile.BoardTileData.Id).second)
                    violation(move, "a tile in two groups of one cascade scan");
        int charge = derby.booster->GetCurrentProgress();
        if (charge < 0 || charge > kBoosterCount)
            violation(move, "booster charge out of range");
        // In the middle of a cascade a line may rightly stand on the board, so the rules below
        // would raise false alarms there.
        if (processor.MatchModule()->State() != MatchState::WaitingInput)
            return;
        if (HasLine(g))
            violation(move, "line left while waiting for input");
        int fc = 0, fr = 0, tc = 0, tr = 0;
        if (!FirstMove(g, fc, fr, tc, tr)) {
            violation(move, "no move while waiting for input");
            // Without a move there are no coordinates to compare the hint with.
            return;
        }
        const BoardTileData* a = board->CachedValidSelectedBoardTileData;
        const BoardTileData* b = board->CachedValidSwitchedBoardTileData;
        // The null tests come first and stop the reads behind them. The direction has to match
        // too: the right pair with its two tiles exchanged is a violation.
        if (!a || !b || a->IndexData.ColumnIndex != fc || a->IndexData.RowIndex != fr ||
            b->IndexData.ColumnIndex != tc || b->IndexData.RowIndex != tr)
            violation(move, "cached hint is not the first move");
    };
    // A completion can raise an event that queues the next one, as in a chain of cascades, so the
    // loop runs until the queue stays empty. The entry is taken off before the call, which may
    // append to the same queue.
    auto pump = [&](long long move) {
        while (!pending.empty()) {
            Completion next = pending.front();
            pending.pop_front();
            if (next == Completion::Shift)
                processor.OnBoardShiftCompleted(limits, false, false);
            else
                processor.OnSwitchDeniedCompleted(limits, false);
            bind();
            check(move);
        }
    };
    auto frame = [] { engine::Application::Step(1, 1.0 / 60); };

    // The opening completion is queued by hand instead of by an event. Findings from this start
    // are reported as move 0.
    processor.ModuleMatchInitiateCycle();
    pending.push_back(Completion::Shift);
    pump(0);
    const float pixels = camera->WorldToScreenPoint({1, 0, 0}).x - camera->WorldToScreenPoint({0, 0, 0}).x;
    // Six tenths of a cell, but at least 40 pixels: a 100 pixel cell gives 60, while a 50 pixel
    // cell would give 30 and is raised to 40.
    const float swipe = std::max(40.0f, pixels * 0.6f);
    for (long long move = 1; move <= moves; ++move) {
        GameplayMatchModule& match = *processor.MatchModule();
        // The draw happens only when the booster is ready, then fires it one time in four.
        // Otherwise the turn is a normal swipe.
        if (match.BoosterModule().AllowActivateBooster() && swipes.Range(0, 4) == 0) {
            match.ActivateBooster();
        } else {
            // The three draws run in this order, which a replay of the seed depends on. Swipes
            // from an edge cell that point off the board are played too.
            int c = swipes.Range(0, columns), r = swipes.Range(0, rows), d = swipes.Range(0, 4);
            engine::Vec3 at = camera->WorldToScreenPoint({static_cast<float>(c), static_cast<float>(r), 0});
            const float dx[4] = {0, 0, -swipe, swipe}, dy[4] = {swipe, -swipe, 0, 0};
            // Press, drag and release each get a frame of their own, so the input code sees them
            // one after another rather than all at once.
            engine::InputInjector::PointerDown({at.x, at.y});
            frame();
            engine::InputInjector::PointerMove({at.x + dx[d], at.y + dy[d]});
            frame();
            engine::InputInjector::PointerUp({at.x + dx[d], at.y + dy[d]});
            frame();
        }
        // Checked once before any completion, so the state right after the swipe is covered even
        // when it queued nothing.
        check(move);
        pump(move);
        // The queue is empty here, so a state other than waiting is worth showing; it is printed
        // but not counted.
        if (verbose && processor.MatchModule()->State() != MatchState::WaitingInput)
            std::printf("move %lld: state %s\n", move,
                        std::string(ToString(processor.MatchModule()->State())).c_str());
    }
    // Taken down in the reverse order of Begin and Register.
    processor.UnRegister();
    processor.End();
    if (verbose)
        std::printf("matched=%d boosters=%d cascades=%lld regenerations=%lld\n", derby.match->MatchMoveCount,
                    derby.match->UsedBoosterCount, cascades, regenerations);
    std::printf("moves=%lld violations=%lld\n", moves, violations);
    return violations == 0 ? 0 : 1;
}
