/*
 * Connects the game scene's screens to the running application and lets another context take its
 * place. Screens ask GameSceneContext::Current, which returns the context set by the innermost
 * live Scope, or else one shared application object. Calls then look up the manager or service at
 * the moment of use, and where one is missing they mostly do nothing or return null, false or
 * zero. Many base-class methods go through the virtual NormalMode or Tutorial, so a context that
 * overrides those redirects them too, while others go straight to the application's managers.
 */
#include "presentation/game/scene/GameSceneContext.h"

#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "engine/platform/Preferences.h"
#include "framework/ui/PopupType.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "game/mode/manager/NormalModeManager.h"
#include "game/mode/presenter/HeadlessDerbyPresenter.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/EventBusManager.h"
#include "managers/core/ManagerServices.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/derby/DerbyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "services/ServiceContainer.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticService.h"
#include "services/scenes/TransitionUI.h"

namespace {

// Looked up on each call and not stored, so a container that appears or goes away later is
// noticed. Callers must handle null.
AppManagerContainer* Managers() {
    return AppManagerContainer::Instance();
}

app::AudioService* Audio() {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    return services ? services->Audio() : nullptr;
}

// Returns a reference to the static pointer itself, so that Scope can both read and replace it.
// Null means that no scope is in force. Being local to the function, it is ready at first use
// whatever the order in which other statics start.
IGameSceneContext*& Override() {
    static IGameSceneContext* context = nullptr;
    return context;
}

}  // namespace

NormalModeManager* ApplicationGameSceneContext::NormalMode() {
    GameManagerContainer* container = GameManagerContainer::Instance();
    return container ? container->NormalMode() : nullptr;
}

framework::IEventBusService* ApplicationGameSceneContext::EventBus() {
    // The game mode and the board rules publish on the service container's bus; the managers' bus
    // forwards to it.
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    return services ? services->EventBus() : nullptr;
}

void ApplicationGameSceneContext::PlaySound(const std::string& clipName) {
    if (app::AudioService* audio = Audio())
        audio->PlayAudioClip(clipName, false);
}

void ApplicationGameSceneContext::StopSound(const std::string& clipName) {
    if (app::AudioService* audio = Audio())
        audio->StopAudioClip(clipName);
}

void ApplicationGameSceneContext::ResetAudioGroup(const std::string& settingsName) {
    if (app::AudioService* audio = Audio())
        audio->ResetVolumeAudioGroup(settingsName);
}

void ApplicationGameSceneContext::PlayHaptic(app::HapticPreset preset) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (services && services->Haptic())
        services->Haptic()->PlayHaptic(preset);
}

// This and IsTutorialPartCurrent call helpers with very similar names that answer different
// questions. GameController::OnShow picks the part action by the first and the step action by the
// second, so swapping them would send the wrong one.
bool ApplicationGameSceneContext::IsTutorialActive() {
    return TutorialHelper::IsActive();
}

bool ApplicationGameSceneContext::IsTutorialPartCurrent() {
    return TutorialHelper::IsTutorialActive();
}

bool ApplicationGameSceneContext::IsCoreTutorialComplete() {
    return TutorialHelper::IsPartComplete(TutorialPartId::Core);
}

// Without a tutorial manager the action is dropped, not queued, so a screen may report it without
// checking first.
void ApplicationGameSceneContext::InvokeTutorialPartAction(std::shared_ptr<TutorialActionData> action) {
    if (AppManagerContainer* managers = Managers(); managers && managers->Tutorial())
        managers->Tutorial()->InvokePartAction(action);
}

void ApplicationGameSceneContext::InvokeTutorialStepAction(std::shared_ptr<TutorialActionData> action) {
    if (AppManagerContainer* managers = Managers(); managers && managers->Tutorial())
        managers->Tutorial()->InvokeStepAction(action);
}

PopupManager* ApplicationGameSceneContext::Popup() {
    AppManagerContainer* managers = Managers();
    return managers ? managers->Popup() : nullptr;
}

int ApplicationGameSceneContext::GetPreferenceInt(const std::string& key, int defaultValue) {
    return engine::Preferences::GetInt(key, defaultValue);
}

