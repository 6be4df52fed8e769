/*
 * Moves the player through the tutorial one part at a time. Reported actions are offered first to
 * the current part, as a possible start, and then to that part's steps. The part processor answers
 * through its events, which the handlers at the end pass on to the presentation, and a finished
 * part leads through CompletePart to the next one. The current part pointer is shared by all these
 * paths and can change within one call, since a step may finish its part, so it has to be tested
 * again after a call into a part.
 */
#include "managers/tutorial/TutorialManager.h"

#include "managers/tutorial/TutorialHelper.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "framework/core/ZExtensions.h"
#include "framework/data/EnumCodec.h"
#include "framework/log/ZLogger.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManagerContainer.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialPartProcessorFactory.h"
#include "managers/tutorial/WaitDurationTutorialStepProcessor.h"

namespace {

constexpr const char* kChannel = "TutorialLog";

void Log(const std::string& text, framework::LogLevel level = framework::LogLevel::Log) {
    framework::ZLogger::Log(text, kChannel, level);
}

std::string TypeName(const TutorialActionDataPtr& data) {
    return data ? framework::EnumCodec::NameOrNumber(data->Type) : std::string("NULL");
}

// ---- What the step-integrity rules look at -------------------------------------------------------------

std::optional<LobbyMenu> LobbyPage() {
    // Gives no value while the lobby container or its lobby is absent. PageIs then answers false
    // for any menu, because an empty optional never equals a value, and the page rules do not
    // fire.
    LobbyManagerContainer* lobby = LobbyManagerContainer::Instance();
    if (!lobby || !lobby->Lobby())
        return std::nullopt;
    return lobby->Lobby()->LobbyMenu();
}

bool PageIs(LobbyMenu menu) {
    return LobbyPage() == menu;
}

// Answers false as well when the manager container or the popup manager is absent. The rules that
// negate it then hold, so a popup nobody can ask about counts as closed.
bool IsOpen(const char* popupName) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers && managers->Popup() && managers->Popup()->IsPopupOpen(popupName);
}

TutorialActionDataPtr Button(const std::string& name) {
    return std::make_shared<TutorialActionDataButtonClick>(TutorialButtonType::ZButton, name, 0, 1);
}

// The button name is the shared prefix followed by the codec's text for the menu, so a change to
// that text also changes which button the rules report.
TutorialActionDataPtr MenuBarButton(LobbyMenu menu) {
    return Button(TutorialConfig::TUTORIAL_MENU_BAR_BUTTON_NAME_PREFIX +
                  framework::EnumCodec::NameOrNumber(menu));
}

TutorialActionDataPtr MenuShow(LobbyMenu menu) {
    return std::make_shared<TutorialActionDataMenuShow>(menu, 0, 1);
}

// One row of the table that CheckTutorialStepIntegrity walks: if the step is waiting and the
// screen already shows its outcome, the action is reported in the player's place.
struct IntegrityRule {
    TutorialPartId part;
    // The id handed to GetStepData; the rows count steps from 1.
    int step;
    // Asked only while the step is ready or in progress, so it can be a plain look at the screen
    // without testing progress itself.
    std::function<bool()> condition;
    // Builds a new record each time the rule fires, so a count kept on an earlier record cannot
    // carry over.
    std::function<TutorialActionDataPtr()> action;
};

