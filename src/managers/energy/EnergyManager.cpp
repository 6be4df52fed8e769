#include "managers/energy/EnergyManager.h"

void EnergyManager::OnBuild() {}
void EnergyManager::OnBegin() {}
void EnergyManager::OnReBegin() {}
void EnergyManager::OnRegister() {}
void EnergyManager::OnUnRegister() {}
void EnergyManager::OnEnd() {}
