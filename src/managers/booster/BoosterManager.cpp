#include "managers/booster/BoosterManager.h"

void BoosterManager::OnBuild() {}
void BoosterManager::OnBegin() {}
void BoosterManager::OnReBegin() {}
void BoosterManager::OnRegister() {}
void BoosterManager::OnUnRegister() {}
void BoosterManager::OnEnd() {}
