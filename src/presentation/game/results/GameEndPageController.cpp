/*
 * Fills a results page with one row per finishing place and one progress slider per racer. Both
 * are created in OnInit, sized by the last round's configuration, and are then fed by events: a
 * change in the finished list fills rows, and each movement calculation moves the sliders. Rows
 * are addressed by standing while sliders follow the order of the race's racer list, so the two
 * must not be indexed alike. Both refreshes read the derby's current race anew instead of keeping
 * a pointer to it.
 */
#include "presentation/game/results/GameEndPageController.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/MainKey.h"

void GameEndPageController::OnInit() {
    GameEndPageView* view = View();
    const NormalModeDataPtr derby = _model ? _model->NormalModeData() : nullptr;
    // Returning here leaves both lists empty, so the later loops over them simply do nothing.
    if (!view || !derby || derby->RoundConfigDataList.empty() || !derby->CurrentRaceData())
        return;
    const auto& last = derby->RoundConfigDataList.back();
    // A null last round gives a count of 0, and no rows or sliders are made.
    const int count = last ? last->RacerCount : 0;
    const int distance = last ? last->RaceDistance : 0;
    const auto& racers = derby->CurrentRaceData()->RacerDataList;
    // Rows and sliders are made before the derby is played, for the racers of its first race: a first
    // race with fewer racers than the last round leaves the extra rows empty until someone finishes there.
    auto racerAt = [&](int i) -> GameplayRacerDataPtr {
        // With 5 places and 3 racers, indices 0 to 2 give racers and 3 and 4 give null, so the
        // last two rows and sliders start without one.
        return i < static_cast<int>(racers.size()) ? racers[static_cast<std::size_t>(i)] : nullptr;
    };
    if (static_cast<int>(racers.size()) < count)
        engine::Console::Warning(
            "GameEndPageController: the first race has fewer racers than the last round");
    // Row numbers start at 1 like standings, hence k - 1 for the racer. The racer given here is
    // only a starting value in list order, not the one who finished in that place.
    for (int k = 1; k <= count; ++k) {
        auto* row = ViewFactory::Instantiate<GameEndRacerItemView>(
            GameEndRacerItemView::TemplateName, app::MainKey::Game, view->RacerItemContent());
        if (!row)
            continue;
        _racerItemControllerList.push_back(ViewFactory::Controller<GameEndRacerItemController>(
            std::make_shared<GameEndRacerItemModelData>(k, racerAt(k - 1)), row));
    }
    for (int k = 0; k < count; ++k) {
        auto* slider = ViewFactory::Instantiate<GameEndRacerProgressInfoView>(
            GameEndRacerProgressInfoView::TemplateName, app::MainKey::Game,
            view->TransformRacerProgressInfoContainer());
        if (!slider)
            continue;
        _racerProgressInfoControllerList.push_back(
            ViewFactory::Controller<GameEndRacerProgressInfoController>(
                std::make_shared<GameEndRacerProgressInfoModelData>(racerAt(k), distance, count), slider));
    }
}

void GameEndPageController::OnDeInit() {
    for (auto& row : _racerItemControllerList)
        row->DeInit();
    for (auto& slider : _racerProgressInfoControllerList)
        slider->DeInit();
    _racerProgressInfoControllerList.clear();
    // Counting down keeps the remaining indices valid even if destroying a child takes it out of
    // the container at once.
    if (GameEndPageView* view = View())
        if (engine::RectTransform* container = view->TransformRacerProgressInfoContainer())
            for (int i = container->childCount() - 1; i >= 0; --i)
                engine::GameObject::Destroy(&container->GetChild(i)->gameObject());
}

void GameEndPageController::OnShow() {
    for (auto& row : _racerItemControllerList)
        row->Show();
    // Catches up with racers who finished before the page was shown.
    RefreshRacerItems();
    for (auto& slider : _racerProgressInfoControllerList)
        slider->Show();
    RefreshRacerProgressInfo();
}

void GameEndPageController::OnHide() {
    for (auto& row : _racerItemControllerList)
        row->Hide();
    for (auto& slider : _racerProgressInfoControllerList)
        slider->Hide();
}

