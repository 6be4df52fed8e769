/*
 * Fills the active horse's panel from the model and handles its buttons, name field and tutorial
 * steps. Showing sets images, texts and components and starts the idle rig; a refresh does the
 * same for a changed horse but lets the rig keep its loop if the skin is unchanged. Stamina is
 * either written at once with the texts or counted up or down by RefreshStatus. An edited name
 * leaves through an event, and the field then shows what the horse is really called. Listeners are
 * put on in OnAddEvents and taken off in OnRemoveEvents.
 */
#include "presentation/lobby/horse/HorseInfoView.h"

#include <cmath>

#include <fmt/format.h>

#include "data/config/horse/HorseCalculator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tooltip/ToolTipManager.h"
#include "managers/tutorial/TutorialEventArgs.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/horse/HorseIdleRig.h"
#include "presentation/lobby/horse/HorseInfoConditionItemUI.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"
#include "presentation/lobby/horse/HorseStatInfoComponent.h"
#include "services/ServiceContainer.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/MainKey.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/audio/AudioClipNames.h"
#include "services/haptics/HapticService.h"

namespace {

// Does nothing when the services or the haptic service are missing.
void SoftImpact() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (app::HapticService* haptic = services ? services->Haptic() : nullptr)
        haptic->PlayHaptic(app::HapticPreset::SoftImpact);
}

}  // namespace

// Belongs before OnAddEvents, which puts its listeners on the widgets held at that moment. The
// order of the stat widgets matters: ShowComponents pairs them with the horse's statistics by
// index.
void HorseInfoView::SetWidgets(const Widgets& widgets) {
    _horseRatingInfo = widgets.RatingInfo;
    _horseInfoConditionItemUICarrot = widgets.ConditionCarrot;
    _horseStatInfoComponentList.clear();
    for (HorseStatInfoComponent* stat : widgets.Stats)
        _horseStatInfoComponentList.emplace_back(stat);
    _idleRig = widgets.IdleRig;
    _btnStamina = widgets.Stamina;
    _btnChange = widgets.Change;
    _btnEditName = widgets.EditName;
    _imgCurrentHorse = widgets.CurrentHorse;
    _imgHorseInfoFrame = widgets.HorseInfoFrame;
    _inputHorseName = widgets.HorseName;
    _inputHorseNameFace = widgets.HorseNameFace;
    _textHorseStaminaValue = widgets.StaminaValue;
    _goConditionCarrotItemContainer = widgets.ConditionCarrotContainer;
    _transformStaminaToolTipInfoPoint = widgets.StaminaToolTipPoint;
}

// The name the field falls back to after an edit; empty without a horse.
std::string HorseInfoView::CurrentName() const {
    return _model && _model->ActiveHorseItemData() ? _model->ActiveHorseItemData()->Name : std::string();
}

// The upper limit of the carrot condition, shown after the slash; 0 when there is no such
// condition.
float HorseInfoView::MaxStamina() const {
    auto carrot = _model ? _model->GetConditionData(HorseConditionType::Carrot) : nullptr;
    return carrot ? carrot->ValueLimit.Max : 0.0f;
}

float HorseInfoView::CurrentStamina() const {
    return _model ? HorseInfoModelData::StaminaOf(_model->ActiveHorseItemData()) : 0.0f;
}

// Asks the font the field really draws with, or the default bold one if the field has none.
// Without a font the answer is no for any character.
bool HorseInfoView::CanDraw(char32_t c) const {
    engine::InputField* field = _inputHorseName.get();
    engine::Text* text = field ? field->textComponent.get() : nullptr;
    std::shared_ptr<engine::Font> font = text && text->font() ? text->font() : engine::Font::DefaultBold();
    return font && font->HasGlyph(c);
}

// [Showing] ------------------------------------------------------------------------------------------

