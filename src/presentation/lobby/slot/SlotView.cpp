/*
 * Displays the slot machine and runs a spin from the tap to the unlocked button. A tap on the spin
 * button checks the energy and the slot manager, lowers the displayed energy, has the slot
 * prepared and starts the reels; delayed calls then show the prize, hide it and complete the spin.
 * The model holds both the energy aimed at and the energy shown, and refreshes count the second
 * towards the first. Tutorial steps lift parts of the machine above the overlay for as long as
 * they run.
 */
#include "presentation/lobby/slot/SlotView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/config/tutorial/TutorialUIData.h"
#include "data/tutorial/TutorialActionData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/core/ZMono.h"
#include "framework/core/ZTimeUtilities.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/analytics/AnalyticEventData.h"
#include "managers/analytics/AnalyticEventName.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/energy/EnergyManager.h"
#include "managers/slot/SlotManager.h"
#include "managers/store/StoreManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/ITutorialStepProcessor.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/slot/ReelItemUI.h"
#include "services/ServiceContainer.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/audio/AudioClipNames.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"

namespace {

// The layer and order given to a highlighted part's own canvas, which place it among the other
// canvases.
constexpr const char* kHighlightLayer = "Tutorial";
constexpr int kHighlightOrder = 100;

void SoftImpact() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (app::HapticService* haptic = services ? services->Haptic() : nullptr)
        haptic->PlayHaptic(app::HapticPreset::SoftImpact);
}

app::AudioService* Audio() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    return services ? services->Audio() : nullptr;
}

// Soft currency leaves the switch and gets the sound at the end, as would any value without a case
// of its own.
const char* RewardSoundOf(SlotResultType result) {
    switch (result) {
        case SlotResultType::HorseCondition:
            return app::SfxAudioClipName::LobbySlotStaminaReward;
        case SlotResultType::Energy:
            return app::SfxAudioClipName::LobbySlotEnergyReward;
        case SlotResultType::Lose:
            return app::SfxAudioClipName::LobbySlotFail;
        case SlotResultType::SoftCurrency:
            break;
    }
    return app::SfxAudioClipName::LobbySlotGoldReward;
}

}  // namespace

// Must run before the view is shown or adds its events. Any widget may be null; the methods test
// for it and leave that part out.
void SlotView::SetWidgets(const Widgets& widgets) {
    _imgReward = widgets.RewardImage;
    _txtReward = widgets.RewardText;
    _txtEnergyProgress = widgets.EnergyProgressText;
    _txtEnergyRemainingTime = widgets.EnergyRemainingTimeText;
    _txtEnergySpentMultiplier = widgets.EnergySpentMultiplierText;
    _sliderEnergyProgress = widgets.EnergyProgressSlider;
    _btnPrepareSlot = widgets.PrepareButton;
    _btnChangeSpentEnergyMultiplier = widgets.ChangeMultiplierButton;
    _goRewardContent = widgets.RewardContent;
    _goEnergyRemainingTimeInfo = widgets.EnergyRemainingTimeInfo;
    _reels = widgets.Reels;
    _goSlotContainer = widgets.SlotContainer;
    _goEnergyProgressContainer = widgets.EnergyProgressContainer;
    _animatorRewardContainer = widgets.RewardAnimator;
}

// ---- Reading ---------------------------------------------------------------------------------------------

namespace {
// The getters return references, so a missing text needs a string that outlives the call; the
// static empty one serves for that.
const std::string& TextOf(const engine::Ref<framework::BorderedTextUIComponent>& text) {
    static const std::string none;
    return text ? text->Text() : none;
}
}  // namespace

const std::string& SlotView::EnergyProgressText() const {
    return TextOf(_txtEnergyProgress);
}
const std::string& SlotView::RemainingTimeText() const {
    return TextOf(_txtEnergyRemainingTime);
}
const std::string& SlotView::MultiplierText() const {
    return TextOf(_txtEnergySpentMultiplier);
}
const std::string& SlotView::RewardText() const {
    return TextOf(_txtReward);
}
bool SlotView::IsRewardShown() const {
    return _goRewardContent && _goRewardContent->activeSelf();
}
bool SlotView::IsRemainingTimeShown() const {
    return _goEnergyRemainingTimeInfo && _goEnergyRemainingTimeInfo->activeSelf();
}

