#include "managers/booster/BoosterManager.h"

#include "data/save/RepositoryContainer.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/booster/BoosterItemData.h"
#include "framework/core/ZExtensions.h"

void BoosterManager::OnBuild() {}
void BoosterManager::OnBegin() {}
void BoosterManager::OnReBegin() {}
void BoosterManager::OnRegister() {}
void BoosterManager::OnUnRegister() {}
void BoosterManager::OnEnd() {}

void BoosterManager::IncreaseBoosterItemAmount(BoosterType boosterType, int amount, bool withAnim) {
    auto* repository = RepositoryContainer::Instance().Booster();
    if (!repository)
        return;
    auto item = repository->GetBoosterItemData(boosterType);
    if (!item)
        return;
    if (!item->IsUnlocked) {
        repository->UnlockBoosterItem(item->Id);
        repository->Save();
    }
    item->IncreaseCount(amount);
    repository->Save();
    framework::ZExtensions::Raise(BoosterItemCountUpdatedEvent, this,
                                  BoosterItemCountUpdatedEventArgs{item->Id, item->Count, withAnim});
}
