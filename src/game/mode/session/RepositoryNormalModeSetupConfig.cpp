/*
 * Answers the set-up's configuration questions by passing each one on to a collection held by one
 * of two shared containers. The container is asked again on every call and nothing is kept here,
 * so an answer follows whatever is loaded at that moment. Boosters, opponent names and match
 * settings come from one container, horses and board tiles from the other.
 */
#include "game/mode/session/RepositoryNormalModeSetupConfig.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/BoardTileScriptableConfigDataRepository.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/economy/MatchConfigDataRepository.h"
#include "data/config/economy/OpponentNameConfigDataRepository.h"

std::shared_ptr<const BoosterConfigData> RepositoryNormalModeSetupConfig::GetBoosterConfigData(
    BoosterType boosterType) const {
    const auto* repository = ConfigRepositoryContainer::Instance().BoosterConfig();
    return repository ? repository->GetBoosterConfigData(boosterType) : nullptr;
}

std::shared_ptr<const HorseScriptableConfigData> RepositoryNormalModeSetupConfig::GetHorseConfigData(
    const std::string& id) const {
    const auto* repository = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    return repository ? repository->GetHorseConfigData(id) : nullptr;
}

std::vector<std::shared_ptr<const HorseScriptableConfigData>>
RepositoryNormalModeSetupConfig::GetHorseConfigDataList() const {
    const auto* repository = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    // An unloaded collection gives an empty list, so callers can loop over the result without a
    // check.
    if (!repository)
        return {};
    const auto& list = repository->GetHorseConfigDataList();
    // The vector is a new one, so a caller may reorder or trim it without touching the
    // repository's own list.
    return {list.begin(), list.end()};
}

std::shared_ptr<const OpponentNameConfigData>
RepositoryNormalModeSetupConfig::GetOpponentHorseNameConfigData() const {
    const auto* repository = ConfigRepositoryContainer::Instance().OpponentNameConfig();
    return repository ? repository->GetOpponentHorseNameConfigData() : nullptr;
}

std::shared_ptr<const MatchConfigData> RepositoryNormalModeSetupConfig::GetMatchConfigData() const {
    const auto* repository = ConfigRepositoryContainer::Instance().MatchConfig();
    return repository ? repository->GetMatchConfigData() : nullptr;
}

const IBoardTileConfigDataLookup* RepositoryNormalModeSetupConfig::GetBoardTileConfigDataLookup() const {
    // Needs no null test, as the collection itself is the answer; the caller gets a plain pointer
    // and does not own it.
    return ScriptableConfigRepositoryContainer::Instance().BoardTileScriptableConfig();
}