std::shared_ptr<const HorseScriptableConfigData> ApplicationGameSceneContext::GetHorseConfigData(
    const std::string& id) {
    HorseScriptableConfigDataRepository* horses =
        ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    return horses ? horses->GetHorseConfigData(id) : nullptr;
}

// Walks the player's list in order and skips null entries. The first match wins if an id occurs
// twice; an unknown id gives null, the same answer as a missing manager.
std::shared_ptr<const HorseItemData> ApplicationGameSceneContext::FindHorseItem(const std::string& id) {
    AppManagerContainer* managers = Managers();
    if (!managers || !managers->Horse())
        return nullptr;
    for (const auto& horse : managers->Horse()->HorseDataList())
        if (horse && horse->Id == id)
            return horse;
    return nullptr;
}

// Follows the same rules as FindHorseItem, on the booster list.
std::shared_ptr<const BoosterItemData> ApplicationGameSceneContext::FindBoosterItem(const std::string& id) {
    AppManagerContainer* managers = Managers();
    if (!managers || !managers->Booster())
        return nullptr;
    for (const auto& booster : managers->Booster()->BoosterItemDataList())
        if (booster && booster->Id == id)
            return booster;
    return nullptr;
}

namespace {
// A tool that brings stand-ins of its own (the derby simulator) has them play the rounds' ends: the
// overlay's flag then only shows, so the derby is never moved on twice.
bool RoundEndsPlayedByStandIns() {
    const HeadlessDerbyPresenter* standIns = HeadlessDerbyPresenter::Active();
    return standIns && !standIns->RoundEndShownByViews();
}
}  // namespace

void IGameSceneContext::OnCheckeredFlagOpened() {
    if (NormalModeManager* manager = NormalMode(); manager && !RoundEndsPlayedByStandIns())
        manager->OnCheckeredFlagOpened();
}

void IGameSceneContext::OnCheckeredFlagClosedMiddle() {
    if (NormalModeManager* manager = NormalMode(); manager && !RoundEndsPlayedByStandIns())
        manager->OnCheckeredFlagClosedMiddle();
}

void IGameSceneContext::OnCheckeredFlagClosed() {
    if (NormalModeManager* manager = NormalMode(); manager && !RoundEndsPlayedByStandIns())
        manager->OnCheckeredFlagClosed();
}

namespace {
// Follows manager, player processor and match module in turn, and gives null as soon as one link
// is missing, so callers test a single pointer.
GameplayMatchModule* PlayerMatchModule(NormalModeManager* manager) {
    GameplayPlayerProcessorModule* player = manager ? manager->PlayerProcessorModule() : nullptr;
    return player ? player->MatchModule() : nullptr;
}
}  // namespace

// False covers both a refusal by the booster module and the lack of a match, so a button relying
// on it stays off outside a derby.
bool IGameSceneContext::AllowActivateBooster() {
    GameplayMatchModule* match = PlayerMatchModule(NormalMode());
    return match && match->BoosterModule().AllowActivateBooster();
}

// Goes to the match module without asking AllowActivateBooster, and does nothing when there is no
// match.
void IGameSceneContext::ActivateBooster() {
    if (GameplayMatchModule* match = PlayerMatchModule(NormalMode()))
        match->ActivateBooster();
}

void IGameSceneContext::SendFirstTimeUserEvent(const std::string& eventName) {
    if (AppManagerContainer* managers = Managers(); managers && managers->Analytics())
        managers->Analytics()->FTUEEvent(AnalyticEventData(eventName));
}

// Goes through the virtual NormalMode, so a context with a manager of its own also supplies its
// derby here. The result is null when there is no manager or the manager has no data.
NormalModeDataPtr IGameSceneContext::CurrentDerby() {
    NormalModeManager* manager = NormalMode();
    return manager ? manager->NormalModeData() : nullptr;
}

int IGameSceneContext::GoldBalance() {
    AppManagerContainer* managers = Managers();
    // Reads the application's currency manager even while another context is in force, so a
    // context that wants its own balance must override this method. Zero can mean no gold or no
    // manager.
    const auto gold = managers && managers->Currency() ? managers->Currency()->Gold() : nullptr;
    return gold ? gold->Value : 0;
}

