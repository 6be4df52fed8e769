/*
 * Builds and animates the tile board of a match: one background square and one tile controller per
 * cell, arranged by column and then row. The board data decides what lies where, and the
 * controllers in _tiles follow it, each bound to a tile record and shown through a pooled view. A
 * blast or recolour is first given its list of tiles to wait for and then played; when the last of
 * them reports back, a blast re-indexes, spawns and shifts the board, while a recolour only raises
 * its event. Delayed steps go through After, which ties them to the life of _alive.
 */
#include "presentation/board/board/BoardController.h"

#include <algorithm>
#include <utility>

#include "data/tutorial/TutorialActionData.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldClip.h"
#include "framework/core/IEventBusService.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "game/rules/match/GameplayBusEvents.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/EventBusManager.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tutorial/TutorialEventArgs.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/board/BoardHelper.h"
#include "services/ServiceContainer.h"
#include "services/assets/MVCFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"

using presentation::BoardHelper;
using TileView = presentation::BoardTileView;

namespace {

using Anim = GameplayAnimationConfig;

// Each column starts falling after a random delay up to this.
constexpr float kMaxColumnDelay = 0.1f;
// A thunder's bolts strike at the end of its effect, less the effect's own lead-in: its match pop (and
// that of any combination with it) comes this much earlier than its place in the timeline.
constexpr float kThunderMatchLead =
    Anim::BOARD_SPECIAL_TILE_BLAST_VFX_DURATION - Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_VFX_EXTRA_DURATION;
// A tile turning special starts turning when the tiles merging into it are most of the way there.
constexpr float kConvertLead = 0.8f * Anim::BOARD_TILE_MERGE_ANIMATION_DURATION;
// After the regenerated board's whirlpool, one short beat before it falls in.
constexpr float kRegenerateWait = Anim::BOARD_TILE_WHIRLPOOL_ANIMATION_DURATION + 0.05f;

// A lone Thunder blast is not counted here. PlayMatchAnimations recognises that case by the type
// of the tile itself, and needs this test for the other special tile of a combination, which may
// not be a Thunder.
bool IsThunderCombination(BlastType type) {
    return type == BlastType::ArrowThunder || type == BlastType::BombThunder ||
           type == BlastType::ThunderThunder;
}

// Compares addresses, not tile ids. That is enough for the waiting lists, which hold the
// controllers of this board and must not hold one twice.
template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The flag is created with the controller, so After has a token to hand out from the start. Its
// value stays true; what cancels pending calls is the shared object being released, in OnDeInit or
// together with the controller.
BoardController::BoardController() : _alive(std::make_shared<bool>(true)) {}

// The waiting lists hold plain pointers into controllers owned by _tiles. The handlers must come
// off here, while those controllers still exist, because the members are destroyed only after this
// body has run.
BoardController::~BoardController() {
    StopWaitingForBlasts();
    StopWaitingForColorChanges();
}

// [SECTION] Building ----------------------------------------------------------------------------------------

void BoardController::OnInit() {
    InitializeBoardTileBackgroundMVCs();
    InitializeBoardTileMVCs();
    ClipTilesToTheBoard();
}

// New tiles fall in from above the board, over the race: they show only once inside the board's window,
// its cells and gaps with the mask's padding round them (room for a top-row tile bouncing as it lands).
void BoardController::ClipTilesToTheBoard() {
    const ::BoardData* board = _model ? _model->BoardData() : nullptr;
    BoardView* view = View();
    engine::Transform* tiles = view ? view->TransformBoardTilesParent() : nullptr;
    if (!board || !tiles)
        return;
    // An existing clip is reused, so setting the board up again on the same parent changes the
    // window instead of adding a second component.
    auto* clip = tiles->gameObject().GetComponent<engine::WorldClip>();
    if (!clip)
        clip = tiles->gameObject().AddComponent<engine::WorldClip>();
    const engine::Vec2 cell = CellSize();
    const engine::Vec3 scale = CellScale();
    // Length of the window along one axis: the cells, the gaps between them and the padding once.
    // Eight cells of size 1 with a gap of 0.1 and a padding of 0.2 give 8 + 0.7 + 0.2 = 8.9.
    const auto line = [](int count, float size) {
        return static_cast<float>(count) * size +
               static_cast<float>(count - 1) * BoardHelper::_defaultOffset +
               BoardHelper::_boardMaskTotalPaddingSize;
    };
    const engine::Vec2 size{line(board->CurrentTileDataArray.ColumnCount(), cell.x * scale.x),
                            line(board->CurrentTileDataArray.RowCount(), cell.y * scale.y)};
    // The rectangle is given by its lower corner and size in the tile parent's own space, centred
    // on its origin: a width of 8.9 runs from -4.45 to 4.45.
    clip->SetLocalRect({-size.x / 2, -size.y / 2, size.x, size.y});
}

// A size supplied through the model's services wins. Otherwise the background template's sprite is
// measured, so squares, tiles and clip window all derive from the same cell.
engine::Vec2 BoardController::CellSize() const {
    if (_model)
        if (const auto& size = _model->Services().CellSize)
            return *size;
    return BoardHelper::MeasureTemplateSprite(PresentationConfig::BOARDTILEBACKGROUND_VIEW);
}

// The scale depends on the cell size and on the number of columns and rows, so it is the same for
// the whole board. Without board data it falls back to 1, which leaves sizes unchanged.
engine::Vec3 BoardController::CellScale() const {
    const ::BoardData* board = _model ? _model->BoardData() : nullptr;
    if (!board)
        return {1, 1, 1};
    return BoardHelper::CalculateCellScale(CellSize(), board->CurrentTileDataArray.ColumnCount(),
                                           board->CurrentTileDataArray.RowCount());
}

// Takes zero-based indices like the rest of this class, but the helper counts from one: cell (0,
// 0) is passed on as (1, 1). Without a board or a tile parent the result is a default vector,
// which callers cannot tell from a real position.
engine::Vec2 BoardController::CellPosition(int column, int row, engine::Vec3 scale) const {
    const ::BoardData* board = _model ? _model->BoardData() : nullptr;
    BoardView* view = View();
    engine::Transform* centre = view ? view->TransformBoardTilesParent() : nullptr;
    if (!board || !centre)
        return {};
    return BoardHelper::CalculateCellPosition(CellSize(), column + 1, row + 1, scale, *centre,
                                              board->CurrentTileDataArray.ColumnCount(),
                                              board->CurrentTileDataArray.RowCount());
}

// Builds the squares without showing them; OnShow does that. The old grid is cleared before the
// checks, so a missing board or view leaves an empty grid, which BackgroundControllerAt answers
// with null.
void BoardController::InitializeBoardTileBackgroundMVCs() {
    _backgrounds.clear();
    const ::BoardData* board = _model ? _model->BoardData() : nullptr;
    BoardView* view = View();
    if (!board || !view)
        return;
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    const engine::Vec3 scale = CellScale();
    const auto& make = _model->Services().MakeBackgroundView;
    _backgrounds.resize(static_cast<std::size_t>(grid.ColumnCount()));
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        auto& column = _backgrounds[static_cast<std::size_t>(c)];
        for (int r = 0; r < grid.RowCount(); ++r) {
            auto data = std::make_shared<BoardTileBackgroundModelData>(
                BoardTileIndexData(c, r), BoardTileBackgroundModelData::IsDarkCell(c, r),
                CellPosition(c, r, scale), scale);
            engine::Transform* parent = view->TransformBoardTilesBackgroundParent();
            BoardTileBackgroundView* square = nullptr;
            // A factory function from the services takes precedence over the game's asset factory.
            // If neither is there, the controller is still created, with a null view, so that the
            // grid keeps one entry per cell and the indices stay right.
            if (make) {
                square = make(parent);
            } else if (app::MVCFactory* factory = app::MVCFactory::Instance()) {
                square = factory->CreateViewWithAddressables<BoardTileBackgroundView>(
                    BoardTileBackgroundView::TemplateName, app::MainKey::Game, parent);
            }
            auto controller = std::make_unique<BoardTileBackgroundController>();
            controller->Init(std::make_shared<BoardTileBackgroundModel>(std::move(data)), square);
            column.push_back(std::move(controller));
        }
    }
}