// In the order they are evaluated: a rule that fires may carry the part on, and the later rules see the
// step it moved to.
const std::vector<IntegrityRule>& IntegrityRules() {
    using P = TutorialPartId;
    using M = LobbyMenu;
    // Built once, on first use. The lambdas capture nothing and read the lobby and popups when
    // they are called, so the table never goes stale.
    static const std::vector<IntegrityRule> rules = {
        {P::StoreFreeReward, 1, [] { return PageIs(M::Store); }, [] { return MenuBarButton(M::Store); }},
        {P::StoreFreeReward, 2, [] { return PageIs(M::Store); }, [] { return MenuShow(M::Store); }},
        {P::StoreFreeReward, 3, [] { return IsOpen(PopupName::PURCHASESUCCESS_POPUP_NAME); },
         [] { return Button(TutorialConfig::STORE_TUTORIAL_FREE_REWARD_BUTTON_NAME); }},
        {P::StoreFreeReward, 4, [] { return !IsOpen(PopupName::PURCHASESUCCESS_POPUP_NAME); },
         []() -> TutorialActionDataPtr {
             // The condition only asks that the popup is not open. It therefore also holds when
             // the popup was never shown since the game started, and a part resumed at step 4 is
             // not left waiting for a popup to close.
             return std::make_shared<TutorialActionDataPopupHide>(PopupName::PURCHASESUCCESS_POPUP_NAME, 0,
                                                                  1);
         }},
        {P::StoreHorsePurchase, 1, [] { return PageIs(M::Store); }, [] { return MenuShow(M::Home); }},
        {P::StoreHorsePurchase, 2, [] { return PageIs(M::Store); }, [] { return MenuBarButton(M::Store); }},
        {P::StoreHorsePurchase, 3, [] { return PageIs(M::Store); }, [] { return MenuShow(M::Store); }},
        {P::StoreHorsePurchase, 4, [] { return IsOpen(PopupName::PURCHASEITEM_POPUP_NAME); },
         [] { return Button(TutorialConfig::STORE_TUTORIAL_HORSE_ITEM_BUTTON_NAME); }},
        {P::StoreHorsePurchase, 5, [] { return IsOpen(PopupName::PURCHASEITEM_POPUP_NAME); },
         []() -> TutorialActionDataPtr {
             // Steps 4 and 5 look at the same open popup. Step 4 gets the button click that leads
             // to it and step 5 the show report, so one open popup can satisfy both in a single
             // pass.
             return std::make_shared<TutorialActionDataPopupShow>(PopupName::PURCHASEITEM_POPUP_NAME, 0, 1);
         }},
        {P::StoreHorsePurchase, 6, [] { return !IsOpen(PopupName::PURCHASEITEM_POPUP_NAME); },
         [] { return Button(TutorialConfig::STORE_TUTORIAL_PURCHASE_ITEM_POPUP_PURCHASE_BUTTON_NAME); }},
        {P::StoreHorsePurchase, 7, [] { return !IsOpen(PopupName::PURCHASESUCCESS_POPUP_NAME); },
         [] { return Button(TutorialConfig::STORE_TUTORIAL_PURCHASE_SUCCESS_POPUP_USE_BUTTON_NAME); }},
        {P::HorseCondition, 1, [] { return PageIs(M::Horse) || PageIs(M::Store); },
         [] { return MenuShow(M::Home); }},
        {P::HorseCondition, 2, [] { return PageIs(M::Horse); }, [] { return MenuBarButton(M::Horse); }},
        {P::HorseCondition, 3, [] { return PageIs(M::Horse); }, [] { return MenuShow(M::Horse); }},
        {P::IntroduceDerby, 1, [] { return PageIs(M::Home); }, [] { return MenuBarButton(M::Home); }},
        {P::IntroduceDerby, 2, [] { return PageIs(M::Home); }, [] { return MenuShow(M::Home); }},
        {P::IntroduceMultiplier, 1, [] { return IsOpen(PopupName::PLAYLEVEL_POPUP_NAME); },
         []() -> TutorialActionDataPtr {
             // The popup may already be open when the step begins to wait; its own show report has
             // then passed, and this one stands in for it.
             return std::make_shared<TutorialActionDataPopupShow>(PopupName::PLAYLEVEL_POPUP_NAME, 0, 1);
         }},
    };
    return rules;
}

// Tells whether a part can be started by the manager itself with a Default action instead of a
// report from a view. A missing part, record or start action counts as no.
bool IsDefaultStart(const ITutorialPartProcessor* part) {
    return part && part->PartData() && part->PartData()->ActionDataStart &&
           part->PartData()->ActionDataStart->Type == TutorialActionType::Default;
}

}  // namespace

TutorialManager::~TutorialManager() {
    // The handlers are bound to this object, so they are taken off here, while the processor list,
    // a member, still exists.
    RemovePartProcessorEvents();
}

// ---- Lifecycle -----------------------------------------------------------------------------------------

