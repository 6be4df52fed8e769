/*
 * Connects the match to one booster processor, which is created in OnBuild from the module's data.
 * Charge changes are forwarded to the processor, and the Allow methods combine the match state
 * with the charge to decide what may happen now. A processing runs the processor first, then
 * publishes its record, counts the use and calls the callback for the effect type, all within the
 * same call.
 */
#include "game/rules/boosters/GameplayBoosterModule.h"

#include "data/config/booster/BoosterConfigData.h"
#include "game/rules/boosters/BoosterHelper.h"

GameplayBoosterModule::GameplayBoosterModule(std::shared_ptr<GameplayBoosterModuleData> data,
                                             std::function<void()> blastCompleted,
                                             std::function<void()> colorChangeCompleted,
                                             GameplayBoosterRandom random)
    : ZModule(std::move(data)),
      _blastCompleted(std::move(blastCompleted)),
      _colorChangeCompleted(std::move(colorChangeCompleted)),
      _random(random) {}

void GameplayBoosterModule::OnBuild() {
    if (!Data)
        return;
    // Stays null when there is no data or the helper returns none; the forwarding methods test for
    // that and then do nothing.
    _boosterProcessor =
        BoosterHelper::CreateBoosterProcessor(Data->PlayerBoosterData, Data->BoardData, _random);
    if (_boosterProcessor)
        _boosterProcessor->Build();
}

void GameplayBoosterModule::Init() {
    if (_boosterProcessor)
        _boosterProcessor->Init();
}

void GameplayBoosterModule::OnEnd() {
    if (_boosterProcessor)
        _boosterProcessor->DeInit();
}

void GameplayBoosterModule::IncreaseBoosterProgress(BoardTileColorType tileColorType, int progressAmount) {
    if (!_boosterProcessor)
        return;
    // The charge is raised before it is read below, so the check sees the value after this blast.
    _boosterProcessor->IncreaseBoosterProgress(tileColorType, progressAmount);

    const IGameplayBoosterData* booster = Data->PlayerBoosterData.get();
    const BoosterActivationRequirementsConfigData* activation =
        booster ? booster->GetActivationRequirements() : nullptr;
    IGameplayFirstTimeUserEvents* events = Data->FirstTimeUserEvents.get();
    // The charge is asked before the tutorial: the cheap test rules out most calls.
    if (activation && events && tileColorType != activation->TileColorType &&
        booster->GetCurrentProgress() >= activation->Count && events->IsCoreTutorialPartActive())
        events->SendFirstTimeUserEvent(kFullBoosterEventName);
}

void GameplayBoosterModule::DecreaseBoosterProgress(int progressAmount) {
    if (_boosterProcessor)
        _boosterProcessor->DecreaseBoosterProgress(progressAmount);
}

void GameplayBoosterModule::UpdateBoosterProgress(int progressAmount) {
    if (_boosterProcessor)
        _boosterProcessor->UpdateBoosterProgress(progressAmount);
}

// Both forms are false for a booster without activation requirements. With 10 required, a charge
// of 12 passes the plain test but not the exact one.
bool GameplayBoosterModule::HasFullCharge(bool exactly) const {
    const IGameplayBoosterData* booster = Data ? Data->PlayerBoosterData.get() : nullptr;
    const BoosterActivationRequirementsConfigData* activation =
        booster ? booster->GetActivationRequirements() : nullptr;
    if (!activation)
        return false;
    return exactly ? booster->GetCurrentProgress() == activation->Count
                   : booster->GetCurrentProgress() >= activation->Count;
}

// Missing data or match state counts as being in no state, so every Allow method then refuses.
bool GameplayBoosterModule::IsInState(MatchState state) const {
    return Data && Data->MatchStateData && Data->MatchStateData->GetState() == state;
}

bool GameplayBoosterModule::AllowActivateBooster() const {
    return IsInState(MatchState::WaitingInput) && HasFullCharge(false);
}

// The processor is part of the condition because ProcessActivatedBooster dereferences it with no
// further test.
bool GameplayBoosterModule::AllowProcessActivatedBooster() const {
    return IsInState(MatchState::ActivatingBooster) && HasFullCharge(false) && _boosterProcessor;
}

bool GameplayBoosterModule::AllowCancelActivatedBooster() const {
    return IsInState(MatchState::UsingBooster) && HasFullCharge(true);
}

void GameplayBoosterModule::ProcessActivatedBooster() {
    if (!AllowProcessActivatedBooster())
        return;
    // GameplayBoosterProcessor sets the charge to zero once its rule has run, so the full-charge
    // check has to come before this call and would normally fail after it.
    _boosterProcessor->ProcessActivatedBooster();
    ConcludeProcessing();
}

void GameplayBoosterModule::ProcessActivatedBooster(const BoardTileData& boardTileData) {
    if (!AllowProcessActivatedBooster())
        return;
    _boosterProcessor->ProcessActivatedBooster(boardTileData);
    ConcludeProcessing();
}

// Shared ending of both ProcessActivatedBooster overloads; it needs the processor to have run
// already, since it reads the record left there.
void GameplayBoosterModule::ConcludeProcessing() {
    std::shared_ptr<GameplayBoosterAffectData> record = _boosterProcessor->GetGameplayBoosterAffectData();
    // The board gets the record before the callback runs, so the callback can already find it
    // there.
    Data->UpdateBlastAffectData(record);
    if (Data->MatchStatistics)
        Data->MatchStatistics->IncreaseUsedBoosterCount();
    // A processing without a record still counts as a use, but neither callback is called, so the
    // match module gets no completion signal from here.
    if (!record)
        return;
    // Any effect type other than Blast takes the colour change callback, so a new type needs its
    // own branch here.
    const std::function<void()>& completed =
        record->BoosterEffectType == BoosterEffectType::Blast ? _blastCompleted : _colorChangeCompleted;
    if (completed)
        completed();
}

std::shared_ptr<GameplayBoosterAffectData> GameplayBoosterModule::GetGameplayBoosterAffectData() const {
    return _boosterProcessor ? _boosterProcessor->GetGameplayBoosterAffectData() : nullptr;
}