void HorseInfoView::OnShow() {
    InitNameField();
    RefreshImages();
    RefreshTexts();
    // The components take their data from the model here; the rig comes after them, with its loop
    // started from the beginning.
    ShowComponents();
    InitSkeleton();
}

void HorseInfoView::OnRefresh() {
    RefreshImages();
    RefreshTexts();
    RefreshSkeleton();
    if (HorseInfoConditionItemUI* carrot = _horseInfoConditionItemUICarrot.get()) {
        carrot->Hide();
        // The record is updated in place, because ShowComponents makes one only when the widget
        // has none and would otherwise keep the former horse's condition.
        auto data = carrot->Data();
        if (data)
            data->UpdateHorseConditionData(_model ? _model->GetConditionData(HorseConditionType::Carrot)
                                                  : nullptr);
        carrot->Show();
    }
    for (auto& stat : _horseStatInfoComponentList)
        if (stat)
            stat->Hide();
    if (_horseRatingInfo)
        _horseRatingInfo->Hide();
    ShowComponents();
}

void HorseInfoView::OnHide() {
    // The running count writes to this view's texts, so it ends with the page. The model keeps the
    // value last reached, and the next count starts from there.
    _staminaCount.Kill();
    if (_horseInfoConditionItemUICarrot)
        _horseInfoConditionItemUICarrot->Hide();
    if (_horseRatingInfo)
        _horseRatingInfo->Hide();
    for (auto& stat : _horseStatInfoComponentList)
        if (stat)
            stat->Hide();
    if (_idleRig)
        _idleRig->Stop();
}

void HorseInfoView::InitNameField() {
    engine::InputField* field = _inputHorseName.get();
    if (!field)
        return;
    field->SetCharacterLimit(PresentationConfig::HORSE_NAME_CHARACTER_LIMIT);
    field->SetContentType(engine::InputContentType::Alphanumeric);
    // Any markup in a name is shown as plain characters.
    field->richText = false;
}

void HorseInfoView::RefreshImages() {
    const auto horse = _model ? _model->ActiveHorseItemData() : nullptr;
    const auto& config = horse ? horse->ConfigData : nullptr;
    // Without a configuration the pictures already set stay in place.
    if (!config)
        return;
    if (_imgHorseInfoFrame)
        _imgHorseInfoFrame->SetSprite(engine::AssetSprites::Get(
            app::SpriteResourceProvider::GetHorseItemFrame(config->Rarity, config->IsDefault)));
    if (_imgCurrentHorse)
        _imgCurrentHorse->SetSprite(
            LobbyServices::Sprite(config->HorseSpriteLarge, app::MainKey::RemoteCommon));
}

void HorseInfoView::RefreshTexts() {
    if (!_model || !_model->ActiveHorseItemData())
        return;
    const float stamina = CurrentStamina();
    // Written at once, without a count; the model's last shown value is left alone.
    UpdateStatus(HorseCalculator::CalculateHorseStatus(stamina), static_cast<int>(stamina));
    const std::string name = CurrentName();
    if (_inputHorseName) {
        // Set without notice, so that filling the field does not run OnHorseNameValueChanged.
        _inputHorseName->SetTextWithoutNotify(name);
        // The field stays locked until the edit button opens it.
        _inputHorseName->readOnly = true;
    }
    if (_inputHorseNameFace)
        _inputHorseNameFace->SetText(name);
}

// Text and border colours both follow the status passed in, so a caller that counts must work out
// the status anew for each value.
void HorseInfoView::UpdateStatus(HorseStatusType status, int value) {
    framework::BorderedTextUIComponent* text = _textHorseStaminaValue.get();
    if (!text)
        return;
    text->SetTextColor(app::ColorProvider::GetHorseConditionBarStatusColorHex(status));
    text->SetBorderColor(app::ColorProvider::GetHorseStatusBackTextHex(status));
    text->SetText(fmt::format("{0}/{1}", value, MaxStamina()));
}

