#pragma once
// Views and controllers of screens that react to nothing on their own: showing, hiding and the event
// hooks do nothing and the view wants no update. A screen overrides only what it uses.
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZView.h"

template <class TModel, class TData>
class PassiveView : public framework::ZView<TModel, TData> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }
};

template <class TModel, class TData, class TView>
class PassiveController : public framework::ZController<TModel, TData, TView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
