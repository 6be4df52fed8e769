#pragma once
// The payloads of the tutorial's events. Step events carry the saved step record itself, with its
// configuration linked, so a listener reads the step's complete action and its presentation from it.
#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialStepData.h"

struct TutorialPartStartEventArgs {
    TutorialPartId PartId;
};

struct TutorialPartCompleteEventArgs {
    TutorialPartId PartId;
};

struct TutorialPartPausedEventArgs {
    TutorialPartId PartId;
};

// A step processor does not know its part and sends PartId 0; its part sends the event again with its
// own id.
struct TutorialStepStartEventArgs {
    TutorialPartId PartId;
    TutorialStepDataPtr StepData;
};

struct TutorialStepCompleteEventArgs {
    TutorialPartId PartId;
    TutorialStepDataPtr StepData;
};

struct TutorialInitializationCompletedEventArgs {};

struct RefreshTutorialUIRequestedEventArgs {
    TutorialStepDataPtr StepData;
};

struct TutorialContentShowRequestedEventArgs {
    bool WithEase = false;
};

struct TutorialContentHideRequestedEventArgs {
    bool WithEase = false;
};
