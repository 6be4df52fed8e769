/*
 * Shows a booster's charge as a slider, a counter and a button, and turns clicks into an
 * activation. InitContent draws the panel empty; later each charge change becomes a delayed tween
 * that moves `_currentValue`, from which text and slider are drawn. Fills wait in `_pendingFills`
 * until they start, and the one that starts takes over from the one running. When a fill ends with
 * the charge full, RefreshButtons enables the button, provided the match waits for input. The
 * animator's glow and indicator follow the same steps, the glow being muted while the indicator
 * plays.
 */
#include "presentation/game/progress/GameplayProgressInfoBoosterView.h"

#include <cmath>

#include <fmt/format.h>

#include "data/tutorial/TutorialActionData.h"
#include "engine/anim/Tweens.h"
#include "engine/render/AssetSprites.h"
#include "framework/core/ZExtensions.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {
// A sum of the trail's own constants, so a change to the trail's timing moves the start of the
// fill with it.
constexpr float kFillDelay = GameplayAnimationConfig::BOOSTER_TILE_BLAST_TRAIL_VFX_DURATION +
                             GameplayAnimationConfig::BOOSTER_TILE_BLAST_TRAIL_VFX_DELAY;
constexpr float kFillDuration = GameplayAnimationConfig::PROGRESS_BOOSTER_TEXT_REFRESH_DURATION;
}  // namespace

void GameplayProgressInfoBoosterView::SetParts(const Parts& parts) {
    _parts = parts;
}

// Gives the zero vector when the panel has no booster icon, so a caller can't tell that case from
// an icon at the origin.
engine::Vec2 GameplayProgressInfoBoosterView::GetBoosterPosition() const {
    if (!_parts.booster)
        return {};
    const engine::Vec3 at = _parts.booster->transform().position();
    return {at.x, at.y};
}

engine::Transform* GameplayProgressInfoBoosterView::BoosterTransform() const {
    return _parts.useBooster ? &_parts.useBooster->transform() : nullptr;
}

// Starts from an empty panel whatever the model holds; OnInitAnimationCompleted then fills it up
// to the real charge. Parts that are null are skipped, and missing configuration leaves the
// matching sprites and colours as they were.
void GameplayProgressInfoBoosterView::InitContent() {
    _currentValue = 0;
    _boosterFillTweener.Kill();
    _boosterFillTweener = {};
    _fillStarted = false;
    _isIndicatorAnimationPlaying = false;
    // The conditional yields a temporary pointer, and binding it to a const reference keeps it
    // alive to the end of the method.
    const RaceBoosterDataPtr& booster = _model ? _model->BoosterData() : nullptr;
    const BoosterConfigData* config = booster ? booster->GetConfigData() : nullptr;
    if (booster && config) {
        if (_parts.booster)
            _parts.booster->SetSprite(
                engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItem(booster->BoosterType)));
        if (config->RankConfigData) {
            if (_parts.boosterBg)
                framework::ZExtensions::SetColor(
                    *_parts.boosterBg,
                    app::ColorProvider::GetBoosterItemBackgroundHex(config->RankConfigData->Rank));
            if (_parts.boosterFrame)
                _parts.boosterFrame->SetSprite(engine::AssetSprites::Get(
                    app::SpriteResourceProvider::GetBoosterItemFrame(config->RankConfigData->Rank)));
        }
        if (config->ActivationRequirementsConfig) {
            auto tile = app::SpriteResourceProvider::GetSmallDefaultBoardTileSprite(
                config->ActivationRequirementsConfig->TileColorType);
            for (engine::Image* image : {_parts.tileType, _parts.tileTypeShadow, _parts.tileTypeGlow})
                if (image)
                    image->SetSprite(engine::AssetSprites::Get(tile));
        }
    }
    const int count = _model ? _model->Count() : 0;
    if (_parts.progress)
        _parts.progress->SetText(fmt::format("{0}/{1}", 0, count));
    if (engine::Button* button = _parts.useBooster) {
        // The tutorial's overlay finds the button by this name.
        if (!GameSceneContext::Current().IsCoreTutorialComplete())
            button->gameObject().SetName(TutorialConfig::CORE_TUTORIAL_BOOSTER_BUTTON_NAME);
        // Off until RefreshButtons finds the charge full and the match waiting for input.
        button->SetInteractable(false);
    }
    if (engine::Slider* slider = _parts.slider) {
        // A count of 0 still gives the slider a range of 0 to 1, so its maximum never equals its
        // minimum. The text shows the count as it is, here 0/0.
        slider->SetMaxValue(static_cast<float>(std::max(count, 1)));
        slider->SetValue(0);
    }
}