std::string SlotView::RemainingTimeTextOf(int seconds) {
    return framework::ZTimeUtilities::Format(seconds, framework::ZTimeFormatStyle::MM_SS,
                                             framework::ClockType::DHMS,
                                             framework::ZTimeTextFormatType::Long);
}

// Gives null when the model, the slot data or the config is missing, or when the index lies
// outside the list. Callers then treat the stake as 0.
std::shared_ptr<const SlotSpentEnergyRewardMultiplierConfigData> SlotView::ChosenEntry() const {
    if (!_model || !_model->SlotData() || !_model->SlotData()->SlotConfigData)
        return nullptr;
    const auto& list = _model->SlotData()->SlotConfigData->SlotSpentEnergyRewardMultiplierConfigDataList;
    const int index = _model->Data->EnergySpentMultiplierCurrentIndex;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(index)];
}

int SlotView::ChosenSpentEnergy() const {
    const auto entry = ChosenEntry();
    return entry ? entry->SpentEnergyValue : 0;
}

// Without a record or a config the maximum is 0, which also makes OnRefresh hide the countdown for
// any target of 0 or more.
int SlotView::MaxEnergy() const {
    const auto& energy = _model ? _model->EnergyData() : nullptr;
    return energy && energy->Config ? energy->Config->MaxValue : 0;
}

// Reads the energy record itself, not the model's EnergyCurrentValue. The two can differ for a
// moment during a spin, when the view takes the stake off its own value first.
int SlotView::EnergyValue() const {
    const auto& energy = _model ? _model->EnergyData() : nullptr;
    return energy ? energy->Value : 0;
}

void SlotView::WriteMultiplier() {
    if (_txtEnergySpentMultiplier)
        _txtEnergySpentMultiplier->SetText(fmt::format("x{0}", ChosenSpentEnergy()));
}

void SlotView::RefreshPrepareLook() {
    // Energy equal to the stake is enough: with 5 left, a stake of 5 keeps the normal look and a
    // stake of 6 does not. This is only the look; the lock during a spin goes through
    // SetInteractable.
    _prepareDisabledLook = EnergyValue() < ChosenSpentEnergy();
    if (_btnPrepareSlot)
        _btnPrepareSlot->SetDisable(_prepareDisabledLook);
}

// ---- Showing and refreshing ------------------------------------------------------------------------------

void SlotView::OnShow() {
    if (!_model)
        return;
    // The tutorial's overlay finds the button it points at by this name.
    if (_btnPrepareSlot && !TutorialHelper::IsPartComplete(TutorialPartId::HorseCondition))
        _btnPrepareSlot->gameObject().SetName(
            TutorialConfig::HORSE_CONDITION_TUTORIAL_SLOT_PREPARE_BUTTON_NAME);
    // A show writes everything at once, without counting.
    const int max = MaxEnergy();
    if (_txtEnergyProgress)
        _txtEnergyProgress->SetText(fmt::format("{0}/{1}", EnergyValue(), max));
    if (_txtEnergyRemainingTime)
        _txtEnergyRemainingTime->SetText(RemainingTimeTextOf(_model->Data->EnergyPreviousRemainingTime));
    WriteMultiplier();
    if (_sliderEnergyProgress) {
        // Set at each show, because the template leaves the maximum open.
        _sliderEnergyProgress->SetMaxValue(static_cast<float>(max));
        _sliderEnergyProgress->SetValueWithoutNotify(static_cast<float>(EnergyValue()));
        // The value is set without notification, so the drawing is brought up to date by hand.
        _sliderEnergyProgress->UpdateVisuals();
    }
    if (_goRewardContent)
        _goRewardContent->SetActive(false);
    // With no energy record the countdown is shown as well; only a record that is full hides it.
    if (_goEnergyRemainingTimeInfo)
        _goEnergyRemainingTimeInfo->SetActive(
            !(_model->EnergyData() && _model->EnergyData()->IsEnergyFull()));
    for (ReelItemUI* reel : _reels) {
        if (!reel)
            continue;
        // Each show starts the reels on carrots, whatever the last spin gave. The data has to be
        // set before Show, which builds the symbols.
        reel->SetData(std::make_shared<ReelItemUIData>(SlotReelType::Carrot));
        reel->Show();
    }
    RefreshPrepareLook();
}

