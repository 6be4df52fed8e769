#include "managers/trophy/TrophyManager.h"

void TrophyManager::OnBuild() {}
void TrophyManager::OnBegin() {}
void TrophyManager::OnReBegin() {}
void TrophyManager::OnRegister() {}
void TrophyManager::OnUnRegister() {}
void TrophyManager::OnEnd() {}
