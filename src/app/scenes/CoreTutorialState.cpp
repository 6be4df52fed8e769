/*
 * Reads the saved tutorial data on each call; a missing repository, collection or core part counts
 * as not complete, just like a part in another state.
 */
#include "app/scenes/CoreTutorialState.h"

#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"

namespace app {

bool CoreTutorialState::IsCorePartComplete() {
    TutorialDataRepository* tutorial = RepositoryContainer::Instance().Tutorial();
    if (!tutorial || !tutorial->DataCollection())
        return false;
    TutorialPartDataPtr core = tutorial->GetPartData(TutorialPartId::Core);
    return core && core->IsState(TutorialPartState::Complete);
}

}  // namespace app