int IGameSceneContext::TotalTrophyCount() {
    AppManagerContainer* managers = Managers();
    const auto road = managers && managers->Trophy() ? managers->Trophy()->TrophyData() : nullptr;
    return road ? road->TotalTrophyCount : 0;
}

std::shared_ptr<TrophyLevelData> IGameSceneContext::CurrentTrophyLevel() {
    AppManagerContainer* managers = Managers();
    // Null when there is no trophy manager or no trophy data, so callers must test the level
    // before reading it.
    const auto road = managers && managers->Trophy() ? managers->Trophy()->TrophyData() : nullptr;
    return road ? road->GetCurrentTrophyLevelData() : nullptr;
}

bool IGameSceneContext::IsCoreTutorialInProgress() {
    return TutorialHelper::IsPartInProgress(TutorialPartId::Core);
}

bool IGameSceneContext::IsStoreFreeRewardPartWaiting() {
    return TutorialHelper::IsPartWait(TutorialPartId::StoreFreeReward);
}

void IGameSceneContext::SkipTutorialWaitStep() {
    // Uses the virtual Tutorial, so overriding that one method redirects the skip as well. The two
    // Invoke methods of the application context go to the managers directly instead.
    if (TutorialManager* tutorial = Tutorial())
        tutorial->SkipWaitDurationTutorialStep();
}

TutorialManager* IGameSceneContext::Tutorial() {
    AppManagerContainer* managers = Managers();
    return managers ? managers->Tutorial() : nullptr;
}

bool IGameSceneContext::IsTransitionActive() {
    app::TransitionUI* curtain = app::TransitionUI::Instance();
    // A missing curtain counts as no transition, so a screen that waits for the curtain to finish
    // is not held up.
    return curtain && curtain->IsTransitionActive();
}

framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>*
IGameSceneContext::PresentationStateChangeStartedEvent() {
    return ManagerServices::Current().PresentationStateChangeStartedEvent;
}

void IGameSceneContext::ReturnToLobby() {
    if (NormalModeManager* manager = NormalMode())
        manager->ReturnToLobby();
}

void IGameSceneContext::ShowPlayLevelPopup(std::shared_ptr<const DerbyConfigData> derbyConfigData) {
    if (AppManagerContainer* managers = Managers(); managers && managers->Derby())
        managers->Derby()->ShowPlayLevelPopup(framework::PopupType::Default, std::move(derbyConfigData));
}

// Hands out the address of an event that lives inside the manager, so the pointer must not be used
// after that manager is gone. Null means there is no derby to listen to, and subscribers have to
// check for it.
framework::ZEvent<>* IGameSceneContext::FinishedRacerListUpdatedEvent() {
    NormalModeManager* manager = NormalMode();
    return manager ? &manager->FinishedRacerListUpdatedEvent : nullptr;
}

framework::ZEvent<>* IGameSceneContext::AllRacersFinishedEvent() {
    NormalModeManager* manager = NormalMode();
    return manager ? &manager->AllRacersFinishedEvent : nullptr;
}

// Built at the first call and kept until the program ends, so the fast-forward event pointer set
// on it stays in place between calls.
ApplicationGameSceneContext& GameSceneContext::Application() {
    static ApplicationGameSceneContext application;
    return application;
}

IGameSceneContext& GameSceneContext::Current() {
    // Tests the override on each call. Holding on to the returned reference across the start or
    // end of a Scope would keep using the earlier context.
    return Override() ? *Override() : Application();
}

// Keeps only the address, so the context must outlive the scope. Scopes nest: with A in force, a
// scope for B remembers A; ending B's brings back A, and ending A's brings back null, which means
// the application.
GameSceneContext::Scope::Scope(IGameSceneContext& context) : _previous(Override()) {
    Override() = &context;
}

// Scopes must end in the reverse order of their creation, as block-scoped objects do. Ending the
// outer one first would let the inner one later restore a context whose scope is already over.
GameSceneContext::Scope::~Scope() {
    Override() = _previous;
}