// Puts finished racers into the rows of their standings. It may be called repeatedly as the list
// grows: racers still running are passed over, and rows already updated are left as they are.
void GameEndPageController::RefreshRacerItems() {
    const NormalModeDataPtr derby = _model ? _model->NormalModeData() : nullptr;
    const auto race = derby ? derby->CurrentRaceData() : nullptr;
    if (!race)
        return;
    for (const GameplayRacerDataPtr& racer : race->RacerDataList) {
        if (!racer || !racer->DidFinish)
            continue;
        const int k = racer->Standing;
        // Standing 1 goes to index 0. The check rejects a standing below 1 or beyond the rows that
        // were made.
        if (k < 1 || k > static_cast<int>(_racerItemControllerList.size()))
            continue;
        GameEndRacerItemController& row = *_racerItemControllerList[static_cast<std::size_t>(k - 1)];
        if (row.IsUpdatedGameplayRacerData())
            continue;
        row.UpdateGameplayRacerData(racer);
        row.Refresh();
    }
}

void GameEndPageController::RefreshRacerProgressInfo() {
    const NormalModeDataPtr derby = _model ? _model->NormalModeData() : nullptr;
    const auto race = derby ? derby->CurrentRaceData() : nullptr;
    if (!race)
        return;
    // The current race may have more or fewer racers than there are sliders; only the pairs that
    // exist on both sides are updated.
    const std::size_t n = std::min(race->RacerDataList.size(), _racerProgressInfoControllerList.size());
    for (std::size_t k = 0; k < n; ++k) {
        _racerProgressInfoControllerList[k]->UpdateGameplayRacerData(race->RacerDataList[k]);
        _racerProgressInfoControllerList[k]->Refresh();
    }
}

void GameEndPageController::OnAddEvents() {
    // Clears earlier subscriptions first, so a repeated call also moves the movement handler to
    // the race that is current now.
    OnRemoveEvents();
    IGameSceneContext& context = GameSceneContext::Current();
    engine::LifetimeToken alive = View() ? View()->Lifetime() : engine::LifetimeToken{};
    if (framework::ZEvent<>* finished = context.FinishedRacerListUpdatedEvent())
        _finishedListUpdated = finished->Subscribe([this] { OnFinishedRacerListUpdated(); }, alive);
    if (framework::ZEvent<>* all = context.AllRacersFinishedEvent())
        _allFinished = all->Subscribe(
            [this] {
                // The view is asked for when the event fires, not captured, since it may be absent
                // by then.
                if (View())
                    View()->OnAllRacersFinished();
            },
            alive);
    const NormalModeDataPtr derby = _model ? _model->NormalModeData() : nullptr;
    if (const auto race = derby ? derby->CurrentRaceData() : nullptr)
        _movements = race->RacerMovementsCalculatedEvent.Subscribe(
            [this](auto&&...) { OnRacerMovementsCalculated(); }, alive);
}

void GameEndPageController::OnRemoveEvents() {
    _finishedListUpdated = {};
    _allFinished = {};
    _movements = {};
}

void GameEndPageController::OnFinishedRacerListUpdated() {
    const NormalModeDataPtr derby = _model ? _model->NormalModeData() : nullptr;
    const auto race = derby ? derby->CurrentRaceData() : nullptr;
    if (!race || race->RacerDataList.empty())
        return;
    // Rows are filled before the view refreshes, so whatever the view redraws comes after the new
    // standings are in.
    RefreshRacerItems();
    if (View())
        View()->Refresh();
}

// Runs at every movement calculation, so it only updates the sliders' progress and leaves the rows
// and racer data alone.
void GameEndPageController::OnRacerMovementsCalculated() {
    for (auto& slider : _racerProgressInfoControllerList)
        slider->UpdateRacerProgressInfo();
}

std::optional<engine::Vec3> GameEndPageController::GetPlayerRewardImagePosition() const {
    for (const auto& row : _racerItemControllerList) {
        const auto& model = row->Model();
        const GameplayRacerDataPtr racer = model ? model->GameplayRacerData() : nullptr;
        // The updated check matters because OnInit seeds rows in list order: the player's racer
        // may sit in row 1 from the start and yet finish third. Until the player's real row is
        // filled there is no position, and the coins are not sent.
        if (racer && racer->RacerType == RacerType::Player && model->IsUpdatedGameplayRacerData())
            return row->GetRewardImagePosition();
    }
    return std::nullopt;
}
