#pragma once
// The one place where the rest of the game asks about the tutorial. Every answer is read at the moment
// of the call from the tutorial manager of the manager container and the saved tutorial progress.
#include "data/config/tutorial/TutorialPartId.h"

struct TutorialHelper {
    // The tutorial manager's flag: true until every part is complete. False without a manager.
    static bool IsActive();
    // True when there is a current part (the first of the configured order that is not complete) and
    // it is ready or in progress.
    static bool IsTutorialActive();
    static bool IsPartComplete(TutorialPartId partId);
    // The tutorial still runs and that part is not complete.
    static bool IsPartActive(TutorialPartId partId) { return IsActive() && !IsPartComplete(partId); }
};
