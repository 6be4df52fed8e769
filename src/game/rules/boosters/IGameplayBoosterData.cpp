/*
 * Reaches a booster's activation requirements through its configuration record; the returned
 * pointer is borrowed, and null when either one is absent.
 */
#include "game/rules/boosters/IGameplayBoosterData.h"

#include "data/config/booster/BoosterConfigData.h"

const BoosterActivationRequirementsConfigData* IGameplayBoosterData::GetActivationRequirements() const {
    const BoosterConfigData* config = GetConfigData();
    return config ? config->ActivationRequirementsConfig.get() : nullptr;
}
