/*
 * Builds the board and effects controllers under the view's board parent and drives them from the
 * results handed in by the gameplay screen. A swap runs through the match flash into
 * PlayBlastSequence, a cascade joins at the flash, and boosters go straight to the blast or the
 * recolour. The board's completion events are passed on to the mode manager. Effects are optional
 * and their steps are skipped when missing, but blasts and recolours do nothing without a board
 * controller.
 */
#include "presentation/board/match/MatchController.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/rules/board/BoardData.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/boosters/GameplayBoosterAffectedData.h"
#include "presentation/board/BoardHelper.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/haptics/HapticService.h"

namespace {
// A cascade of this many groups or more is felt harder.
constexpr std::size_t kHeavyCascadeGroupCount = 3;
}  // namespace

// Only the token's lifetime matters; its value is not read. Animation callbacks hold it weakly and
// test whether it has expired.
MatchController::MatchController() : _alive(std::make_shared<bool>(true)) {}

MatchController::~MatchController() = default;

// [SECTION] Lifecycle -------------------------------------------------------------------------------------

void MatchController::OnInit() {
    InitializeBoardMVC();
    InitializeBoardVFXMVC();
}

// Leaves _boardController null when there is no board data, view or template instance, so its
// users must check it before each use.
void MatchController::InitializeBoardMVC() {
    const GameplayMatchDataPtr match = _model ? _model->MatchData() : nullptr;
    MatchView* view = View();
    if (!match || !match->BoardData || !view) {
        engine::Console::Warning("MatchController: no board play to show");
        return;
    }
    auto* boardView = ViewFactory::Instantiate<BoardView>(BoardView::TemplateName, app::MainKey::Game,
                                                          view->TransformBoardParent());
    if (!boardView)
        return;
    // Kept apart from the controller so that OnDeInit can destroy the view's object after the
    // controller is gone.
    _boardViewObject = &boardView->gameObject();
    _boardController = std::make_unique<BoardController>();
    _boardController->Init(std::make_shared<BoardModel>(
                               std::make_shared<BoardModelData>(match->BoardData, _model->Services().Board)),
                           boardView);
}

// Returns without a warning on missing data, as InitializeBoardMVC has just reported the same
// condition.
void MatchController::InitializeBoardVFXMVC() {
    const GameplayMatchDataPtr match = _model ? _model->MatchData() : nullptr;
    MatchView* view = View();
    if (!match || !match->BoardData || !view)
        return;
    auto* vfxView = ViewFactory::Instantiate<BoardVFXView>(BoardVFXView::TemplateName, app::MainKey::Game,
                                                           view->TransformBoardParent());
    if (!vfxView)
        return;
    _boardVFXViewObject = &vfxView->gameObject();
    // Stays null if any link from the derby to the player's booster is missing; the effects are
    // then made without a booster config.
    std::shared_ptr<const BoosterConfigData> booster;
    if (const auto& derby = _model->NormalModeData(); derby && derby->CurrentRaceData() &&
                                                      derby->CurrentRaceData()->PlayerRacerData &&
                                                      derby->CurrentRaceData()->PlayerRacerData->BoosterData)
        booster = derby->CurrentRaceData()->PlayerRacerData->BoosterData->ConfigData;
    _boardVFXController = std::make_unique<BoardVFXController>();
    _boardVFXController->Init(std::make_shared<BoardVFXModel>(std::make_shared<BoardVFXModelData>(
                                  match->BoardData, std::move(booster), _model->Services().Effects)),
                              vfxView);
}

void MatchController::OnShow() {
    if (_boardController)
        _boardController->Show();
    if (_boardVFXController)
        _boardVFXController->Show();
}

void MatchController::OnHide() {
    if (_boardController)
        _boardController->Hide();
    if (_boardVFXController)
        _boardVFXController->Hide();
}

void MatchController::OnDeInit() {
    // Dropped before anything else, so a callback set off by the teardown below already finds the
    // screen gone and does not touch the controllers.
    _alive.reset();
    if (_boardController)
        _boardController->DeInit();
    if (_boardVFXController)
        _boardVFXController->DeInit();
    _boardController.reset();
    _boardVFXController.reset();
    // The view objects go last, once the controllers that work on them have been de-initialised
    // and released.
    for (engine::GameObject* object : {_boardViewObject, _boardVFXViewObject})
        if (object)
            engine::GameObject::Destroy(object);
    _boardViewObject = _boardVFXViewObject = nullptr;
}