void TutorialManager::OnBuild() {
    BuildParts();
}

void TutorialManager::OnBegin() {
    // Comes before the analytics check, so that the active flag and the current part are settled
    // when it runs.
    Init();
    if (AppManagerContainer* container = AppManagerContainer::Instance(); container && container->Analytics())
        container->Analytics()->VerifyTutorialFTUEEventIntegrity();
}

void TutorialManager::BuildParts() {
    // Handlers and raw pointers go before the list is cleared, because the list owns the
    // processors they refer to.
    RemovePartProcessorEvents();
    _currentPartProcessor = nullptr;
    _currentStepData.reset();
    _partProcessorList.clear();
    TutorialDataRepository* repository = RepositoryContainer::Instance().Tutorial();
    for (TutorialPartId id : framework::ZExtensions::GetEnumArray<TutorialPartId>()) {
        TutorialPartDataPtr part = repository ? repository->GetPartData(id) : nullptr;
        auto processor = TutorialPartProcessorFactory::CreateTutorialPartProcessor(part);
        // A part without a processor is left out of the list altogether. SetCurrentPartByOrder
        // passes over its id and IsAllPartsComplete does not count it, so it cannot hold up the
        // other parts.
        if (!processor) {
            Log("TutorialManager: BuildParts: no progress for part " + framework::EnumCodec::NameOrNumber(id),
                framework::LogLevel::Error);
            continue;
        }
        _partProcessorList.emplace_back(id, std::move(processor));
    }
    // The configured order decides which part comes next; a part it leaves out would otherwise never
    // run and keep the tutorial active for good.
    if (const auto* config = ConfigRepositoryContainer::Instance().TutorialConfig();
        config && config->DataCollection()) {
        const auto& order = config->GetOrderList();
        for (const auto& [id, processor] : _partProcessorList)
            if (std::find(order.begin(), order.end(), id) == order.end())
                Log("TutorialManager: BuildParts: part " + framework::EnumCodec::NameOrNumber(id) +
                        " is missing from the part order; it runs after the listed parts",
                    framework::LogLevel::Error);
    }
    Log("TutorialManager: BuildParts: Success");
}

void TutorialManager::Init() {
    if (!_isActive)
        return;
    Log("TutorialManager: InitCurrentPart");
    SetCurrentPartByOrder();
    // Covers a player who finished everything in an earlier session: no part becomes current and
    // the tutorial is switched off before anything can start.
    if (IsAllPartsComplete())
        _isActive = false;
}

void TutorialManager::AddEvents() {
    if (_currentPartProcessor)
        AddPartProcessorEvents();
}

void TutorialManager::RemoveEvents() {
    if (_currentPartProcessor)
        RemovePartProcessorEvents();
}

// Each handler is removed before it is added, which leaves exactly one subscription however often
// this runs. A doubled completion handler would run CompletePart twice for one part.
void TutorialManager::AddPartProcessorEvents() {
    ITutorialPartProcessor* part = _currentPartProcessor;
    if (!part)
        return;
    part->TutorialPartStartEvent().Remove(this, &TutorialManager::OnTutorialPartStart);
    part->TutorialPartStartEvent().Add(this, &TutorialManager::OnTutorialPartStart);
    part->TutorialPartCompleteEvent().Remove(this, &TutorialManager::OnTutorialPartComplete);
    part->TutorialPartCompleteEvent().Add(this, &TutorialManager::OnTutorialPartComplete);
    part->TutorialStepStartEvent().Remove(this, &TutorialManager::OnTutorialStepStart);
    part->TutorialStepStartEvent().Add(this, &TutorialManager::OnTutorialStepStart);
    part->TutorialStepCompleteEvent().Remove(this, &TutorialManager::OnTutorialStepComplete);
    part->TutorialStepCompleteEvent().Add(this, &TutorialManager::OnTutorialStepComplete);
}

