#pragma once
// The background layer has no behaviour of its own: its view draws itself when shown.
#include "framework/mvc/ZController.h"
#include "presentation/lobby/BackgroundContainerView.h"

class BackgroundContainerController
    : public framework::ZController<BackgroundContainerModel, BackgroundContainerModelData,
                                    BackgroundContainerView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