// Writes each tile's place and scale into its record, not into a view. It has to run before the
// views are spawned from those records, and again when the board gets new records, as in
// RegenerateBoard. Empty cells are skipped.
void BoardController::WriteTilePlacements() {
    ::BoardData* board = _model ? _model->BoardData() : nullptr;
    if (!board)
        return;
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    const engine::Vec3 scale = CellScale();
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            if (BoardTileData* tile = grid.At(c, r)) {
                const engine::Vec2 at = CellPosition(c, r, scale);
                tile->SetPosition({at.x, at.y, 0});
                tile->SetScale(scale);
            }
}

// Binds a view from the pool to a controller that already has its model. On failure the controller
// keeps the model but gets a null view, and the result is false so that the caller does not spawn
// it. The board's own model must exist, as it is read without a check.
bool BoardController::GiveView(BoardTileController& controller) {
    const auto& take = _model->Services().TakeTileView;
    TileView* view = take ? take() : nullptr;
    BoardView* board = View();
    if (!view || !board) {
        engine::Console::Error(
            "BoardController: no tile view to show a tile with (is the tile pool set up?)");
        controller.Init(controller.Model(), nullptr);
        return false;
    }
    view->transform().SetParent(board->TransformBoardTilesParent(), false);
    controller.Init(controller.Model(), view);
    return true;
}

void BoardController::InitializeBoardTileMVCs() {
    _tiles.clear();
    ::BoardData* board = _model ? _model->BoardData() : nullptr;
    if (!board || !View())
        return;
    WriteTilePlacements();
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    // The models refer to tile records by pointer. The shallow copy shares the records and keeps
    // them alive for the controllers even after the board data has replaced its grid.
    _heldTiles = grid.ShallowCopy();
    _tiles.resize(static_cast<std::size_t>(grid.ColumnCount()));
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        auto& column = _tiles[static_cast<std::size_t>(c)];
        // Sized up front so that a controller sits at the same column and row as its tile; a cell
        // without a tile keeps a null pointer, which is why loops over _tiles test each entry.
        column.resize(static_cast<std::size_t>(grid.RowCount()));
        for (int r = 0; r < grid.RowCount(); ++r) {
            BoardTileData* tile = grid.At(c, r);
            if (!tile)
                continue;
            auto controller = std::make_unique<BoardTileController>();
            // The first Init only attaches the model. GiveView then reads that model back from the
            // controller and initialises it again together with the view.
            controller->Init(std::make_shared<BoardTileModel>(std::make_shared<BoardTileModelData>(tile)),
                             nullptr);
            GiveView(*controller);
            column[static_cast<std::size_t>(r)] = std::move(controller);
        }
    }
}