void SlotView::OnRefresh() {
    if (!_model)
        return;
    // The callbacks below use this copy, so a count under way goes on writing to the model it
    // started with.
    auto model = _model;
    const int max = MaxEnergy();
    const int target = model->Data->EnergyCurrentValue;
    if (_sliderEnergyProgress) {
        // The old movement has to end first, or two of them would write to the slider in turn.
        if (_bar.IsActive())
            _bar.Kill();
        const float maxValue = _sliderEnergyProgress->maxValue();
        // The bar stops at its maximum while the text may go beyond it: with a maximum of 50 and a
        // target of 60, the bar fills to 50 and the text counts to 60/50.
        const float to =
            static_cast<float>(target) > maxValue ? std::ceil(maxValue) : static_cast<float>(target);
        engine::Ref<engine::Slider> slider = _sliderEnergyProgress;
        // Starts from the slider's present value, so a refresh in the middle of a movement
        // continues without a jump. Both callbacks test the reference, as the slider may be gone
        // before the movement ends.
        _bar = engine::Tweens::To([slider] { return slider ? slider->value() : 0.0f; },
                                  [slider](float v) {
                                      if (slider) {
                                          slider->SetValueWithoutNotify(v);
                                          slider->UpdateVisuals();
                                      }
                                  },
                                  to, CountDuration)
                   .SetEase(engine::Ease::OutQuad)
                   .SetTarget(_sliderEnergyProgress.get());
    }
    // Each step is written back to the model. If a count from 20 to 15 is cut off at 17, the next
    // one starts from 17, the number still on the display.
    _energyCount.Start(this, model->Data->EnergyPreviousValue, target, [this, model, max](int value) {
        model->Data->UpdatePreviousEnergyValue(value);
        if (_txtEnergyProgress)
            _txtEnergyProgress->SetText(fmt::format("{0}/{1}", value, max));
    });
    if (_goEnergyRemainingTimeInfo) {
        const bool wasShown = _goEnergyRemainingTimeInfo->activeSelf();
        // Judged by the target, not by the number shown, so the countdown appears as soon as
        // energy is spent from a full store.
        const bool show = target < max;
        _goEnergyRemainingTimeInfo->SetActive(show);
        // Only a countdown that has just appeared starts from the full refill time, since a refill
        // begins when the energy drops below its maximum. One already running keeps its time.
        if (show && !wasShown) {
            const auto& energy = model->EnergyData();
            const int duration = energy && energy->Config ? energy->Config->RefreshConfig.Duration : 0;
            model->Data->UpdatePreviousEnergyRemainingTime(duration);
            if (_txtEnergyRemainingTime)
                _txtEnergyRemainingTime->SetText(RemainingTimeTextOf(duration));
        }
    }
}

void SlotView::CountRemainingTime(int seconds) {
    if (!_model)
        return;
    auto model = _model;
    // The time last written to the display, which is where a one second count has to begin.
    const int from = model->Data->EnergyPreviousRemainingTime;
    // Stopped in both cases: after a jump, an older count still running would overwrite the new
    // time.
    _remainingTimeCount.Stop();
    // Keeps the model and the text together, so the next call compares with what the player sees.
    auto write = [this, model](int value) {
        model->Data->UpdatePreviousEnergyRemainingTime(value);
        if (_txtEnergyRemainingTime)
            _txtEnergyRemainingTime->SetText(RemainingTimeTextOf(value));
    };
    // One second on is the clock ticking; anything else (a refill restarting it) is a jump.
    if (std::abs(seconds - from) <= 1)
        _remainingTimeCount.Start(this, from, seconds, write);
    else
        write(seconds);
}

void SlotView::OnHide() {
    // The counts stop where they are, and the model keeps the last values written. The delayed
    // calls of a spin are not cancelled here, so a spin still comes to its end while the view is
    // hidden.
    _energyCount.Stop();
    _remainingTimeCount.Stop();
    if (_bar.IsActive())
        _bar.Kill();
    for (ReelItemUI* reel : _reels)
        if (reel)
            reel->Hide();
}

void SlotView::OnDestroy() {
    if (_bar.IsActive())
        _bar.Kill();
}

// ---- Events ----------------------------------------------------------------------------------------------

