#pragma once
// The view of a screen triple: a scene component that draws its model. It reads the model from
// _model, which the controller hands it before every show.
//
//   Show(): visible, activate the object, OnShow(), the show notification, OnAddEvents().
//   Hide(): OnHide(), OnRemoveEvents(), not visible, deactivate the object, the hide notification,
//           drop the model.
//
// Neither is guarded: each call runs its whole sequence again. After Hide the view has no model, so a
// view shown again without its controller needs SetModel first. Notifications are raised straight on
// the event (nothing is logged when nobody listens).
//
// ZView<TModel, TData> is the form the game uses; ZView<TModel> is the same without the data type.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/mvc/ZModel.h"

namespace framework {

using ZViewEvent = ZEvent<engine::Component*, const ZEventArgs&>;

template <class TModel, class TData = void>
class ZView : public engine::Component {
    static_assert(std::is_base_of_v<ZModel<TData>, TModel>);

public:
    using ModelType = TModel;

    ZViewEvent& OnShowEvent() { return _onShowEvent; }
    ZViewEvent& OnHideEvent() { return _onHideEvent; }
    bool Visible() const { return _visible; }

    // Stores the model; draws nothing.
    void SetModel(std::shared_ptr<TModel> model) { _model = std::move(model); }

    void Show() {
        _visible = true;
        gameObject().SetActive(true);
        OnShow();
        if (_onShowEvent.HasSubscribers())
            _onShowEvent.Raise(this, ZEventArgs{});
        OnAddEvents();
    }
    void Refresh() { OnRefresh(); }
    void Hide() {
        OnHide();
        OnRemoveEvents();
        _visible = false;
        gameObject().SetActive(false);
        if (_onHideEvent.HasSubscribers())
            _onHideEvent.Raise(this, ZEventArgs{});
        _model.reset();
    }

protected:
    virtual void OnShow() = 0;
    virtual void OnRefresh() {}
    virtual void OnHide() = 0;
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

    std::shared_ptr<TModel> _model;

private:
    ZViewEvent _onShowEvent;
    ZViewEvent _onHideEvent;
    bool _visible = false;
};

}  // namespace framework