// [SECTION] Lifecycle -------------------------------------------------------------------------------------

void BoardController::OnShow() {
    for (auto& column : _backgrounds)
        for (auto& square : column)
            square->Show();
    ShowBoardTileMVCs();
}

void BoardController::ShowBoardTileMVCs() {
    // The services can answer this question in place of the tutorial helper. The answer decides
    // whether the tiles wait, hidden, for the first fall or stand on the board at once without a
    // spawn animation.
    const auto& query = _model->Services().IsCoreTutorialComplete;
    const bool coreComplete = query ? query() : TutorialHelper::IsPartComplete(TutorialPartId::Core);
    for (auto& column : _tiles)
        for (auto& tile : column) {
            if (!tile)
                continue;
            if (coreComplete) {
                // The round's first fall fills the board.
                tile->Hide();
            } else {
                // The tutorial's board stands from the first frame.
                tile->Spawn(false);
            }
        }
}

void BoardController::OnHide() {
    for (auto& column : _backgrounds)
        for (auto& square : column)
            square->Hide();
    for (auto& column : _tiles)
        for (auto& tile : column)
            if (tile)
                tile->Hide();
}

void BoardController::OnDeInit() {
    // The handlers come off before any tile is shut down, as both waiting lists point at
    // controllers that are released further down.
    StopWaitingForBlasts();
    StopWaitingForColorChanges();
    // With the waiting lists now empty, these flags are what keeps TryFinishBlast and
    // TryFinishColorChange from taking the animations for finished and moving on with a board that
    // is being taken down.
    _blastInProgress = _colorChangeInProgress = false;
    for (auto& column : _backgrounds)
        for (auto& square : column) {
            // The view is fetched before DeInit so that its object can still be destroyed
            // afterwards, whatever the controller does with its reference.
            BoardTileBackgroundView* view = square->View();
            square->DeInit();
            // The squares were made for this board; the tiles' views belong to the pool.
            if (view)
                engine::GameObject::Destroy(&view->gameObject());
        }
    for (auto& column : _tiles)
        for (auto& tile : column)
            if (tile)
                tile->DeInit();
    // Retired controllers left _tiles in an earlier re-index but were kept, so they need their own
    // shutdown here.
    for (auto& tile : _retired)
        tile->DeInit();
    _backgrounds.clear();
    _tiles.clear();
    _retired.clear();
    _heldTiles = BoardTileGrid();
    // Delayed calls still pending find the board gone.
    _alive = std::make_shared<bool>(true);
}

void BoardController::OnAddEvents() {
    if (AppManagerContainer* managers = AppManagerContainer::Instance())
        if (TutorialManager* tutorial = managers->Tutorial()) {
            // Each handler is removed before it is added, so calling this twice still leaves one
            // subscription and one reaction per event.
            tutorial->TutorialStepStartEvent.Remove(this, &BoardController::OnTutorialStepStart);
            tutorial->TutorialStepStartEvent.Add(this, &BoardController::OnTutorialStepStart);
            tutorial->TutorialStepCompleteEvent.Remove(this, &BoardController::OnTutorialStepComplete);
            tutorial->TutorialStepCompleteEvent.Add(this, &BoardController::OnTutorialStepComplete);
            _subscribedTutorial = true;
        }
    if (framework::IEventBusService* bus = EventBus()) {
        bus->Unregister<RegenerateBoardGameplayEvent>(this, &BoardController::OnRegenerateBoardGameplayEvent);
        bus->Register<RegenerateBoardGameplayEvent>(this, &BoardController::OnRegenerateBoardGameplayEvent);
        bus->Unregister<BoosterBlastGameplayActionEvent>(this,
                                                         &BoardController::OnBoosterBlastGameplayActionEvent);
        bus->Register<BoosterBlastGameplayActionEvent>(this,
                                                       &BoardController::OnBoosterBlastGameplayActionEvent);
        // The bus itself is remembered, because EventBus() looks it up afresh on each call and
        // could later answer with another one or with none. Unregistering has to reach the bus
        // that was registered with.
        _subscribedBus = bus;
    }
}

void BoardController::OnRemoveEvents() {
    // Unlike the bus, the tutorial manager is looked up again, since it may be gone by now; then
    // there is nothing to remove the handlers from and only the flag is cleared.
    if (_subscribedTutorial) {
        if (AppManagerContainer* managers = AppManagerContainer::Instance())
            if (TutorialManager* tutorial = managers->Tutorial()) {
                tutorial->TutorialStepStartEvent.Remove(this, &BoardController::OnTutorialStepStart);
                tutorial->TutorialStepCompleteEvent.Remove(this, &BoardController::OnTutorialStepComplete);
            }
        _subscribedTutorial = false;
    }
    if (_subscribedBus) {
        _subscribedBus->Unregister<RegenerateBoardGameplayEvent>(
            this, &BoardController::OnRegenerateBoardGameplayEvent);
        _subscribedBus->Unregister<BoosterBlastGameplayActionEvent>(
            this, &BoardController::OnBoosterBlastGameplayActionEvent);
        _subscribedBus = nullptr;
    }
}