void GameplayProgressInfoBoosterView::OnAddEvents() {
    // Drops earlier subscriptions first, so calling this twice doesn't make one click run twice.
    // On a first call `_listening` is false and nothing happens.
    OnRemoveEvents();
    _listening = true;
    if (engine::Button* button = _parts.useBooster)
        _useListener = button->onClick.AddListener([this] { OnBtnUseBoosterClicked(); });
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr) {
        _tutorialStepStarted = tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
                // A step that doesn't point at this panel lowers it again, so the panel doesn't
                // stay raised when the tutorial moves on to another target.
                if (TutorialRaise::Highlights(e.StepData,
                                              TutorialHighlightObjectType::GameplayProgressInfoBoosterView))
                    SetSortingOrderToTutorial();
                else
                    SetSortingOrderToDefault();
            },
            Lifetime());
        _tutorialPartCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
            [this](TutorialManager*, const TutorialPartCompleteEventArgs&) { SetSortingOrderToDefault(); },
            Lifetime());
    }
}

void GameplayProgressInfoBoosterView::OnRemoveEvents() {
    if (!_listening)
        return;
    _listening = false;
    if (engine::Button* button = _parts.useBooster; button && _useListener)
        button->onClick.RemoveListener(_useListener);
    _useListener = 0;
    _tutorialStepStarted = {};
    _tutorialPartCompleted = {};
}

// After InitContent the shown value is 0, so with a count of 10 and a charge of 4 the panel fills
// from 0 to 4 over the normal duration, without the trail's delay.
void GameplayProgressInfoBoosterView::OnInitAnimationCompleted() {
    if (!_model)
        return;
    const int count = _model->Count();
    RefreshProgressTextandSlider(static_cast<float>(_model->CurrentProgress()),
                                 _currentValue >= static_cast<float>(count) ? 0.0f : kFillDuration, 0.0f);
}

void GameplayProgressInfoBoosterView::OnBoosterCurrentProgressChanged(RaceBoosterData*,
                                                                      const framework::ZEventArgs&) {
    if (!_model)
        return;
    // The arguments are ignored and the model is read instead, so this can also be called to bring
    // the panel back in line. With a count of 10, going from a shown 4 to 5 waits and then fills;
    // going from a shown 10 to 0 has neither delay nor duration. In the middle of a fill, a shown
    // 4.6 counts as 4.
    const int progress = _model->CurrentProgress();
    const int count = _model->Count();
    // A rise waits for the tile icons to reach the panel; a spent booster drops back at once.
    const float delay = static_cast<int>(_currentValue) < progress ? kFillDelay : 0.0f;
    const float duration = _currentValue >= static_cast<float>(count) ? 0.0f : kFillDuration;
    RefreshProgressTextandSlider(static_cast<float>(progress), duration, delay);
}

// Each tween step passes through here, which keeps text and slider on the same value. The text
// rounds down, so 4.9 still reads 4 and a number appears once the fill has really reached it.
void GameplayProgressInfoBoosterView::SetDisplayed(float value) {
    _currentValue = value;
    const int count = _model ? _model->Count() : 0;
    if (_parts.progress)
        _parts.progress->SetText(fmt::format("{0}/{1}", static_cast<int>(std::floor(_currentValue)), count));
    if (_parts.slider)
        _parts.slider->SetValue(_currentValue);
}

// `target` and `count` are read when the fill is asked for and captured by the callbacks, so a
// fill is judged by the charge it was made for, even if the model moves on while it waits.
void GameplayProgressInfoBoosterView::RefreshProgressTextandSlider(float value, float duration, float delay) {
    if (!_model)
        return;
    const int count = _model->Count();
    const int target = _model->CurrentProgress();
    engine::Ref<GameplayProgressInfoBoosterView> self(this);
    engine::Tween tween = engine::Tweens::To([self] { return self ? self->_currentValue : 0.0f; },
                                             [self](float v) {
                                                 if (GameplayProgressInfoBoosterView* view = self.get())
                                                     view->SetDisplayed(v);
                                             },
                                             value, duration);
    tween.SetDelay(delay).SetEase(engine::Ease::OutQuad).SetTarget(this);
    // The view holds the fill until it starts; its own callbacks name it by number, so a tween never
    // holds itself.
    const int fill = ++_fillCount;
    _pendingFills[fill] = tween;
    tween.OnStart([self, fill, target] {
        GameplayProgressInfoBoosterView* view = self.get();
        if (!view)
            return;
        // Taking the entry out by number marks this fill as started. If the entry is gone, as
        // after OnDestroy has cleared the map, the callback does nothing.
        const auto pending = view->_pendingFills.find(fill);
        if (pending == view->_pendingFills.end())
            return;
        // Copied before the erase, which destroys the handle stored in the map.
        const engine::Tween started = pending->second;
        view->_pendingFills.erase(pending);
        // Only the newest fill runs on: the one before stops where it is, without its completion.
        if (view->_boosterFillTweener.IsActive() && !(view->_boosterFillTweener == started))
            view->_boosterFillTweener.Kill();
        view->_boosterFillTweener = started;
        view->_fillStarted = true;
        // The glow belongs to a rise: from a shown 3 to a target of 5 it plays, from 10 down to 0
        // it doesn't.
        if (static_cast<int>(view->_currentValue) < target)
            view->PlayGlowInitAnimation();
    });
    tween.OnComplete([self, target, count] {
        GameplayProgressInfoBoosterView* view = self.get();
        if (!view)
            return;
        // This must come before OnCompletedProgress: that calls RefreshButtons, which returns at
        // once while IsFilling is true, and the button would stay off.
        view->_boosterFillTweener = {};
        view->_fillStarted = false;
        // Charged to the count or above (a charge the rules let run past the count is as ready).
        if (count > 0 && target >= count) {
            view->SetGlowWeight(0);
            view->OnCompletedProgress();
        }
    });
}

