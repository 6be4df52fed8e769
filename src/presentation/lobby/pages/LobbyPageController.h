#pragma once
// A lobby page in the page host. The horse page keeps its state here: Main, or Selection while its
// horse selection list is open.
#include "framework/mvc/ZController.h"
#include "presentation/lobby/pages/LobbyPageView.h"

class LobbyPageController : public framework::ZController<LobbyPageModel, LobbyPageModelData, LobbyPageView> {
public:
    void RefreshMenuState(HorseMenuState state) {
        if (_model)
            _model->Data->MenuState = state;
    }
    HorseMenuState MenuState() const { return _model ? _model->Data->MenuState : HorseMenuState::Main; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