// [SECTION] Finding tiles ---------------------------------------------------------------------------------

BoardTileController* BoardController::TileControllerAt(int column, int row) const {
    // Null means either a cell outside the board or an empty cell within it. Callers treat both
    // alike.
    if (column < 0 || row < 0 || column >= ColumnCount() || row >= RowCount())
        return nullptr;
    return _tiles[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)].get();
}

BoardTileBackgroundController* BoardController::BackgroundControllerAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= static_cast<int>(_backgrounds.size()))
        return nullptr;
    const auto& list = _backgrounds[static_cast<std::size_t>(column)];
    return row < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(row)].get() : nullptr;
}

// Matches by id, not by address, because match results and recolour lists carry their own copies
// of the tile data. It searches the whole grid, so it also finds a tile whose record has moved to
// another cell while _tiles still has the old order.
BoardTileController* BoardController::FindTileController(const BoardTileData& tile) const {
    for (const auto& column : _tiles)
        for (const auto& controller : column)
            if (controller) {
                const BoardTileData* own = controller->BoardTileData();
                if (own && own->Id == tile.Id)
                    return controller.get();
            }
    return nullptr;
}

// [SECTION] Round start, spawn, re-index, shift -----------------------------------------------------------

void BoardController::MatchStateChanged(MatchState state) {
    if (state != MatchState::InitialBoardShift)
        return;
    // Spawning comes first: ShiftBoard moves the controllers it finds in the cells, and those need
    // their views by then.
    SpawnUpdatedTileMVCs();
    ShiftBoard(true);
}

// Hides the tiles but leaves the controllers in their cells, so that SpawnUpdatedTileMVCs can
// reuse them when the next round fills the board.
void BoardController::PrepareForNextRound() {
    for (auto& column : _tiles)
        for (auto& tile : column)
            if (tile)
                tile->Hide();
}

// Gives a view to each tile whose record is in the Spawning state and leaves the others as they
// are. The cells must already match the board data, so after a blast RearrangeBoardTileControllers
// has to run first. The loops stop at the smaller of the data's grid and the controllers' grid.
void BoardController::SpawnUpdatedTileMVCs() {
    ::BoardData* board = _model ? _model->BoardData() : nullptr;
    if (!board)
        return;
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    for (int c = 0; c < grid.ColumnCount() && c < ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount() && r < RowCount(); ++r) {
            BoardTileData* tile = grid.At(c, r);
            if (!tile || tile->State != BoardTileState::Spawning)
                continue;
            auto& cell = _tiles[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            if (!cell)
                cell = std::make_unique<BoardTileController>();
            // A tile still on screen under a record that starts over gives its view back first.
            cell->Hide();
            // A controller already bound to this very record keeps its model. Otherwise it gets a
            // new one, which must be in place before GiveView, since that reuses whatever model
            // the controller has.
            if (cell->BoardTileData() != tile)
                cell->Init(std::make_shared<BoardTileModel>(std::make_shared<BoardTileModelData>(tile)),
                           nullptr);
            if (GiveView(*cell))
                cell->Spawn(true);
        }
}

// Brings the controllers into the order of the board data after tiles have been removed and moved
// down. Each controller follows its tile's id: if the tile at (2, 5) is now at (2, 3) in the data,
// its controller is moved there. New tiles have no controller yet, so their cells stay null until
// SpawnUpdatedTileMVCs fills them.
void BoardController::RearrangeBoardTileControllers() {
    ::BoardData* board = _model ? _model->BoardData() : nullptr;
    if (!board)
        return;
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    TileGrid arranged(static_cast<std::size_t>(grid.ColumnCount()));
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        auto& column = arranged[static_cast<std::size_t>(c)];
        column.resize(static_cast<std::size_t>(grid.RowCount()));
        for (int r = 0; r < grid.RowCount(); ++r) {
            const BoardTileData* tile = grid.At(c, r);
            if (!tile)
                continue;
            for (auto& oldColumn : _tiles) {
                auto found = std::find_if(oldColumn.begin(), oldColumn.end(), [tile](const auto& controller) {
                    const BoardTileData* own = controller ? controller->BoardTileData() : nullptr;
                    return own && own->Id == tile->Id;
                });
                if (found != oldColumn.end()) {
                    // Moving the pointer out leaves null in the old grid. What is still set there
                    // after the loops therefore belongs to a tile that is no longer on the board.
                    column[static_cast<std::size_t>(r)] = std::move(*found);
                    break;
                }
            }
        }
    }
    for (auto& oldColumn : _tiles)
        for (auto& left : oldColumn)
            if (left) {
                left->Hide();
                // The controller is kept, not destroyed, because this can run inside the
                // completion event of that same tile: destroying it would pull the object away
                // while it is still raising the event. OnDeInit lets the retired ones go.
                _retired.push_back(std::move(left));
            }
    _tiles = std::move(arranged);
}