void HorseInfoView::ShowComponents() {
    const auto horse = _model ? _model->ActiveHorseItemData() : nullptr;
    const auto& config = horse ? horse->ConfigData : nullptr;
    if (HorseInfoConditionItemUI* carrot = _horseInfoConditionItemUICarrot.get()) {
        // Made once and then kept; later horses are put into the same record by OnRefresh or by
        // the controller.
        if (!carrot->Data())
            carrot->SetData(std::make_shared<HorseInfoConditionItemUIData>(
                _model ? _model->GetConditionData(HorseConditionType::Carrot) : nullptr));
        carrot->Show();
    }
    if (_horseRatingInfo && config) {
        _horseRatingInfo->SetData({false, config->HorseOverallRating, config->Rarity, config->HorseClass});
        _horseRatingInfo->Show();
    }
    for (std::size_t i = 0; i < _horseStatInfoComponentList.size(); ++i) {
        HorseStatInfoComponent* stat = _horseStatInfoComponentList[i].get();
        if (!stat)
            continue;
        // Widgets beyond the horse's statistics are switched off: with five widgets and three
        // statistics, 0 to 2 are filled and 3 and 4 go dark. Without a configuration the whole
        // list goes dark.
        if (config && i < config->HorseStatisticsDataList.size()) {
            stat->SetData(HorseStatInfoComponentData(config->HorseStatisticsDataList[i]));
            stat->Show();
        } else {
            stat->gameObject().SetActive(false);
        }
    }
}

// [The horse's idle loop] ---------------------------------------------------------------------------

void HorseInfoView::InitSkeleton() {
    HorseIdleRig* rig = _idleRig.get();
    const auto horse = _model ? _model->ActiveHorseItemData() : nullptr;
    if (!rig || !horse || !horse->ConfigData)
        return;
    // The rig keeps this callback, so it holds a checked reference in case the view is gone when
    // the horse rears.
    engine::Ref<HorseInfoView> self = this;
    rig->IdleStandStarted = [self] {
        if (HorseInfoView* view = self.get())
            view->OnSkeletonIdleStandAnimationStart();
    };
    // Starts after the callback is set, so the first stand is heard too. The horse's default name
    // serves as the skin name.
    rig->Play(horse->ConfigData->DefaultName, horse->ConfigData->HorseSpriteLarge);
}

void HorseInfoView::RefreshSkeleton() {
    const auto horse = _model ? _model->ActiveHorseItemData() : nullptr;
    // The loop restarts only if the skeleton lacks this skin, so a refresh of the same horse does
    // not interrupt it.
    if (_idleRig && horse && horse->ConfigData)
        _idleRig->ChangeSkin(horse->ConfigData->DefaultName, horse->ConfigData->HorseSpriteLarge);
}

void HorseInfoView::OnSkeletonIdleStandAnimationStart() {
    // Counts the stands whether or not they are heard; the second counter follows just those with
    // a whinny.
    ++_idleStandCount;
    if (AllowWhinny()) {
        ++_whinnyCount;
        LobbyServices::PlaySound(app::SfxAudioClipName::LobbyHorseWhinny);
    }
}

engine::SkeletonAnimation* HorseInfoView::Skeleton() const {
    return _idleRig ? _idleRig->Skeleton() : nullptr;
}

// The horse goes on rearing on other pages, so the sound needs both the horse page open in the
// lobby and that page in its main state.
bool HorseInfoView::AllowWhinny() const {
    LobbyManager* lobby = LobbyServices::Lobby();
    return lobby && lobby->LobbyMenu() == LobbyMenu::Horse && _model &&
           _model->ParentMenuState() == HorseMenuState::Main;
}

// [Stamina] ---------------------------------------------------------------------------------------------

void HorseInfoView::RefreshConditionBar() {
    // Redraws the bars from the record the widget already holds; its icon is left as it is.
    if (_horseInfoConditionItemUICarrot)
        _horseInfoConditionItemUICarrot->Refresh();
}

