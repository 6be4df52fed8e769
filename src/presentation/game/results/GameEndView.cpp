/*
 * Runs the layering, the tutorial highlight and the coin flight of the results screen. Tutorial
 * events move the trophy widget and the coins in flight above the tutorial or back, and a stored
 * flag gives coins spawned later the same state. A coin flight is scheduled as a row of delayed
 * spawns, and each arrival is reported to listeners before its coin is destroyed. SetParts has to
 * come before the first showing, because OnShow reads the sorting orders saved there.
 */
#include "presentation/game/results/GameEndView.h"

#include "engine/render/Camera.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZMono.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

void GameEndView::SetParts(const Parts& parts) {
    _parts = parts;
    // Saved here because OnShow overwrites the orders on the canvases. A null canvas stores 0, so
    // both lists keep the same indexes.
    _templateOrders.clear();
    for (engine::Canvas* canvas : _parts.nonScaleCanvases)
        _templateOrders.push_back(canvas ? canvas->sortingOrder() : 0);
}

void GameEndView::OnShow() {
    // Each showing lifts the screen's canvases another 100 over their template order.
    ++_showCount;
    for (std::size_t i = 0; i < _parts.nonScaleCanvases.size(); ++i) {
        engine::Canvas* canvas = _parts.nonScaleCanvases[i];
        if (!canvas)
            continue;
        canvas->SetWorldCamera(engine::Camera::main());
        canvas->SetSortingLayerName("UI-Background");
        // Built from the saved order and not from the canvas's current one: a template order of 5
        // becomes 105 on the first showing and 205 on the second.
        canvas->SetSortingOrder(_templateOrders[i] + 100 * _showCount);
    }
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlaySound(app::SfxAudioClipName::GameGameEndCongratulations);
    context.PlayHaptic(app::HapticPreset::SoftImpact);
}

void GameEndView::WidgetLayer(const std::string& layer, bool overrideSorting) {
    TrophyProgressInfoComponent* widget = _parts.trophyProgressInfo;
    if (!widget)
        return;
    engine::GameObject& object = widget->gameObject();
    auto* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas) {
        // The canvas is added on first use and found again on later calls. The transform is made a
        // RectTransform first, so the new canvas starts on one.
        object.UseTransform<engine::RectTransform>();
        canvas = object.AddComponent<engine::Canvas>();
    }
    // False leaves the override as it is and does not switch it off; going back to the usual layer
    // changes only the layer name.
    if (overrideSorting)
        canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layer);
}

void GameEndView::CoinsAboveTutorial(bool above) {
    // Stored before the container is checked, because SpawnCoin reads the flag for coins that do
    // not exist yet.
    _coinsAboveTutorial = above;
    engine::RectTransform* container = _parts.pathAnimationItemContainer;
    if (!container)
        return;
    for (engine::Transform* child : container->children())
        if (auto* coin = child->gameObject().GetComponent<GameEndPathAnimationItem>())
            coin->SetAboveTutorial(above);
}

void GameEndView::OnAddEvents() {
    TutorialManager* tutorial = GameSceneContext::Current().Tutorial();
    if (!tutorial)
        return;
    _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
            // Each started step decides afresh: one that highlights the ranking board raises the
            // widget and coins, and another lowers them, whatever the step before it did.
            const bool board = TutorialRaise::Highlights(
                e.StepData, TutorialHighlightObjectType::GameEndRacerRankingBoardContainer);
            if (board)
                WidgetLayer("Tutorial", true);
            else
                WidgetLayer("UI-HUD", false);
            CoinsAboveTutorial(board);
        },
        Lifetime());
    // The end of a step or of a part lowers both without asking what was highlighted. When both
    // events arrive, the second just sets the same values again.
    _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) {
            WidgetLayer("UI-HUD", false);
            CoinsAboveTutorial(false);
        },
        Lifetime());
    _partCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
        [this](TutorialManager*, const TutorialPartCompleteEventArgs&) {
            WidgetLayer("UI-HUD", false);
            CoinsAboveTutorial(false);
        },
        Lifetime());
}

