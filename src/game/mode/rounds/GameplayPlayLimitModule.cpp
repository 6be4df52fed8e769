/*
 * Owns one move module and one time module, feeds both from the round's limit list and re-raises
 * their events as its own. Build creates the modules, Begin starts them, and Register hooks up
 * their events along with the tutorial's start step. Both modules exist even when the round lacks
 * that limit; their data is then null and requests are refused with a log line. OnBegin,
 * OnRegister and OnEnd use the modules unchecked, so Build has to come first.
 */
#include "game/mode/rounds/GameplayPlayLimitModule.h"

#include "framework/log/ZLogger.h"

namespace {
// The name serves twice: "DecreaseMove" gives "DecreaseMove: RETURN: AllowDecreaseMove false!".
void LogRefusal(const char* operation) {
    framework::ZLogger::Log(
        std::string("[GameplayPlayLimitModule] - ") + operation + ": RETURN: Allow" + operation + " false!",
        "ModuleLog", framework::LogLevel::Log);
}
}  // namespace

// The environment's event would otherwise keep a handler bound to a destroyed object, so the
// environment must outlive this module.
GameplayPlayLimitModule::~GameplayPlayLimitModule() {
    RemoveEvents();
}

void GameplayPlayLimitModule::OnBuild() {
    IsAllModulesReady = false;
    // A fresh module on each build; the lookup gives null when the list has no move limit, which
    // makes its Allow methods return false.
    _moveModule = std::make_unique<GameplayMoveModule>(std::make_shared<GameplayMoveModuleData>(
        Data->GetGameplayPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move)));
    _timeModule = std::make_unique<GameplayTimeModule>(
        std::make_shared<GameplayTimeModuleData>(
            Data->GetGameplayPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time),
            Data->GameplayRoundStateData),
        _environment);
    _moveModule->Build();
    _timeModule->Build();
}

void GameplayPlayLimitModule::OnBegin() {
    _moveModule->Begin();
    _timeModule->Begin();
    _moveModule->Register();
    _timeModule->Register();
    // Set only once both modules have begun and registered, so a true value means the whole set is
    // running.
    IsAllModulesReady = true;
}

void GameplayPlayLimitModule::OnReBegin() {
    _moveModule->ReBegin();
    _timeModule->ReBegin();
}

void GameplayPlayLimitModule::OnRegister() {
    // Removing first keeps a repeated registration from attaching a handler twice, which would
    // pass each event on twice.
    RemoveEvents();
    _moveModule->MoveIncreasedEvent.Add(this, &GameplayPlayLimitModule::OnMoveIncreased);
    _moveModule->MoveDecreasedEvent.Add(this, &GameplayPlayLimitModule::OnMoveDecreased);
    _moveModule->MoveReachedZeroEvent.Add(this, &GameplayPlayLimitModule::OnMoveReachedZero);
    _timeModule->TimeUpdatedEvent.Add(this, &GameplayPlayLimitModule::OnTimeUpdated);
    _timeModule->TimeReachedZeroEvent.Add(this, &GameplayPlayLimitModule::OnTimeReachedZero);
    _environment.CoreTutorialDerbyStartStepStartedEvent().Add(
        this, &GameplayPlayLimitModule::OnTutorialDerbyStartStepStarted);
}

void GameplayPlayLimitModule::OnUnRegister() {
    RemoveEvents();
}

// Checks both modules because the destructor also comes here, possibly before Build has created
// them. The environment's event needs no such check, being held by reference.
void GameplayPlayLimitModule::RemoveEvents() {
    if (_moveModule) {
        _moveModule->MoveIncreasedEvent.Remove(this, &GameplayPlayLimitModule::OnMoveIncreased);
        _moveModule->MoveDecreasedEvent.Remove(this, &GameplayPlayLimitModule::OnMoveDecreased);
        _moveModule->MoveReachedZeroEvent.Remove(this, &GameplayPlayLimitModule::OnMoveReachedZero);
    }
    if (_timeModule) {
        _timeModule->TimeUpdatedEvent.Remove(this, &GameplayPlayLimitModule::OnTimeUpdated);
        _timeModule->TimeReachedZeroEvent.Remove(this, &GameplayPlayLimitModule::OnTimeReachedZero);
    }
    _environment.CoreTutorialDerbyStartStepStartedEvent().Remove(
        this, &GameplayPlayLimitModule::OnTutorialDerbyStartStepStarted);
}

