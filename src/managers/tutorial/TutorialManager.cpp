#include "managers/tutorial/TutorialManager.h"

#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "framework/core/ZExtensions.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"

namespace {

bool AllPartsComplete() {
    TutorialDataRepository* repository = RepositoryContainer::Instance().Tutorial();
    if (!repository) return false;
    for (TutorialPartId id : framework::ZExtensions::GetEnumArray<TutorialPartId>()) {
        TutorialPartDataPtr part = repository->GetPartData(id);
        if (part && !part->IsState(TutorialPartState::Complete)) return false;
    }
    return true;
}

}  // namespace

void TutorialManager::InvokePartAction(const TutorialActionDataPtr&) {}
void TutorialManager::InvokeStepAction(const TutorialActionDataPtr&) {}

void TutorialManager::OnBuild() {}

void TutorialManager::OnBegin() {
    if (_isActive && AllPartsComplete()) _isActive = false;
    if (AppManagerContainer* container = AppManagerContainer::Instance(); container && container->Analytics())
        container->Analytics()->VerifyTutorialFTUEEventIntegrity();
}

void TutorialManager::OnReBegin() {}
void TutorialManager::OnRegister() {}
void TutorialManager::OnUnRegister() {}
void TutorialManager::OnEnd() {}
