#include "managers/currency/CurrencyManager.h"

void CurrencyManager::OnBuild() {}
void CurrencyManager::OnBegin() {}
void CurrencyManager::OnReBegin() {}
void CurrencyManager::OnRegister() {}
void CurrencyManager::OnUnRegister() {}
void CurrencyManager::OnEnd() {}