// Lets the tiles fall and raises BoardShiftCompletedEvent once the slowest column is done. The end
// is worked out from durations, not from tile events, so it also comes when nothing falls or a
// controller is missing.
void BoardController::ShiftBoard(bool /*isInitialShift*/) {
    ::BoardData* board = _model ? _model->BoardData() : nullptr;
    // A random source from the services replaces the shared one, which makes the column delays
    // repeatable when that source is.
    engine::RandomSource& random =
        _model && _model->Services().Random ? *_model->Services().Random : engine::Random::Source();
    float latest = 0;
    if (board) {
        const BoardTileGrid& grid = board->CurrentTileDataArray;
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            // Every column draws its delay, also one where nothing falls.
            const float delay = random.Range(0.0f, kMaxColumnDelay);
            // Grows from row to row, so later rows take longer and the column spreads out as it
            // falls. With two shifting tiles adding S each and then a spawning one adding P, the
            // tiles receive 0, S and 2S, and the column ends with 2S + P. Tiles at rest add
            // nothing.
            float extra = 0;
            for (int r = 0; r < grid.RowCount(); ++r) {
                const BoardTileData* tile = grid.At(c, r);
                BoardTileController* controller = TileControllerAt(c, r);
                if (!tile)
                    continue;
                if (tile->State == BoardTileState::Shifting) {
                    if (controller)
                        controller->ShiftTile(extra, delay, engine::Ease::InSine);
                    extra += Anim::BOARD_TILE_SHIFT_SHIFTING_TILE_EXTRA_DURATION;
                } else if (tile->State == BoardTileState::Spawning) {
                    if (controller)
                        controller->ShiftTile(extra, delay, engine::Ease::Linear);
                    extra += Anim::BOARD_TILE_SHIFT_SPAWNING_TILE_EXTRA_DURATION;
                }
            }
            // Delay and extra are compared as a sum, as the column that starts last need not end
            // last: 0.02 + 0.30 outlasts 0.09 + 0.10, so 0.32 counts.
            latest = std::max(latest, delay + extra);
        }
    }
    After(latest + Anim::BOARD_TILE_SHIFT_DOWN_DURATION + Anim::BOARD_TILE_SHIFT_SETTLE_DURATION,
          [this] { framework::ZExtensions::Raise(BoardShiftCompletedEvent, this, framework::ZEventArgs{}); });
}

// [SECTION] Switch ----------------------------------------------------------------------------------------

void BoardController::PlaySwitchAnimation(const SwitchMatchResultData& result,
                                          std::function<void()> onComplete) {
    // Starts from the denied case, where the tiles swap and return, which takes the double move.
    // Both kinds of match overwrite it with a single move.
    SwitchAnimationType type = SwitchAnimationType::SwitchAndBack;
    float duration = Anim::BOARD_TILE_SWITCH_DOUBLE_MOVE_SEQUENCE_DURATION;
    switch (result.MatchResult) {
        case MatchResult::SpecialComboMatch:
            type = SwitchAnimationType::MoveSelected;
            duration = Anim::BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION;
            break;
        case MatchResult::DefaultMatch:
            type = SwitchAnimationType::Switch;
            duration = Anim::BOARD_TILE_SWITCH_SINGLE_MOVE_SEQUENCE_DURATION;
            break;
        case MatchResult::Denied:
            break;
    }
    BoardTileController* selected =
        result.SelectedBoardTileData ? FindTileController(*result.SelectedBoardTileData) : nullptr;
    BoardTileController* switched =
        result.SwitchedBoardTileData ? FindTileController(*result.SwitchedBoardTileData) : nullptr;
    TileView* selectedView = selected ? selected->ShownView() : nullptr;
    TileView* switchedView = switched ? switched->ShownView() : nullptr;
    if (selectedView && switchedView) {
        // Both positions are read before either animation starts, so that each tile heads for the
        // place the other one had and not for one already in motion.
        const engine::Vec2 selectedAt = selectedView->transform().position().xy();
        const engine::Vec2 switchedAt = switchedView->transform().position().xy();
        selected->PlaySequenceAnimation(switchedAt, SequenceType::Switch, 0, true, type);
        // In a special combination only the selected tile travels, onto the other one, which stays
        // where it is.
        if (type != SwitchAnimationType::MoveSelected)
            switched->PlaySequenceAnimation(selectedAt, SequenceType::Switch, 0, false, type);
    }
    // The caller goes on after the swap's time also when a tile could not be found to play it.
    After(duration, [this, type, onComplete = std::move(onComplete)] {
        // The stronger haptic marks an ordinary match. A denied swap and a special combination
        // both get the light one.
        PlayHaptic(type == SwitchAnimationType::Switch ? app::HapticPreset::MediumImpact
                                                       : app::HapticPreset::LightImpact);
        if (onComplete)
            onComplete();
    });
}

// [SECTION] Blast -----------------------------------------------------------------------------------------

void BoardController::StopWaitingForBlasts() {
    // Entries must still point at living controllers. They do, because replaced controllers are
    // retired and not destroyed, and OnDeInit and the destructor call this before releasing any.
    for (BoardTileController* tile : _blasted)
        tile->BlastAnimationCompletedEvent.Remove(this, &BoardController::OnBoardTileBlastAnimationCompleted);
    _blasted.clear();
}

