#include "managers/slot/SlotManager.h"

void SlotManager::OnBuild() {}
void SlotManager::OnBegin() {}
void SlotManager::OnReBegin() {}
void SlotManager::OnRegister() {}
void SlotManager::OnUnRegister() {}
void SlotManager::OnEnd() {}
