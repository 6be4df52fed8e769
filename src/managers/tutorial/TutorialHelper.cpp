#include "managers/tutorial/TutorialHelper.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialManager.h"

namespace {

TutorialPartDataPtr PartData(TutorialPartId partId) {
    TutorialDataRepository* repository = RepositoryContainer::Instance().Tutorial();
    return repository ? repository->GetPartData(partId) : nullptr;
}

TutorialPartDataPtr CurrentPartData() {
    TutorialConfigDataRepository* config = ConfigRepositoryContainer::Instance().TutorialConfig();
    if (!config) return nullptr;
    for (TutorialPartId id : config->GetOrderList()) {
        TutorialPartDataPtr part = PartData(id);
        if (part && !part->IsState(TutorialPartState::Complete)) return part;
    }
    return nullptr;
}

}  // namespace

bool TutorialHelper::IsActive() {
    AppManagerContainer* container = AppManagerContainer::Instance();
    return container && container->Tutorial() && container->Tutorial()->IsActive();
}

bool TutorialHelper::IsTutorialActive() {
    TutorialPartDataPtr part = CurrentPartData();
    return part && (part->IsState(TutorialPartState::Ready) || part->IsState(TutorialPartState::InProgress));
}

bool TutorialHelper::IsPartComplete(TutorialPartId partId) {
    TutorialPartDataPtr part = PartData(partId);
    return part && part->IsState(TutorialPartState::Complete);
}