void GameplayPlayLimitModule::OnEnd() {
    // Unhooked first, so nothing the modules raise while closing reaches the round processor. Each
    // module is then unregistered before it is ended.
    RemoveEvents();
    _moveModule->UnRegister();
    _timeModule->UnRegister();
    _moveModule->End();
    _timeModule->End();
}

bool GameplayPlayLimitModule::IsPlayLimitReached(PlayLimitType type) const {
    switch (type) {
        case PlayLimitType::Time:
            return _timeModule && _timeModule->IsTimeReachedZero();
        case PlayLimitType::Move:
            return _moveModule && _moveModule->IsMoveReachedZero();
    }
    // Reached only by a value outside the two kinds, which counts as not reached.
    return false;
}

void GameplayPlayLimitModule::DecreaseMove(int value) {
    // The Allow check guards the dereference inside the move module and must stay in front of the
    // call.
    if (_moveModule && _moveModule->AllowDecreaseMove())
        _moveModule->DecreaseMove(value);
    else
        LogRefusal("DecreaseMove");
}

void GameplayPlayLimitModule::IncreaseMove(int value) {
    if (_moveModule && _moveModule->AllowIncreaseMove())
        _moveModule->IncreaseMove(value);
    else
        LogRefusal("IncreaseMove");
}

void GameplayPlayLimitModule::ActivateTime() {
    if (_timeModule && _timeModule->AllowActivateTime())
        _timeModule->ActivateTime();
    else
        LogRefusal("ActivateTime");
}

void GameplayPlayLimitModule::DeactivateTime() {
    if (_timeModule && _timeModule->AllowDeactivateTime())
        _timeModule->DeactivateTime();
    else
        LogRefusal("DeactivateTime");
}

void GameplayPlayLimitModule::UpdatePlayLimitDataList(
    std::vector<GameplayPlayLimitDataPtr> playLimitDataList) {
    // The modules keep their own pointers to the limits, so replacing the list alone would leave
    // them counting on the old data. Both are handed the matching entry of the new list, or null
    // when that kind is gone, after which requests for it are refused.
    Data->PlayLimitDataList = std::move(playLimitDataList);
    if (_moveModule)
        _moveModule->UpdateMoveData(
            Data->GetGameplayPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move));
    if (_timeModule)
        _timeModule->UpdateTimeData(
            Data->GetGameplayPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time));
}

// The sender is passed on unchanged in this and the other forwarders, so followers receive the
// inner module as sender, not this one.
void GameplayPlayLimitModule::OnMoveIncreased(void* sender, const MoveIncreasedEventArgs& args) {
    framework::ZExtensions::Raise(MoveIncreasedEvent, sender, args);
}
void GameplayPlayLimitModule::OnMoveDecreased(void* sender, const MoveDecreasedEventArgs& args) {
    framework::ZExtensions::Raise(MoveDecreasedEvent, sender, args);
}
void GameplayPlayLimitModule::OnMoveReachedZero(void* sender, const MoveReachedZeroEventArgs& args) {
    framework::ZExtensions::Raise(MoveReachedZeroEvent, sender, args);
}
void GameplayPlayLimitModule::OnTimeUpdated(void* sender, const TimeUpdatedEventArgs& args) {
    framework::ZExtensions::Raise(TimeUpdatedEvent, sender, args);
}
void GameplayPlayLimitModule::OnTimeReachedZero(void* sender, const TimeReachedZeroEventArgs& args) {
    framework::ZExtensions::Raise(TimeReachedZeroEvent, sender, args);
}

void GameplayPlayLimitModule::OnTutorialDerbyStartStepStarted() {
    // Goes through the public method, so a time limit that may not start is refused and logged
    // here too.
    ActivateTime();
}