void HorseInfoView::RefreshStatus() {
    if (!_model)
        return;
    // Ends a count still running, so that two do not write to the same text.
    _staminaCount.Kill();
    // The count keeps the model it began with and goes on writing there, even if the view is given
    // another.
    auto model = _model;
    const float to = CurrentStamina();
    // Runs from the value last shown to the horse's value. From 40 to 55 the text passes through
    // the whole numbers between, with the colours worked out at each step. If it is killed at
    // 47.3, the text reads 47 and the next count starts at 47.3.
    _staminaCount =
        engine::Tweens::Value(model->ActiveHorseItemConditionDataPreviousValue(), to, StaminaCountDuration,
                              [this, model](float value) {
                                  model->UpdateConditionDataPreviousValue(value);
                                  UpdateStatus(HorseCalculator::CalculateHorseStatus(value),
                                               static_cast<int>(value));
                              })
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(this)
            .OnComplete([this, model, to] {
                // Writes the exact target, so text and model do not depend on where the last step
                // landed.
                UpdateStatus(HorseCalculator::CalculateHorseStatus(to), static_cast<int>(to));
                model->UpdateConditionDataPreviousValue(to);
            });
}

// [Buttons and the name field] ---------------------------------------------------------------------------

void HorseInfoView::OnAddEvents() {
    // Clears what an earlier call put on, so adding twice does not make a tap or a submit count
    // double.
    OnRemoveEvents();
    if (_btnChange)
        _btnChange->AddOnClickListener([this] { OnBtnChangeClicked(); });
    if (_btnEditName)
        _btnEditName->AddOnClickListener([this] { OnBtnEditNameClicked(); });
    if (_btnStamina)
        _btnStamina->AddOnClickListener([this] { OnBtnStaminaClicked(); });
    if (engine::InputField* field = _inputHorseName.get()) {
        // The ids are kept because the field's listeners are removed by id.
        _valueChangedListener = field->onValueChanged.AddListener(
            [this](const std::string& text) { OnHorseNameValueChanged(text); });
        _submitListener =
            field->onSubmit.AddListener([this](const std::string& text) { OnHorseNameSubmitted(text); });
        _deselectListener =
            field->onDeselect.AddListener([this](const std::string& text) { OnHorseNameDeselected(text); });
    }
    // Tells OnRemoveEvents that there are listeners to take off. It is set before the tutorial is
    // looked up, so it holds without one as well.
    _listening = true;
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr) {
        _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
                FollowStep(e.PartId, e.StepData);
            },
            Lifetime());
        _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
            [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) {
                // A completed step of any part lowers both; the next step's start raises again
                // what it needs.
                _panelRaise.Lower();
                _carrotRaise.Lower();
            },
            Lifetime());
    }
}

// Checks the panel and the carrot container separately, so a step may raise one, both or neither.
// A step that does not point at one of them lowers it, and steps of other parts change nothing.
void HorseInfoView::FollowStep(TutorialPartId part, const TutorialStepDataPtr& step) {
    if (part != TutorialPartId::HorseCondition)
        return;
    if (TutorialRaise::Highlights(step, TutorialHighlightObjectType::HorseInfoView))
        _panelRaise.Raise(gameObject());
    else
        _panelRaise.Lower();
    engine::GameObject* carrot = _goConditionCarrotItemContainer.get();
    if (carrot &&
        TutorialRaise::Highlights(step, TutorialHighlightObjectType::HorseInfoConditionItemUI_Carrot))
        _carrotRaise.Raise(*carrot);
    else
        _carrotRaise.Lower();
}