// Collects the tiles whose fade the board has to wait for. It must run before PlayBlastSequence:
// with an empty list that call finds nothing to wait for and re-indexes the board at once. A tile
// that appears in several groups is listed once, so one completion is enough to clear it.
void BoardController::InitializeBlastedBoardTileControllerList(const std::vector<MatchGroupData>& groups) {
    StopWaitingForBlasts();
    for (const MatchGroupData& group : groups)
        for (const BlastedTileData& blasted : group.BlastTileDataList) {
            // The tile turning special stays on the board.
            if (blasted.BoardTileData.ConvertToSpecialTile)
                continue;
            BoardTileController* tile = FindTileController(blasted.BoardTileData);
            // A tile that is not on screen has nothing to fade, and would keep the board waiting.
            if (!tile || !tile->IsShown() || Contains(_blasted, tile))
                continue;
            tile->BlastAnimationCompletedEvent.Remove(this,
                                                      &BoardController::OnBoardTileBlastAnimationCompleted);
            tile->BlastAnimationCompletedEvent.Add(this,
                                                   &BoardController::OnBoardTileBlastAnimationCompleted);
            _blasted.push_back(tile);
        }
}

void BoardController::PlayBlastSequence(const std::vector<BlastTileSequenceData>& list) {
    _blastInProgress = true;
    // A tile finishing at once (a second request completing the first) must not re-index the board
    // under the loops below.
    _startingBlast = true;
    PlayMatchAnimations(list);
    PlayThunderShakeAnimations(list);
    PlayBlastAnimations(list);
    _startingBlast = false;
    // Covers the tiles that finished during the loops, whose own attempts were held back by
    // _startingBlast, and also the blast with no tile to wait for. Without this call the board
    // would stay blocked in both cases.
    TryFinishBlast();
}

void BoardController::PlayMatchAnimations(const std::vector<BlastTileSequenceData>& list) {
    for (const BlastTileSequenceData& entry : list) {
        const BoardTileData& tile = entry.BoardTileData();
        if (!tile.IsSpecial())
            continue;
        float delay = entry.BlastDelay();
        // Moves the pop forward by the thunder's lead, but not before the start of the sequence:
        // with a lead of 0.6, a delay of 1.0 becomes 0.4 and a delay of 0.5 becomes 0.
        if (tile.TileType() == BoardTileType::Thunder || IsThunderCombination(entry.BlastType()))
            delay = std::max(0.0f, delay - kThunderMatchLead);
        const std::string sfx = BoardHelper::GetSpecialTileMatchSfxName(entry.BlastType());
        // The sound is requested right away, not after the delay computed above, and once for each
        // special tile in the list that has a sound name.
        if (!sfx.empty())
            PlaySfx(sfx);
        if (BoardTileController* controller = FindTileController(tile))
            controller->PlayMatchAnimation(delay);
    }
}

void BoardController::PlayThunderShakeAnimations(const std::vector<BlastTileSequenceData>& list) {
    for (const BlastTileSequenceData& entry : list) {
        // Only ordinary tiles struck by a single Thunder shake. Special tiles and tiles hit by a
        // thunder combination are left out.
        if (entry.BoardTileData().TileType() != BoardTileType::Default ||
            entry.BlastType() != BlastType::Thunder)
            continue;
        if (BoardTileController* controller = FindTileController(entry.BoardTileData()))
            controller->PlayThunderShakeAnimation(
                std::max(0.0f, entry.BlastDelay() + entry.ExtraDelay() -
                                   Anim::BOARD_SPECIAL_TILE_BLAST_THUNDER_SHAKE_VFX_DURATION));
    }
}

void BoardController::PlayBlastAnimations(const std::vector<BlastTileSequenceData>& list) {
    for (const BlastTileSequenceData& entry : list) {
        BoardTileController* controller = FindTileController(entry.BoardTileData());
        if (!controller)
            continue;
        const float at = entry.BlastDelay() + entry.ExtraDelay();
        const BlastTileAnimationData& animation = entry.BlastTileAnimationData();
        // The square to react is looked up by the tile's index from before the switch, not by the
        // index in its current data.
        const BoardTileIndexData& before = entry.BoardTileDataBeforeSwitch().IndexData;
        switch (animation.BlastAnimationType()) {
            case BlastAnimationType::ConvertToSpecialTile:
                // The tile stays in its cell as a special one, so the square behind it does not
                // react, and InitializeBlastedBoardTileControllerList leaves such tiles out of the
                // waiting list.
                controller->PlayConvertToSpecialTileAnimation(at + kConvertLead);
                break;
            case BlastAnimationType::Merge: {
                // The target lies in the merge-specific data. If the entry carries another type,
                // the tile's own recorded position is used instead.
                const auto* merge = dynamic_cast<const BlastTileMergeAnimationData*>(&animation);
                controller->PlayMergeAnimation(
                    at, merge ? merge->MergePosition() : entry.BoardTileData().Position);
                if (BoardTileBackgroundController* square =
                        BackgroundControllerAt(before.ColumnIndex, before.RowIndex))
                    square->PlayBlastAnimation();
                break;
            }
            case BlastAnimationType::FadeOut:
                controller->PlayBlastAnimation(at);
                if (BoardTileBackgroundController* square =
                        BackgroundControllerAt(before.ColumnIndex, before.RowIndex))
                    square->PlayBlastAnimation();
                break;
        }
    }
}

