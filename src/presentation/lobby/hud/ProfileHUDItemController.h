#pragma once
// The avatar item's controller: the view does its own redrawing.
#include "framework/mvc/ZController.h"
#include "presentation/lobby/hud/ProfileHUDItemView.h"

class ProfileHUDItemController
    : public framework::ZController<ProfileHUDItemModel, ProfileHUDItemModelData, ProfileHUDItemView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
