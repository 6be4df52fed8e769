#include "managers/profile/ProfileManager.h"

void ProfileManager::OnBuild() {}
void ProfileManager::OnBegin() {}
void ProfileManager::OnReBegin() {}
void ProfileManager::OnRegister() {}
void ProfileManager::OnUnRegister() {}
void ProfileManager::OnEnd() {}
