#include "managers/horse/HorseManager.h"

void HorseManager::OnBuild() {}
void HorseManager::OnBegin() {}
void HorseManager::OnReBegin() {}
void HorseManager::OnRegister() {}
void HorseManager::OnUnRegister() {}
void HorseManager::OnEnd() {}