void GameplayProgressInfoBoosterView::OnCompletedProgress() {
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlaySound("Game_BoosterReady_SfxAudioData");
    context.PlayHaptic(app::HapticPreset::SoftImpact);
    if (_parts.progress)
        _parts.progress->SetText(std::string(GameplayAnimationConfig::PROGRESS_BOOSTER_TEXT_COMPLETED));
    RefreshButtons();
}

// Leaves everything as it is during a fill, so the button can't come on before the slider is full;
// the end of a full fill calls this again. Being usable takes a match waiting for input, a count
// above 0 and a charge of at least that count. Without the count check, a booster with no
// configuration would pass as full with 0 of 0.
void GameplayProgressInfoBoosterView::RefreshButtons() {
    if (!_model || IsFilling())
        return;
    const int count = _model->Count();
    const bool usable = _model->CurrentMatchState() == MatchState::WaitingInput && count > 0 &&
                        _model->CurrentProgress() >= count;
    if (usable) {
        if (_parts.useBooster)
            _parts.useBooster->SetInteractable(true);
        // The flag keeps repeated refreshes from starting the indicator over while it is already
        // playing.
        if (!_isIndicatorAnimationPlaying)
            PlayIndicatorAnimation();
        return;
    }
    if (_isIndicatorAnimationPlaying)
        StopIndicatorAnimation();
    if (_parts.useBooster)
        _parts.useBooster->SetInteractable(false);
}

void GameplayProgressInfoBoosterView::OnBtnUseBoosterClicked() {
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlaySound("CommonButton_SFXAudioData");
    context.PlayHaptic(app::HapticPreset::SoftImpact);
    if (!_model)
        return;
    if (_model->CurrentMatchState() != MatchState::WaitingInput) {
        // No activation in this state; the click instead runs the charge refresh, which moves the
        // display to the model's current charge.
        OnBoosterCurrentProgressChanged(_model->BoosterData().get(), framework::ZEventArgs{});
        return;
    }
    if (!context.AllowActivateBooster())
        return;
    // The tutorial action, the first-use event and the use sound come after the
    // AllowActivateBooster check, so a refused click gives just the button sound and haptic.
    context.ActivateBooster();
    if (!context.IsCoreTutorialComplete()) {
        context.InvokeTutorialStepAction(std::make_shared<TutorialActionDataButtonClick>(
            TutorialButtonType::ZButton, TutorialConfig::CORE_TUTORIAL_BOOSTER_BUTTON_NAME, 0, 1));
        context.SendFirstTimeUserEvent(AnalyticEventName::Use_Booster);
    }
    context.PlaySound("Game_BoosterUse_SfxAudioData");
}

// ---- The animator's glow and indicator

void GameplayProgressInfoBoosterView::SetGlowWeight(float weight) {
    // Layers count from 0, so layer 2 exists when there are at least 3. An animator with fewer
    // layers is left alone.
    if (engine::Animator* animator = Animator(); animator && animator->layerCount() > GlowLayerIndex)
        animator->SetLayerWeight(GlowLayerIndex, weight);
}

void GameplayProgressInfoBoosterView::PlayGlowInitAnimation() {
    engine::Animator* animator = Animator();
    if (!animator || animator->layerCount() <= GlowLayerIndex)
        return;
    // PlayIndicatorAnimation and a completed fill set this layer's weight to 0, at which the clip
    // would play unseen, so the weight is raised first.
    if (animator->GetLayerWeight(GlowLayerIndex) < 1)
        animator->SetLayerWeight(GlowLayerIndex, 1);
    animator->Play("GlowInitAnimation", GlowLayerIndex, 0);
}

void GameplayProgressInfoBoosterView::PlayIndicatorAnimation() {
    // Set even when there is no animator, so RefreshButtons sees the same state with or without
    // one.
    _isIndicatorAnimationPlaying = true;
    SetGlowWeight(0);
    if (engine::Animator* animator = Animator(); animator && animator->layerCount() > 1)
        animator->Play("Indicator", 1);
}

void GameplayProgressInfoBoosterView::StopIndicatorAnimation() {
    _isIndicatorAnimationPlaying = false;
    SetGlowWeight(1);
    if (engine::Animator* animator = Animator())
        animator->SetTrigger("IndicatorStop");
}