void MatchController::OnAddEvents() {
    // Clears earlier subscriptions first, so adding events twice does not make a handler run
    // twice.
    OnRemoveEvents();
    // Holds the derby itself, so the token is later removed from the object it came from even if
    // the model has moved on.
    _subscribedDerby = _model ? _model->NormalModeData() : nullptr;
    if (_subscribedDerby)
        _matchChangedToken = _subscribedDerby->CurrentMatchChangedEvent.Add(
            [this](NormalModeData* sender, const CurrentMatchChangedEventArgs& args) {
                OnCurrentMatchChanged(sender, args);
            });
    FollowMatchState(_model ? _model->MatchStateData() : nullptr);
    if (_boardController) {
        _boardController->BoardShiftCompletedEvent.Add(this, &MatchController::OnBoardShiftCompleted);
        _boardController->ColorChangeCompletedEvent.Add(this, &MatchController::OnColorChangeCompleted);
        _boardEventsAdded = true;
    }
}

// Can run with nothing subscribed: each removal is guarded by a kept pointer or by the flag.
void MatchController::OnRemoveEvents() {
    if (_subscribedDerby)
        _subscribedDerby->CurrentMatchChangedEvent.Remove(_matchChangedToken);
    _subscribedDerby = nullptr;
    // From the board play current now: the one followed since the last round change.
    FollowMatchState(nullptr);
    if (_boardController && _boardEventsAdded) {
        _boardController->BoardShiftCompletedEvent.Remove(this, &MatchController::OnBoardShiftCompleted);
        _boardController->ColorChangeCompletedEvent.Remove(this, &MatchController::OnColorChangeCompleted);
    }
    _boardEventsAdded = false;
}

// Moves the state subscription to another board play; null only unsubscribes. Passing the play
// already followed removes and adds it again, which leaves one subscription.
void MatchController::FollowMatchState(const GameplayMatchDataPtr& match) {
    if (_subscribedMatch)
        _subscribedMatch->MatchStateChangedEvent.Remove(_matchStateToken);
    _subscribedMatch = match;
    _matchStateToken = {};
    if (_subscribedMatch)
        _matchStateToken = _subscribedMatch->MatchStateChangedEvent.Add(
            [this](MatchState state) { OnMatchStateChanged(state); });
}

// [SECTION] What the gameplay screen passes on
// ---------------------------------------------------------------

void MatchController::SwitchSequenceInitiated(const SwitchMatchResultData* result,
                                              std::function<void()> onSwitchCompleted) {
    NormalModeManager* manager = Manager();
    if (!result || !_boardController) {
        // Nothing to swap: the rules take it as a refused swipe at once.
        if (manager)
            manager->OnSwitchDeniedCompleted();
        return;
    }
    if (_boardVFXController)
        _boardVFXController->PlaySwitchVFX(*result);
    // The result and its groups are copied because the callbacks below run after this call, when
    // the caller's result may no longer exist.
    const MatchResult matchResult = result->MatchResult;
    std::vector<MatchGroupData> groups = result->MatchGroupDataList;
    std::weak_ptr<bool> alive = _alive;
    _boardController->PlaySwitchAnimation(
        *result, [this, alive, matchResult, groups = std::move(groups),
                  onSwitchCompleted = std::move(onSwitchCompleted)]() mutable {
            // Must come before any use of a member, since `this` may be gone by the time the swap
            // ends.
            if (alive.expired())
                return;
            // A refused swap stops here: it is reported to the manager, with no flash, no blast
            // and no call to onSwitchCompleted.
            if (matchResult == MatchResult::Denied) {
                if (NormalModeManager* m = Manager())
                    m->OnSwitchDeniedCompleted();
                return;
            }
            if (onSwitchCompleted)
                onSwitchCompleted();
            // Tests the token again, because the screen can close during the flash, after the
            // check above has passed.
            auto blast = [this, alive, groups] {
                if (!alive.expired())
                    PlayBlastSequence(groups, false);
            };
            // Without effects there is no flash to wait for, so the blast starts at once and the
            // move still goes on.
            if (_boardVFXController)
                _boardVFXController->PlayMatchVFX(groups, matchResult, blast);
            else
                blast();
        });
}

// Does nothing and reports nothing when the rules found no cascade.
void MatchController::AutoMatchSequenceInitiated(const AutoMatchResultData& result) {
    if (!result.IsAutoMatched)
        return;
    std::vector<MatchGroupData> groups = result.MatchGroupDataList;
    std::weak_ptr<bool> alive = _alive;
    auto blast = [this, alive, groups] {
        if (alive.expired())
            return;
        // Felt as the blast starts, after the flash: two groups give the medium impact, three or
        // more the heavy one.
        PlayHaptic(groups.size() >= kHeavyCascadeGroupCount ? app::HapticPreset::HeavyImpact
                                                            : app::HapticPreset::MediumImpact);
        PlayBlastSequence(groups, true);
    };
    if (_boardVFXController)
        _boardVFXController->PlayMatchVFX(groups, MatchResult::DefaultMatch, blast);
    else
        blast();
}