void BoardController::OnBoardTileBlastAnimationCompleted(BoardTileController* sender,
                                                         const framework::ZEventArgs&) {
    if (!sender)
        return;
    // One completion per blast is wanted, so the handler comes off before the tile leaves the
    // list. Afterwards StopWaitingForBlasts can no longer reach this tile to remove it.
    sender->BlastAnimationCompletedEvent.Remove(this, &BoardController::OnBoardTileBlastAnimationCompleted);
    _blasted.erase(std::remove(_blasted.begin(), _blasted.end(), sender), _blasted.end());
    TryFinishBlast();
}

// Goes on only when a blast is running, its animations have all been started and no tile is left
// to wait for. It is tried after each completion, so with three tiles the first two attempts
// return here and the third passes.
void BoardController::TryFinishBlast() {
    if (!_blastInProgress || _startingBlast || !_blasted.empty())
        return;
    // Cleared before the board is touched, so that a further attempt during the steps below
    // returns early and does not re-index, spawn and shift a second time.
    _blastInProgress = false;
    // The order matters: re-indexing frees the cells of blasted tiles, spawning fills them, and
    // shifting then moves both the old tiles and the new ones.
    RearrangeBoardTileControllers();
    SpawnUpdatedTileMVCs();
    ShiftBoard(false);
}

// [SECTION] Recolour --------------------------------------------------------------------------------------

void BoardController::StopWaitingForColorChanges() {
    for (BoardTileController* tile : _colorChanged)
        tile->ColorChangeAnimationCompletedEvent.Remove(
            this, &BoardController::OnBoardTileColorChangeAnimationCompleted);
    _colorChanged.clear();
}

// Must run before PlayColorChangeAnimations, which otherwise reports completion at once. Tiles
// that are not shown are left out, as their animation could not be waited for.
void BoardController::InitializeColorChangedBoardTileControllerList(const std::vector<BoardTileData>& tiles) {
    StopWaitingForColorChanges();
    for (const BoardTileData& tile : tiles) {
        BoardTileController* controller = FindTileController(tile);
        if (!controller || !controller->IsShown() || Contains(_colorChanged, controller))
            continue;
        controller->ColorChangeAnimationCompletedEvent.Remove(
            this, &BoardController::OnBoardTileColorChangeAnimationCompleted);
        controller->ColorChangeAnimationCompletedEvent.Add(
            this, &BoardController::OnBoardTileColorChangeAnimationCompleted);
        _colorChanged.push_back(controller);
    }
}

void BoardController::PlayColorChangeAnimations(const std::vector<BoardTileData>& tiles) {
    _colorChangeInProgress = true;
    // Works like _startingBlast: a tile that finishes immediately shortens the list, but the
    // completion event is held back until every listed tile has been started.
    _startingColorChange = true;
    for (const BoardTileData& tile : tiles)
        if (BoardTileController* controller = FindTileController(tile))
            controller->PlayColorChangeAnimation(0);
    _startingColorChange = false;
    TryFinishColorChange();
}

void BoardController::OnBoardTileColorChangeAnimationCompleted(BoardTileController* sender,
                                                               const framework::ZEventArgs&) {
    if (!sender)
        return;
    sender->ColorChangeAnimationCompletedEvent.Remove(
        this, &BoardController::OnBoardTileColorChangeAnimationCompleted);
    _colorChanged.erase(std::remove(_colorChanged.begin(), _colorChanged.end(), sender), _colorChanged.end());
    TryFinishColorChange();
}

void BoardController::TryFinishColorChange() {
    if (!_colorChangeInProgress || _startingColorChange || !_colorChanged.empty())
        return;
    // Cleared before the event is raised, so a listener may start another recolour from its
    // handler without this one resetting the new flag afterwards.
    _colorChangeInProgress = false;
    framework::ZExtensions::Raise(ColorChangeCompletedEvent, this, framework::ZEventArgs{});
}

// [SECTION] Regeneration ----------------------------------------------------------------------------------

void BoardController::OnRegenerateBoardGameplayEvent(const framework::IEvent& busEvent) {
    if (!dynamic_cast<const RegenerateBoardGameplayEvent*>(&busEvent))
        return;
    ResetBoard([this] { RegenerateBoard(); });
}

// Plays the whirlpool on the tiles and continues after a fixed time instead of collecting
// completion events, so a hidden tile cannot hold the regeneration up.
void BoardController::ResetBoard(std::function<void()> onComplete) {
    for (auto& column : _tiles)
        for (auto& tile : column)
            if (tile)
                tile->PlayWhirlpoolAnimation();
    After(kRegenerateWait, std::move(onComplete));
}

