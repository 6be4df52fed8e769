#pragma once
// The controller of a screen triple: a plain object that wires a model to its view and subscribes to
// the rest of the game while the screen is shown.
//
//   Show():   give the model to the view, view Show(), OnShow(), OnAddEvents().
//   Hide():   OnRemoveEvents(), view Hide(), OnHide() (the view's object is already inactive).
//   DeInit(): Hide() (also when never shown), OnDeInit(), forget model and view.
//
// The view's scene object is never destroyed here; its owner does that after DeInit. Should the view's
// object be gone first (a scene unloaded under the screen), the view's steps are left out and the
// controller's own hooks still run, so its subscriptions are still removed.
//
// ZController<TModel, TData, TView> is the form the game uses; ZController<TModel, TView> is the same
// without the data type.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"

namespace framework {

namespace detail {

template <class TModel, class TView>
class ZControllerCore {
public:
    using ModelType = TModel;
    using ViewType = TView;

    ZControllerCore() = default;
    ZControllerCore(const ZControllerCore&) = delete;
    ZControllerCore& operator=(const ZControllerCore&) = delete;
    virtual ~ZControllerCore() = default;

    const std::shared_ptr<TModel>& Model() const { return _model; }
    TView* View() const { return _view.get(); }

    void Init(std::shared_ptr<TModel> model, TView* view) {
        _model = std::move(model);
        _view = view;
        OnInit();
    }
    // Hands the model to the controller and its view; no hook runs and nothing is redrawn.
    void SetModel(std::shared_ptr<TModel> model) {
        _model = std::move(model);
        if (TView* view = _view.get())
            view->SetModel(_model);
    }

    void Show() {
        if (TView* view = _view.get()) {
            view->SetModel(_model);
            view->Show();
        }
        OnShow();
        OnAddEvents();
    }
    void Hide() {
        OnRemoveEvents();
        if (TView* view = _view.get())
            view->Hide();
        OnHide();
    }
    void DeInit() {
        Hide();
        OnDeInit();
        _model.reset();
        _view = nullptr;
    }

protected:
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

    std::shared_ptr<TModel> _model;
    engine::Ref<TView> _view;
};

}  // namespace detail

template <class TModel, class TData, class TView = void>
class ZController : public detail::ZControllerCore<TModel, TView> {
    static_assert(std::is_base_of_v<ZModel<TData>, TModel>);
    static_assert(std::is_base_of_v<ZView<TModel, TData>, TView>);
};

// The reduced form: ZController<TModel, TView>.
template <class TModel, class TView>
class ZController<TModel, TView, void> : public detail::ZControllerCore<TModel, TView> {
    static_assert(std::is_base_of_v<ZModel<>, TModel>);
    static_assert(std::is_base_of_v<ZView<TModel>, TView>);
};

}  // namespace framework
