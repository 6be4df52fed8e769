#include "managers/reward/RewardManager.h"

void RewardManager::OnBuild() {}
void RewardManager::OnBegin() {}
void RewardManager::OnReBegin() {}
void RewardManager::OnRegister() {}
void RewardManager::OnUnRegister() {}
void RewardManager::OnEnd() {}
