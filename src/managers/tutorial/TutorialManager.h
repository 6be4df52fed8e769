#pragma once
// The guided tutorial: its parts and steps, and the actions views and managers report to it.
// Its part and step rules come with their own work; until then it only knows, from the saved progress,
// whether any part is left, and takes the reported actions without acting on them.
#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialActionData.h"
#include "framework/core/ZManager.h"

class TutorialManager : public framework::ZManager<> {
public:
    // True until every part is complete (settled when the manager begins); never true again after.
    bool IsActive() const { return _isActive; }

    // An action offered to the current part, to start it.
    void InvokePartAction(const TutorialActionDataPtr& data);
    // An action offered to the current part's steps.
    void InvokeStepAction(const TutorialActionDataPtr& data);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

private:
    bool _isActive = true;
};
