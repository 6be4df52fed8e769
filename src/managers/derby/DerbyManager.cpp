#include "managers/derby/DerbyManager.h"

#include "framework/core/ZExtensions.h"

void DerbyManager::OnBuild() {}
void DerbyManager::OnBegin() {}
void DerbyManager::OnReBegin() {}
void DerbyManager::OnRegister() {}
void DerbyManager::OnUnRegister() {}
void DerbyManager::OnEnd() {}

void DerbyManager::UpdateDerbyMultiplier(DerbyMultiplier level) {
    _derbyMultiplier = level;
    framework::ZExtensions::Raise(DerbyMultiplierUpdatedEvent, this,
                                  DerbyMultiplierUpdatedEventArgs{GetDerbyMultiplier()});
}