void TutorialManager::RemovePartProcessorEvents() {
    // Every processor, not only the current one: the current part may have changed since it was heard.
    for (const auto& [id, part] : _partProcessorList) {
        part->TutorialPartStartEvent().Remove(this, &TutorialManager::OnTutorialPartStart);
        part->TutorialPartCompleteEvent().Remove(this, &TutorialManager::OnTutorialPartComplete);
        part->TutorialStepStartEvent().Remove(this, &TutorialManager::OnTutorialStepStart);
        part->TutorialStepCompleteEvent().Remove(this, &TutorialManager::OnTutorialStepComplete);
    }
}

// ---- Parts ---------------------------------------------------------------------------------------------

ITutorialPartProcessor* TutorialManager::GetPartProcessor(TutorialPartId partId) const {
    // The pointer stays owned by the list and is good until the parts are built again. Callers
    // must expect null for a part that got no processor.
    for (const auto& [id, part] : _partProcessorList)
        if (id == partId)
            return part.get();
    return nullptr;
}

// An empty list counts as complete, so when no part could be built the tutorial is switched off
// instead of staying active with nothing to run.
bool TutorialManager::IsAllPartsComplete() const {
    return std::all_of(_partProcessorList.begin(), _partProcessorList.end(),
                       [](const auto& entry) { return entry.second->IsComplete(); });
}