// The groups come from the board data, not from the caller. If the affect is absent, of another
// kind or without a group list, the blast sequence still runs with an empty list.
void MatchController::BoosterBlastAnimationCompleted() {
    const GameplayMatchDataPtr match = _model ? _model->MatchData() : nullptr;
    const auto* affect =
        match && match->BoardData
            ? dynamic_cast<const GameplayBoosterBlastAffectData*>(match->BoardData->BoosterAffectData.get())
            : nullptr;
    const std::vector<MatchGroupData> none;
    PlayBlastSequence(affect && affect->MatchGroupDataList ? *affect->MatchGroupDataList : none, false);
}

void MatchController::BoosterColorChangeAnimationCompleted() {
    const GameplayMatchDataPtr match = _model ? _model->MatchData() : nullptr;
    const GameplayBoosterAffectData* affect =
        match && match->BoardData ? match->BoardData->BoosterAffectData.get() : nullptr;
    if (!affect || affect->AffectedDataList.empty()) {
        // Nothing to recolour; the rules still wait for the board.
        PlayColorChangeSequence({});
        return;
    }
    // Plays one sequence per entry; a null entry or one without a tile list plays as an empty
    // recolour.
    for (const auto& entry : affect->AffectedDataList)
        PlayColorChangeSequence(entry && entry->AffectedTileDataList ? *entry->AffectedTileDataList
                                                                     : std::vector<BoardTileData>{});
}

void MatchController::PrepareForNextRound() {
    if (_boardController)
        _boardController->PrepareForNextRound();
}

// [SECTION] Sequences --------------------------------------------------------------------------------------

void MatchController::PlayBlastSequence(const std::vector<MatchGroupData>& groups, bool isAutoMatch) {
    // Shared last step of swaps, cascades and booster blasts. The isAutoMatch flag is true only
    // for cascades and is passed to the effects alone.
    if (!_boardController)
        return;
    // All in one frame: the board lists the tiles it waits for, then both play the same timeline.
    _boardController->InitializeBlastedBoardTileControllerList(groups);
    const std::vector<BlastTileSequenceData> timeline =
        presentation::BoardHelper::GetBlastTileSequenceDataList(groups);
    _boardController->PlayBlastSequence(timeline);
    if (_boardVFXController)
        _boardVFXController->PlayBlastVFXs(timeline, isAutoMatch);
}

void MatchController::PlayColorChangeSequence(const std::vector<BoardTileData>& tiles) {
    if (!_boardController)
        return;
    // The tiles are registered before their animations start, in the same order as for a blast. An
    // empty list is valid input here.
    _boardController->InitializeColorChangedBoardTileControllerList(tiles);
    _boardController->PlayColorChangeAnimations(tiles);
    if (_boardVFXController)
        _boardVFXController->PlayColorChangeVFXs(tiles);
}

// [SECTION] Handlers ---------------------------------------------------------------------------------------

void MatchController::OnCurrentMatchChanged(NormalModeData*, const CurrentMatchChangedEventArgs&) {
    // Every board play of a derby shares one board: the board keeps its grids, and only the state
    // subscription moves to the new round's board play.
    FollowMatchState(_model ? _model->MatchStateData() : nullptr);
}

// Only the board is told of the state; the effects controller does not receive it.
void MatchController::OnMatchStateChanged(MatchState state) {
    if (_boardController)
        _boardController->MatchStateChanged(state);
}

// Looks the manager up at the time of the event; with none, the completion is dropped.
void MatchController::OnBoardShiftCompleted(BoardController*, const framework::ZEventArgs&) {
    if (NormalModeManager* manager = Manager())
        manager->OnBoardShiftCompleted();
}

void MatchController::OnColorChangeCompleted(BoardController*, const framework::ZEventArgs&) {
    if (NormalModeManager* manager = Manager())
        manager->OnColorChangeCompleted();
}

// [SECTION] Outside the screen -----------------------------------------------------------------------------

NormalModeManager* MatchController::Manager() const {
    // A supplied function has the last word: if it returns null, the container is not tried and
    // there is no manager.
    if (_model && _model->Services().Manager)
        return _model->Services().Manager();
    GameManagerContainer* container = GameManagerContainer::Instance();
    return container ? container->NormalMode() : nullptr;
}

void MatchController::PlayHaptic(app::HapticPreset preset) const {
    // The supplied function replaces the service, so one request is not played twice.
    if (_model && _model->Services().PlayHaptic) {
        _model->Services().PlayHaptic(preset);
        return;
    }
    // With no container or no haptic service the request is silently ignored.
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Haptic())
        services->Haptic()->PlayHaptic(preset);
}
