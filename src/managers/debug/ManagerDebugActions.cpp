/*
 * Forwards debug requests to the currency, energy and horse managers. Actions go through
 * Managers(), which yields the container only once IsAppManagersActive() holds, so a request made
 * too early is dropped without a log here. Increasing or decreasing energy passes a second gate in
 * the energy manager.
 */
#include "managers/debug/ManagerDebugActions.h"

#include "data/config/economy/CurrencyData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"

namespace {
// Null means not ready as well as not created; callers need only this one check before reaching
// for a manager.
AppManagerContainer* Managers() {
    return ManagerDebugActions::IsAppManagersActive() ? AppManagerContainer::Instance() : nullptr;
}
}  // namespace

bool ManagerDebugActions::IsAppManagersActive() {
    auto* container = AppManagerContainer::Instance();
    // The null test must stay first, since readiness is asked of the container itself.
    return container && container->IsAllManagersReady();
}

void ManagerDebugActions::IncreaseCurrency(CurrencyType currencyType, int currencyAmount) {
    if (auto* m = Managers())
        m->Currency()->IncreaseCurrency(CurrencyData(currencyType, currencyAmount), true);
}

void ManagerDebugActions::DecreaseCurrency(CurrencyType currencyType, int currencyAmount) {
    if (auto* m = Managers())
        m->Currency()->DecreaseCurrency(CurrencyData(currencyType, currencyAmount), true);
}

void ManagerDebugActions::UpdateCurrency(CurrencyType currencyType, int currencyAmount) {
    if (auto* m = Managers())
        m->Currency()->UpdateCurrency(CurrencyData(currencyType, currencyAmount), true);
}

void ManagerDebugActions::IncreaseEnergy(EnergyType energyType, int energyAmount) {
    auto* m = Managers();
    // The test of m short-circuits, so the energy manager is asked only when the container is
    // usable. The question concerns the energy type alone; the amount plays no part in it.
    if (m && m->Energy()->AllowIncreaseEnergy(energyType))
        m->Energy()->IncreaseEnergy(energyType, energyAmount, true);
}

void ManagerDebugActions::DecreaseEnergy(EnergyType energyType, int energyAmount) {
    auto* m = Managers();
    if (m && m->Energy()->AllowDecreaseEnergy(energyType))
        m->Energy()->DecreaseEnergy(energyType, energyAmount, true);
}

void ManagerDebugActions::UpdateEnergy(EnergyType energyType, int energyAmount) {
    // Sets energy without asking the manager for permission first, unlike the two actions above.
    if (auto* m = Managers())
        m->Energy()->UpdateEnergy(energyType, energyAmount, true);
}

void ManagerDebugActions::UnlockHorse(const std::string& horseId) {
    if (auto* m = Managers())
        m->Horse()->UnlockHorse(horseId);
}

void ManagerDebugActions::IncreaseCondition(HorseConditionType condition, int value) {
    if (auto* m = Managers())
        m->Horse()->IncreaseActiveHorseCondition(condition, value, true);
}

void ManagerDebugActions::DecreaseCondition(HorseConditionType condition, int value) {
    // This call passes no animation flag, while its increasing counterpart passes true.
    if (auto* m = Managers())
        m->Horse()->DecreaseActiveHorseCondition(condition, value);
}