void BoardController::RegenerateBoard() {
    ::BoardData* board = _model ? _model->BoardData() : nullptr;
    if (!board)
        return;
    const BoardTileGrid& grid = board->CurrentTileDataArray;
    // The loops below index _tiles with the grid's columns and rows without a further check, so
    // both must have the same size. On a mismatch the controllers keep their old records.
    if (grid.ColumnCount() != ColumnCount() || grid.RowCount() != RowCount()) {
        engine::Console::Error(
            "BoardController: the regenerated board has another size than the board shown");
        return;
    }
    // The new records get their place and scale before any controller is bound to them and
    // spawned.
    WriteTilePlacements();
    for (int c = 0; c < grid.ColumnCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) {
            BoardTileData* tile = grid.At(c, r);
            auto& cell = _tiles[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            if (!tile)
                continue;
            if (!cell)
                cell = std::make_unique<BoardTileController>();
            // Still on screen (its whirlpool cut short): give the old view back before the tile changes.
            cell->Hide();
            // A controller that has a model is pointed at the new record and keeps its place in
            // the grid. One created just above has no model yet and gets its first here, still
            // without a view.
            if (cell->Model())
                cell->UpdateBoardTileData(tile);
            else
                cell->Init(std::make_shared<BoardTileModel>(std::make_shared<BoardTileModelData>(tile)),
                           nullptr);
        }
    // Only now may the old board's tiles go.
    _heldTiles = grid.ShallowCopy();
    // The views were given back in the loop, so only tiles whose new record is in the Spawning
    // state appear again, falling in with the shift that follows.
    SpawnUpdatedTileMVCs();
    ShiftBoard(true);
}

// [SECTION] Boosters and tutorial -------------------------------------------------------------------------

void BoardController::OnBoosterBlastGameplayActionEvent(const framework::IEvent& busEvent) {
    const auto* action = dynamic_cast<const BoosterBlastGameplayActionEvent*>(&busEvent);
    if (!action || !action->BoosterBlastAffectData)
        return;
    const GameplayBoosterBlastAffectData& affect = *action->BoosterBlastAffectData;
    // Only these two boosters have an animation that runs on the tiles ahead of the blast. The
    // others are ignored here.
    if (affect.BoosterType != BoosterType::Storm && affect.BoosterType != BoosterType::DiceKing)
        return;
    for (const auto& affected : affect.AffectedDataList) {
        if (!affected || !affected->AffectedTileDataList)
            continue;
        if (affect.BoosterType == BoosterType::Storm)
            PlayBoosterStormBlastPreAnimations(*affected->AffectedTileDataList);
        else
            PlayBoosterDiceKingBlastPreAnimations(*affected->AffectedTileDataList);
    }
}

// Tiles are found by id, and those without a controller are passed over, so the booster's data may
// name tiles that are no longer on the board.
void BoardController::PlayBoosterStormBlastPreAnimations(const std::vector<BoardTileData>& tiles) {
    for (const BoardTileData& tile : tiles)
        if (BoardTileController* controller = FindTileController(tile))
            controller->PlayBoosterStormBlastPreAnimation();
}

void BoardController::PlayBoosterDiceKingBlastPreAnimations(const std::vector<BoardTileData>& tiles) {
    for (const BoardTileData& tile : tiles)
        if (BoardTileController* controller = FindTileController(tile))
            controller->PlayBoosterDiceKingBlastPreAnimation();
}

void BoardController::OnTutorialStepStart(ITutorialPartProcessor*, const TutorialStepStartEventArgs& args) {
    // Steps of other kinds, and steps without data, give null here and change nothing.
    const auto* action =
        args.StepData
            ? dynamic_cast<const TutorialActionDataBlastTiles*>(args.StepData->ActionDataComplete.get())
            : nullptr;
    if (!action || !action->HighlightedTileIndexDataList)
        return;
    // The step names cells, not tiles, so the tile lying in each cell at this moment is raised to
    // the tutorial's layer. Cells that are null, empty or outside the board are skipped.
    for (const auto& cell : *action->HighlightedTileIndexDataList)
        if (cell)
            if (BoardTileController* tile = TileControllerAt(cell->ColumnIndex, cell->RowIndex))
                tile->SetSortingLayer(PresentationConfig::TUTORIAL_SORTING_LAYER_NAME);
}

// Resets every tile and not just the highlighted cells, because a raised tile may have moved to
// another cell during the step and keeps its layer as it moves.
void BoardController::OnTutorialStepComplete(ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) {
    for (auto& column : _tiles)
        for (auto& tile : column)
            if (tile)
                tile->ResetSortingLayer();
}

// [SECTION] Outside the board -----------------------------------------------------------------------------

void BoardController::After(float delay, std::function<void()> callback) {
    // The token ties the call to the current _alive object. Callbacks here capture the controller
    // itself, so a delayed call made without this token could run on a board already shut down.
    framework::ZMono::Call(std::move(callback), delay, engine::LifetimeToken(_alive));
}

void BoardController::PlayHaptic(app::HapticPreset preset) const {
    // A function from the model's services replaces the app's haptic service entirely. With
    // neither available the request is dropped silently, so callers need no check.
    if (_model && _model->Services().PlayHaptic) {
        _model->Services().PlayHaptic(preset);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Haptic())
        services->Haptic()->PlayHaptic(preset);
}

void BoardController::PlaySfx(const std::string& name) const {
    if (_model && _model->Services().PlaySfx) {
        _model->Services().PlaySfx(name);
        return;
    }
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Audio())
        services->Audio()->PlayAudioClip(name, false);
}

framework::IEventBusService* BoardController::EventBus() const {
    // The bus from the model's services comes before the app-wide one. The result may be null, in
    // which case OnAddEvents registers nothing and leaves _subscribedBus unset.
    if (_model && _model->Services().EventBus)
        return _model->Services().EventBus;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->EventBus() : nullptr;
}