void SlotView::OnAddEvents() {
    if (_btnPrepareSlot)
        _btnPrepareSlot->AddOnClickListener([this] { OnPrepareClick(); });
    if (_btnChangeSpentEnergyMultiplier)
        _btnChangeSpentEnergyMultiplier->AddOnClickListener([this] { OnChangeMultiplierClick(); });
    AppManagerContainer* managers = LobbyServices::Managers();
    if (EnergyManager* energy = managers ? managers->Energy() : nullptr)
        _energyUpdated = energy->EnergyUpdatedEvent.Subscribe(
            [this](EnergyManager*, const EnergyUpdatedEventArgs& e) {
                // A change of the slot energy from elsewhere, such as a refill, can make the
                // chosen stake affordable again.
                if (e.Type == EnergyType::Slot)
                    RefreshPrepareLook();
            },
            Lifetime());
    if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr) {
        _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) { FollowStep(e.StepData); },
            Lifetime());
        // A completed step clears the highlights, and the start of the next one sets its own.
        _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) { FollowStep(nullptr); },
            Lifetime());
    }
}

void SlotView::OnRemoveEvents() {
    // The counterpart of OnAddEvents: whatever is added there must be released here, or showing
    // the view again would leave the earlier handlers in place.
    if (_btnPrepareSlot)
        _btnPrepareSlot->RemoveOnClickListener();
    if (_btnChangeSpentEnergyMultiplier)
        _btnChangeSpentEnergyMultiplier->RemoveOnClickListener();
    _energyUpdated = {};
    _stepStarted = {};
    _stepCompleted = {};
}

void SlotView::OnSlotDataUpdated() {
    if (!_model || !_model->SlotData())
        return;
    const auto& types = _model->SlotData()->SlotReelData.SlotReelTypeList;
    // Sets only the symbol each reel will stop on; nothing moves until Spin. If the lengths
    // differ, the shorter one decides, and reels beyond the list keep their former symbol.
    for (std::size_t i = 0; i < _reels.size() && i < types.size(); ++i)
        if (_reels[i] && _reels[i]->Data())
            _reels[i]->Data()->UpdateSlotReelData(types[i]);
}

// ---- The stake -------------------------------------------------------------------------------------------

void SlotView::OnChangeMultiplierClick() {
    // Sound and haptics answer the tap even if there is no stake to change.
    LobbyServices::PlaySound(app::SfxAudioClipName::CommonButton);
    SoftImpact();
    if (!_model || !_model->SlotData() || !_model->SlotData()->SlotConfigData)
        return;
    const int count = static_cast<int>(
        _model->SlotData()->SlotConfigData->SlotSpentEnergyRewardMultiplierConfigDataList.size());
    // Also keeps the remainder below from dividing by zero.
    if (count == 0)
        return;
    // Goes round the list: with three stakes the index runs 0, 1, 2, 0. A stake beyond the
    // player's energy can be chosen too; the spin button then takes its disabled look.
    _model->Data->UpdateCurrentEnergySpentMultiplierIndex(
        (_model->Data->EnergySpentMultiplierCurrentIndex + 1) % count);
    WriteMultiplier();
    RefreshPrepareLook();
}

// Lowers the stake when the energy no longer covers it. With stakes of 1, 5 and 10, the last one
// chosen and 7 energy left, 1 is taken first, 5 replaces it and 10 is passed over, so index 1 is
// the result.
void SlotView::InitEnergySpentMultiplier() {
    if (!_model || !_model->SlotData() || !_model->SlotData()->SlotConfigData)
        return;
    const int index = _model->Data->EnergySpentMultiplierCurrentIndex;
    const int energy = EnergyValue();
    // The first entry is kept even if it is too dear, and an affordable choice is left alone; this
    // never raises the stake.
    if (index == 0 || energy >= ChosenSpentEnergy())
        return;
    const auto& list = _model->SlotData()->SlotConfigData->SlotSpentEnergyRewardMultiplierConfigDataList;
    int best = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->SpentEnergyValue > energy)
            continue;
        // The largest affordable stake; of equal ones the first listed.
        if (best < 0 || list[i]->SpentEnergyValue > list[static_cast<std::size_t>(best)]->SpentEnergyValue)
            best = static_cast<int>(i);
    }
    // Nothing is affordable, so the choice stays and the button keeps its disabled look.
    if (best < 0)
        return;
    _model->Data->UpdateCurrentEnergySpentMultiplierIndex(best);
    WriteMultiplier();
    RefreshPrepareLook();
}

// ---- The spin --------------------------------------------------------------------------------------------

