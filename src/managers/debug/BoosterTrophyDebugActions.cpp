/*
 * Forwards debug requests to the booster and trophy managers. Each action first asks the local
 * Managers() helper for the container and silently drops the request when it gets null. No state
 * is kept here, and amounts are not checked before they are passed on.
 */
#include "managers/debug/BoosterTrophyDebugActions.h"

#include "managers/booster/BoosterManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/debug/ManagerDebugActions.h"
#include "managers/trophy/TrophyManager.h"

namespace {
// Folds the readiness test and the lookup into one pointer, so a single null check in each action
// covers both a missing container and managers still launching.
AppManagerContainer* Managers() {
    return ManagerDebugActions::IsAppManagersActive() ? AppManagerContainer::Instance() : nullptr;
}
}  // namespace

void BoosterTrophyDebugActions::IncreaseBooster(BoosterType booster, int boosterAmount) {
    if (auto* m = Managers())
        m->Booster()->IncreaseBoosterItemAmount(booster, boosterAmount, false);
}

void BoosterTrophyDebugActions::DecreaseBooster(BoosterType booster, int boosterAmount) {
    if (auto* m = Managers())
        m->Booster()->DecreaseBoosterItemAmount(booster, boosterAmount, false);
}

void BoosterTrophyDebugActions::UnlockBooster(BoosterType booster) {
    if (auto* m = Managers())
        m->Booster()->UnlockBoosterItem(booster);
}

void BoosterTrophyDebugActions::ActivateBooster(BoosterType booster) {
    if (auto* m = Managers())
        m->Booster()->ActivateBoosterItem(booster);
}

void BoosterTrophyDebugActions::IncreaseTrophy(int trophyValue) {
    if (auto* m = Managers())
        m->Trophy()->IncreaseTrophy(trophyValue, true);
}

void BoosterTrophyDebugActions::DecreaseTrophy(int trophyValue) {
    if (auto* m = Managers())
        m->Trophy()->DecreaseTrophy(trophyValue, true);
}

void BoosterTrophyDebugActions::UpdateTrophy(int trophyValue) {
    if (auto* m = Managers())
        m->Trophy()->UpdateTrophy(trophyValue, true);
}

int BoosterTrophyDebugActions::GetBoosterUnlockTrophy(BoosterType unlockTrophyBoosterType) {
    // Unlike the other actions this one must return something, so the null case needs its own
    // result.
    auto* m = Managers();
    return m ? m->Trophy()->GetBoosterUnlockTrophyCount(unlockTrophyBoosterType) : 0;
}