void GameEndView::OnRemoveEvents() {
    _stepStarted = {};
    _stepCompleted = {};
    _partCompleted = {};
}

void GameEndView::PlayGoldCoinPathAnimations(engine::Vec3 spawnPosition, engine::Vec3 targetPosition) {
    const float duration = GameplayAnimationConfig::GAMEEND_PATH_ANIM_DURATION;
    const float delay = GameplayAnimationConfig::GAMEEND_PATH_ANIM_DELAY;
    // Mixing the model's pointer with nullptr makes a temporary, and binding it to this reference
    // keeps it alive to the end of the function. Without a model, derby is simply null.
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    const auto race = derby ? derby->CurrentRaceData() : nullptr;
    const auto round = derby ? derby->CurrentRoundData() : nullptr;
    const GameMode mode =
        derby && derby->DerbyConfigData ? derby->DerbyConfigData->GameMode : GameMode::Normal;
    const GameplayRacerDataPtr player = race ? race->GetFocusedRacerData(mode) : nullptr;
    // The reward list must reach the player's standing. With three rewards, standing 3 passes,
    // while standing 4 returns with neither coins nor sound.
    if (!player || !round || static_cast<int>(round->RewardDataList.size()) < player->Standing)
        return;
    PlayGoldCoinPathAnimation(kCoinCount, duration, delay, spawnPosition, targetPosition);
    // Plays at once, while the first coin appears only after one delay.
    GameSceneContext::Current().PlaySound(app::SfxAudioClipName::GameEndRewardCoinPath);
}

// The lambdas copy both positions, so coins still waiting keep to the path given here even if the
// icons move meanwhile.
void GameEndView::PlayGoldCoinPathAnimation(int amount, float duration, float delay,
                                            engine::Vec3 spawnPosition, engine::Vec3 targetPosition) {
    // One coin after another, `delay` apart, the first after one delay.
    for (int i = 0; i < amount; ++i)
        framework::ZMono::Call(
            [this, i, amount, duration, spawnPosition, targetPosition] {
                SpawnCoin(i, amount, duration, spawnPosition, targetPosition);
            },
            delay * static_cast<float>(i + 1), Lifetime());
}

void GameEndView::SpawnCoin(int i, int amount, float duration, engine::Vec3 spawnPosition,
                            engine::Vec3 targetPosition) {
    auto* coin = ViewFactory::Instantiate<GameEndPathAnimationItem>(
        GameEndPathAnimationItem::TemplateName, app::MainKey::Game, _parts.pathAnimationItemContainer);
    if (!coin)
        return;
    // Placed, given its data and layered before Show, so it does not appear first at the
    // template's position or below the tutorial.
    coin->transform().SetPosition(spawnPosition);
    // With five coins, i = 0 is marked first and i = 4 last. A single coin would be both.
    coin->SetData(std::make_shared<GameEndPathAnimationItemData>(GameEndTrailAnimationType::GoldCoin,
                                                                 kCoinTargetScale, i == 0, i == amount - 1));
    coin->SetAboveTutorial(_coinsAboveTutorial);
    coin->Show();
    coin->PlayPathAnimation(spawnPosition, targetPosition, duration, [this](GameEndPathAnimationItem* item) {
        OnPlayGoldCoinPathAnimationCompleted(item);
    });
}

void GameEndView::OnPlayGoldCoinPathAnimationCompleted(GameEndPathAnimationItem* item) {
    if (!item)
        return;
    // An item without data still counts as an arrival, but as neither first nor last.
    const bool first = item->Data() && item->Data()->IsFirst;
    const bool last = item->Data() && item->Data()->IsLast;
    framework::ZExtensions::Raise(GoldCoinReachedTargetEvent, static_cast<void*>(this),
                                  GoldCoinReachedTargetEventArgs(first, last));
    GameSceneContext::Current().PlayHaptic(app::HapticPreset::LightImpact);
    // Destroyed last, because the flags above are read from the item and listeners are told while
    // it still exists.
    engine::GameObject::Destroy(&item->gameObject());
}