void SlotView::OnPrepareClick() {
    SoftImpact();
    if (!_model)
        return;
    AppManagerContainer* managers = LobbyServices::Managers();
    EnergyManager* energy = managers ? managers->Energy() : nullptr;
    SlotManager* slot = managers ? managers->Slot() : nullptr;
    const int spent = ChosenSpentEnergy();
    // Energy is checked before the machine's own state, so a player short of energy gets the popup
    // in either case.
    if (!energy || !energy->AllowPreapareSlotWithEnergy(EnergyType::Slot, spent)) {
        LobbyServices::PlaySound(app::SfxAudioClipName::CommonButton);
        if (StoreManager* store = managers ? managers->Store() : nullptr)
            store->ShowNotEnoughResourcesPopup(EnergyType::Slot);
        return;
    }
    if (!slot || !slot->AllowPrepareSlot()) {
        LobbyServices::PlaySound(app::SfxAudioClipName::CommonButton);
        return;
    }
    LobbyServices::PlaySound(app::SfxAudioClipName::LobbySlotSpinStart);
    // Locked until CompleteSpin, so a second tap cannot start a spin while the reels turn.
    if (_btnPrepareSlot)
        _btnPrepareSlot->SetInteractable(false);
    _spinning = true;
    // Taken off at once, so the display starts counting down with the tap. Energy events store an
    // absolute value here, so a later one does not take the stake a second time.
    _model->Data->UpdateCurrentEnergyValue(_model->Data->EnergyCurrentValue - spent);
    Refresh();
    // Has to come before PlaySpinAnimation: the reels need their new stop symbols, which reach
    // them through OnSlotDataUpdated, before they start to turn.
    slot->PrepareSlot(spent);
    // After the stake has been handed over, so that a lower choice affects the next spin and not
    // this one.
    InitEnergySpentMultiplier();
    if (TutorialHelper::IsTutorialActive()) {
        // The managers need no test here: without them there would have been no energy manager,
        // and the method would have returned above.
        if (AnalyticsManager* analytics = managers->Analytics())
            analytics->FTUEEvent(AnalyticEventData(AnalyticEventName::Lets_Prepare_Touch));
        if (TutorialManager* tutorial = managers->Tutorial())
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton,
                TutorialConfig::HORSE_CONDITION_TUTORIAL_SLOT_PREPARE_BUTTON_NAME, 0, 1));
    }
    PlaySpinAnimation();
}

void SlotView::PlaySpinAnimation() {
    // The clip loops until ShowReward stops it.
    if (app::AudioService* audio = Audio())
        audio->PlayAudioClip(app::SfxAudioClipName::LobbySlotSpinLoop, true);
    const int n = static_cast<int>(_reels.size());
    // The reels start together and each runs one stagger longer than the one before. With base B
    // and stagger S, three reels stop after B + S, B + 2S and B + 3S.
    for (int k = 1; k <= n; ++k)
        if (ReelItemUI* reel = _reels[static_cast<std::size_t>(k - 1)])
            reel->Spin(ReelBaseDuration + ReelStagger * static_cast<float>(k));
    // The running time of the last reel, so the prize appears as that one comes to rest.
    const float rewardDelay = ReelBaseDuration + ReelStagger * static_cast<float>(n);
    // On the persistent host, so a page change in between does not lose the end of the spin.
    framework::ZMono::Call([this] { ShowReward(); }, rewardDelay, Lifetime());
    framework::ZMono::Call([this] { HideReward(); }, rewardDelay * 1.5f, Lifetime());
    // The button is free again one stagger after the prize appears, which is before HideReward
    // whenever half the delay is longer than a stagger.
    framework::ZMono::Call([this] { CompleteSpin(); }, rewardDelay + ReelStagger, Lifetime());
}

