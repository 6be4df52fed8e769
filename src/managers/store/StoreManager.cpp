#include "managers/store/StoreManager.h"

void StoreManager::OnBuild() {}
void StoreManager::OnBegin() {}
void StoreManager::OnReBegin() {}
void StoreManager::OnRegister() {}
void StoreManager::OnUnRegister() {}
void StoreManager::OnEnd() {}
