#include "managers/derby/DerbyManager.h"

void DerbyManager::OnBuild() {}
void DerbyManager::OnBegin() {}
void DerbyManager::OnReBegin() {}
void DerbyManager::OnRegister() {}
void DerbyManager::OnUnRegister() {}
void DerbyManager::OnEnd() {}