void HorseInfoView::OnRemoveEvents() {
    // Dropped ahead of the check below, which covers just the button and field listeners; emptying
    // an empty subscription does no harm.
    _stepStarted = {};
    _stepCompleted = {};
    if (!_listening)
        return;
    _listening = false;
    for (auto& button : {_btnChange, _btnEditName, _btnStamina})
        if (button)
            button->RemoveOnClickListener();
    if (engine::InputField* field = _inputHorseName.get()) {
        field->onValueChanged.RemoveListener(_valueChangedListener);
        field->onSubmit.RemoveListener(_submitListener);
        field->onDeselect.RemoveListener(_deselectListener);
    }
    // The ids are spent once removed, and OnAddEvents fills them anew.
    _valueChangedListener = _submitListener = _deselectListener = 0;
}

void HorseInfoView::OnBtnEditNameClicked() {
    LobbyServices::PlayButtonFeedback();
    if (engine::InputField* field = _inputHorseName.get()) {
        // Unlocked before it is activated, so that typing is accepted as soon as the field has the
        // focus.
        field->readOnly = false;
        field->ActivateInputField();
        field->MoveTextEnd();
    }
}

void HorseInfoView::OnBtnChangeClicked() {
    LobbyServices::PlayButtonFeedback();
    // The view just announces the request; its controller passes it on with this view as the
    // sender.
    framework::ZExtensions::Raise(HorseSelectionMenuRequestedEvent, static_cast<const void*>(this),
                                  framework::ZEventArgs{});
}

void HorseInfoView::OnBtnStaminaClicked() {
    SoftImpact();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    ToolTipManager* tips = managers ? managers->ToolTip() : nullptr;
    engine::RectTransform* point = _transformStaminaToolTipInfoPoint.get();
    // The tip needs both the manager and the anchor point; without either, the tap gives just the
    // haptic.
    if (tips && point)
        tips->ShowInfoToolTip(PresentationConfig::GetInfoToolTipText(InfoToolTipType::Stamina),
                              point->position(), point->pivot());
}

// Runs after the field has taken the change, so the text is filtered afterwards and put back.
// Characters the font cannot draw are turned down through CanDraw.
void HorseInfoView::OnHorseNameValueChanged(const std::string& text) {
    engine::InputField* field = _inputHorseName.get();
    const int caret = field ? field->caretPosition() : 0;
    const HorseNameRules::Typed typed =
        HorseNameRules::FilterTyped(text, caret, caret, [this](char32_t c) { return CanDraw(c); });
    if (field) {
        // Set without notice, or the correction would call this handler again. The caret follows
        // the text, because its position was worked out for the filtered one.
        field->SetTextWithoutNotify(typed.text);
        field->SetStringPosition(typed.caret);
    }
    if (_inputHorseNameFace)
        _inputHorseNameFace->SetText(typed.text);
}

void HorseInfoView::OnHorseNameSubmitted(const std::string& text) {
    const std::optional<std::string> name = HorseNameRules::Submitted(
        text, PresentationConfig::HORSE_NAME_CHARACTER_LIMIT, [this](char32_t c) { return CanDraw(c); });
    // The event goes out only if the rules leave a usable name. The controller renames the horse
    // during this call, so the name read below is the new one; after a refused name it is still
    // the old one.
    if (name)
        framework::ZExtensions::Raise(HorseNameSubmittedEvent, this, HorseNameSubmittedEventArgs{*name});
    const std::string shown = CurrentName();
    if (engine::InputField* field = _inputHorseName.get()) {
        field->SetTextWithoutNotify(shown);
        // Locks the field again, so another edit has to start from the edit button.
        field->readOnly = true;
    }
    if (_inputHorseNameFace)
        _inputHorseNameFace->SetText(shown);
}

// Leaving the field without submitting throws the typed text away and brings back the horse's
// name. After a submit the same steps simply show the name already stored.
void HorseInfoView::OnHorseNameDeselected(const std::string&) {
    const std::string shown = CurrentName();
    if (engine::InputField* field = _inputHorseName.get()) {
        field->SetTextWithoutNotify(shown);
        field->readOnly = true;
    }
    if (_inputHorseNameFace)
        _inputHorseNameFace->SetText(shown);
}