// With parts 1 to 4 built and a configured order of 3, 1, the result is 3, 1, 2, 4. Without a
// configuration it is simply the order of the list. Configured ids that have no processor stay in
// and are skipped by the caller.
std::vector<TutorialPartId> TutorialManager::PartOrder() const {
    std::vector<TutorialPartId> order;
    if (const auto* config = ConfigRepositoryContainer::Instance().TutorialConfig();
        config && config->DataCollection())
        order = config->GetOrderList();
    for (const auto& [id, part] : _partProcessorList)
        if (std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    return order;
}

// Only chooses; nothing is started here. When every part is complete the loop ends without
// touching the pointer, which is why CompletePart clears it beforehand.
void TutorialManager::SetCurrentPartByOrder() {
    for (TutorialPartId id : PartOrder()) {
        ITutorialPartProcessor* part = GetPartProcessor(id);
        if (!part || part->IsComplete())
            continue;
        // A part completed from elsewhere (a forced completion) moves the current part on outside
        // CompletePart: keep listening to the current one only.
        if (part != _currentPartProcessor && _registered) {
            RemovePartProcessorEvents();
            _currentPartProcessor = part;
            AddPartProcessorEvents();
        }
        _currentPartProcessor = part;
        return;
    }
}

// The completion event at the end is raised even when the tutorial is over or no part is left, so
// listeners waiting for it are released in those cases too.
void TutorialManager::StartPart() {
    if (_isActive) {
        SetCurrentPartByOrder();
        if (_currentPartProcessor) {
            const auto& config = _currentPartProcessor->PartData()->ConfigData;
            if (!config || !config->IsOrdered)
                return;
            _currentPartProcessor->StartPart();
            // The screen may already be past the first steps, for example with the store page
            // open, so the steps are caught up right after the start.
            CheckTutorialStepIntegrity();
        }
    }
    framework::ZExtensions::Raise(TutorialInitializationCompletedEvent, this,
                                  TutorialInitializationCompletedEventArgs{});
}

void TutorialManager::InvokePartAction(const TutorialActionDataPtr& data) {
    if (!data || !_currentPartProcessor)
        return;
    // A running part takes its actions through InvokeStepAction instead. Without this guard a
    // repeated start action could start the part again in the middle of its steps.
    if (_currentPartProcessor->IsInProgress() || _currentPartProcessor->IsComplete())
        return;
    Log("InvokePartAction: " + TypeName(data));
    _currentPartProcessor->InvokePartAction(data);
    CheckTutorialStepIntegrity();
}

// The id only decides whether anything is sent; the action goes to the current part, whichever
// that is. No integrity pass follows on this path.
void TutorialManager::InvokePartAction(TutorialPartId id) {
    ITutorialPartProcessor* part = GetPartProcessor(id);
    if (!IsDefaultStart(part) || !_currentPartProcessor)
        return;
    _currentPartProcessor->InvokePartAction(std::make_shared<TutorialActionDataDefault>(0, 1));
}

void TutorialManager::InvokePartAndStepAction(const TutorialActionDataPtr& data) {
    if (!data)
        return;
    // Copied first: the part may count on the record it is given.
    const TutorialActionDataPtr stepData = data->Copy();
    if (TutorialHelper::IsActive())
        InvokePartAction(data);
    // Asked after the part has had the action, so a part that this very action has started passes
    // the test and its first step sees the same report.
    if (TutorialHelper::IsTutorialActive())
        InvokeStepAction(stepData);
}

namespace {
// Reports of a state the game has reached and stays in: the derby has ended. One that arrives before the
// step waiting for it is kept until that step comes (the player's horse may finish while the board still
// settles from the step before).
bool IsLastingAction(const TutorialActionData& data) {
    return data.Type == TutorialActionType::DerbyComplete;
}

// The current step's processor and state, to tell whether an action moved the part on.
std::pair<const ITutorialStepProcessor*, int> StepMark(const ITutorialPartProcessor& part) {
    // The processor pointer is only compared, never followed later. Replaced step processors are
    // kept alive by their part, so a new one cannot turn up at an old address and look unchanged.
    // Without a step or its record the state is -1.
    const ITutorialStepProcessor* step = part.GetCurrentStepProcessor();
    const int state = step && step->StepData() ? static_cast<int>(step->StepData()->State) : -1;
    return {step, state};
}
}  // namespace

void TutorialManager::InvokeStepAction(const TutorialActionDataPtr& data) {
    if (!data || !_currentPartProcessor || !_currentPartProcessor->IsInProgress())
        return;
    Log("InvokeAction: " + TypeName(data));
    // Taken before the call because the action can finish the step, the part, or both. Afterwards
    // the current part may be another one or none, hence the second null test below.
    const auto before = StepMark(*_currentPartProcessor);
    _currentPartProcessor->InvokeStepAction(data);
    // An equal mark means that neither the step nor its state changed, so nobody took the report.
    // If the derby ends while a step still waits for a button click, the report is kept; if it
    // completes the step, the mark differs and nothing is held.
    if (IsLastingAction(*data) && _currentPartProcessor && StepMark(*_currentPartProcessor) == before)
        _heldStepAction = data->Copy();
    TakeHeldStepAction();
}

// Runs at the end of InvokeStepAction, after the action may have brought up a new step. The step
// must be in progress, not merely ready, and only the kind of action is compared here; the step
// judges the rest itself.
void TutorialManager::TakeHeldStepAction() {
    if (!_heldStepAction || !_currentPartProcessor || !_currentPartProcessor->IsInProgress())
        return;
    ITutorialStepProcessor* step = _currentPartProcessor->GetCurrentStepProcessor();
    if (!step || !step->StepData() || !step->StepData()->IsState(TutorialStepState::InProgress) ||
        !step->StepData()->ActionDataComplete ||
        step->StepData()->ActionDataComplete->Type != _heldStepAction->Type)
        return;
    // The member is emptied before the call, because the step's events can lead back into
    // InvokeStepAction and would otherwise deliver the same report twice. The part is called
    // directly, so a report that is refused now is not held again.
    const TutorialActionDataPtr held = std::move(_heldStepAction);
    _heldStepAction.reset();
    Log("InvokeAction (held): " + TypeName(held));
    _currentPartProcessor->InvokeStepAction(held);
}

void TutorialManager::SkipWaitDurationTutorialStep() {
    if (!_currentPartProcessor)
        return;
    ITutorialStepProcessor* step = _currentPartProcessor->GetCurrentStepProcessor();
    if (!step || !step->StepData() || !step->StepData()->ActionDataComplete)
        return;
    if (step->StepData()->ActionDataComplete->Type != TutorialActionType::WaitDuration)
        return;
    // The record's kind alone is not enough: the timer belongs to this processor class, so a step
    // run by another class is left as it is.
    if (auto* wait = dynamic_cast<WaitDurationTutorialStepProcessor*>(step))
        wait->StopTimer(true);
}

// Runs inside the finished part's completion event. That part has already marked itself complete,
// which lets SetCurrentPartByOrder pass over it, and its processor must stay alive because its own
// call has yet to return.
void TutorialManager::CompletePart(TutorialPartId partId) {
    _heldStepAction.reset();  // it belonged to the finished part's derby
    RemovePartProcessorEvents();
    framework::ZExtensions::Raise(TutorialPartCompletedEvent, this, TutorialPartCompleteEventArgs{partId});
    // Cleared so that after the last part there is no current part, instead of the finished one
    // staying in place.
    _currentPartProcessor = nullptr;
    _currentStepData.reset();
    SetCurrentPartByOrder();
    if (_currentPartProcessor)
        AddPartProcessorEvents();
    if (IsAllPartsComplete())
        _isActive = false;
    // Saves unconditionally. The part's own save depends on whether its last step is a save point,
    // so without this a finished part could be lost on exit.
    if (TutorialDataRepository* repository = RepositoryContainer::Instance().Tutorial())
        repository->Save();
}

// Steps are looked up again for each rule, so one pass can carry a part over several steps. With
// HorseCondition waiting at step 1 and the horse page open, the first rule reports the home menu;
// if that makes step 2 ready, the next rule reports the menu bar button, and so on. The action
// goes to the current part, which takes it only while it runs.
void TutorialManager::CheckTutorialStepIntegrity() {
    for (const IntegrityRule& rule : IntegrityRules()) {
        ITutorialPartProcessor* part = GetPartProcessor(rule.part);
        TutorialStepDataPtr step = part ? part->GetStepData(rule.step) : nullptr;
        const bool waiting =
            step && (step->IsState(TutorialStepState::Ready) || step->IsState(TutorialStepState::InProgress));
        if (waiting && rule.condition())
            InvokeStepAction(rule.action());
    }
}

void TutorialManager::ShowContent(bool withEase) {
    if (TutorialContentShowRequestedEvent.HasSubscribers())
        TutorialContentShowRequestedEvent.Raise(this, TutorialContentShowRequestedEventArgs{withEase});
}

void TutorialManager::HideContent(bool withEase) {
    if (TutorialContentHideRequestedEvent.HasSubscribers())
        TutorialContentHideRequestedEvent.Raise(this, TutorialContentHideRequestedEventArgs{withEase});
}

// ---- Relays of the current part's events ---------------------------------------------------------------

void TutorialManager::OnTutorialPartStart(ITutorialPartProcessor* sender,
                                          const TutorialPartStartEventArgs& e) {
    framework::ZExtensions::Raise(TutorialPartStartEvent, sender, e);
}

void TutorialManager::OnTutorialStepStart(ITutorialPartProcessor* sender,
                                          const TutorialStepStartEventArgs& e) {
    // Kept for RefreshUI, which uses it up. If a listener of the relayed event causes a further
    // step to start, the inner call refreshes with the newer step and the outer one finds nothing
    // left.
    _currentStepData = e.StepData;
    framework::ZExtensions::Raise(TutorialStepStartEvent, sender, e);
    RefreshUI();
}

void TutorialManager::OnTutorialStepComplete(ITutorialPartProcessor* sender,
                                             const TutorialStepCompleteEventArgs& e) {
    framework::ZExtensions::Raise(TutorialStepCompleteEvent, sender, e);
    // Raises a refresh only if a started step is still stored; a completion by itself supplies
    // none.
    RefreshUI();
}

void TutorialManager::RefreshUI() {
    if (!_currentStepData)
        return;
    // Taken out before the event is raised, so a listener that leads back here cannot trigger a
    // second refresh for the same step.
    TutorialStepDataPtr step = std::move(_currentStepData);
    _currentStepData.reset();
    framework::ZExtensions::Raise(RefreshTutorialUIRequestedEvent, this,
                                  RefreshTutorialUIRequestedEventArgs{step});
}

void TutorialManager::OnTutorialPartComplete(ITutorialPartProcessor*,
                                             const TutorialPartCompleteEventArgs& e) {
    CompletePart(e.PartId);
    // The current part is now the next one. If it starts on a Default action it is started at
    // once, so such parts follow each other without a report from the player; other parts wait for
    // their own start action.
    if (_isActive && IsDefaultStart(_currentPartProcessor))
        InvokePartAction(std::make_shared<TutorialActionDataDefault>(0, 1));
}