void SlotView::ShowReward() {
    // Comes before the test of the model, so the loop ends even when there is nothing to show.
    if (app::AudioService* audio = Audio())
        audio->StopAudioClip(app::SfxAudioClipName::LobbySlotSpinLoop);
    if (!_model || !_model->SlotData())
        return;
    const SlotData& data = *_model->SlotData();
    // A value of 0 stands for the maximum prize and shows MaxRewardText instead of the number.
    if (_txtReward)
        _txtReward->SetText(data.SlotRewardValue == 0 ? std::string(MaxRewardText)
                                                      : std::to_string(data.SlotRewardValue));
    // A lost spin, or an empty reel list, shows the soft currency symbol; otherwise the first
    // reel's symbol stands for the prize.
    const bool lost = data.SlotReelData.SlotResultType == SlotResultType::Lose;
    const SlotReelType face = lost || data.SlotReelData.SlotReelTypeList.empty()
                                  ? SlotReelType::SoftCurrency
                                  : data.SlotReelData.SlotReelTypeList.front();
    _rewardFace = face;
    if (_imgReward)
        if (auto sprite = engine::AssetSprites::Get(app::SpriteResourceProvider::GetReelSymbolSprite(face)))
            _imgReward->SetSprite(sprite);
    // Must come before Play, which is skipped while the panel is inactive; the hide clip switched
    // it off at the end of the last spin.
    if (_goRewardContent)
        _goRewardContent->SetActive(true);
    if (_animatorRewardContainer && _animatorRewardContainer->gameObject().activeInHierarchy())
        _animatorRewardContainer->Play(engine::Animator::StringToHash(ShowRewardState));
    LobbyServices::PlaySound(RewardSoundOf(data.SlotReelData.SlotResultType));
}

void SlotView::HideReward() {
    // The clip switches the panel off itself. If the page is hidden at this moment nothing plays,
    // and the next OnShow hides the panel.
    if (_animatorRewardContainer && _animatorRewardContainer->gameObject().activeInHierarchy())
        _animatorRewardContainer->Play(engine::Animator::StringToHash(HideRewardState));
}

void SlotView::CompleteSpin() {
    // Brings the display to the energy the model holds now, including changes that came without
    // animation during the spin.
    Refresh();
    // Listeners run while the button is still locked and _spinning is still set; both are released
    // only afterwards.
    framework::ZExtensions::Raise(SlotSpinAnimationCompleteEvent, static_cast<const void*>(this),
                                  framework::ZEventArgs{});
    if (_btnPrepareSlot)
        _btnPrepareSlot->SetInteractable(true);
    _spinning = false;
}

// ---- Tutorial highlight ----------------------------------------------------------------------------------

void SlotView::FollowStep(const std::shared_ptr<TutorialStepData>& step) {
    // Each link may be missing. A null step, or one without highlight data, leaves highlight null,
    // and holds then answers false for every type.
    const auto& config = step ? step->ConfigData : nullptr;
    const auto& highlight = config && config->UIData ? config->UIData->HighlightData : nullptr;
    auto holds = [&highlight](TutorialHighlightObjectType type) {
        return highlight && std::find(highlight->ObjectTypeList.begin(), highlight->ObjectTypeList.end(),
                                      type) != highlight->ObjectTypeList.end();
    };
    // All three parts are set on each call, so moving to a step that names only one of them takes
    // the highlight off the other two.
    SetHighlighted(_goSlotContainer.get(), holds(TutorialHighlightObjectType::HorseConditionSlotContainer));
    SetHighlighted(_goEnergyProgressContainer.get(),
                   holds(TutorialHighlightObjectType::HorseConditionEnergyProgressContainer));
    SetHighlighted(_btnPrepareSlot ? &_btnPrepareSlot->gameObject() : nullptr,
                   holds(TutorialHighlightObjectType::HorseConditionSlotPrepareButton));
}

// Gives the object a canvas of its own to lift it out of its parent's sorting, and removes that
// canvas to put it back.
void SlotView::SetHighlighted(engine::GameObject* object, bool highlighted) {
    if (!object)
        return;
    engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
    // A canvas already marked for destruction counts as absent. When one step ends and the next
    // highlights the same object right away, the old canvas would still be found here and then
    // vanish along with the highlight.
    if (canvas && canvas->IsDestroyRequested())
        canvas = nullptr;
    if (!highlighted) {
        // Only the canvas goes; a raycaster added earlier stays on the object, which is why it is
        // looked for before one is added below.
        if (canvas)
            engine::GameObject::Destroy(canvas);
        return;
    }
    if (!canvas)
        canvas = object->AddComponent<engine::Canvas>();
    // A nested canvas needs a raycaster of its own for its graphics to take taps; without it a
    // highlighted spin button could not be pressed.
    if (!object->GetComponent<engine::GraphicRaycaster>())
        object->AddComponent<engine::GraphicRaycaster>();
    // Without the override the nested canvas would follow its parent's sorting, and the layer and
    // order below would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(kHighlightLayer);
    canvas->SetSortingOrder(kHighlightOrder);
}
