#pragma once
// The base of the presentation's small components (list items, effects, widgets, scene initializers):
// a name, a data record, a visible flag and show and hide notifications, with one fixed order of the
// concrete component's hooks.
//
//   Show(): visible, activate the object, OnShow(), the show notification.
//   Hide(): OnHide(), not visible, deactivate the object, the hide notification, drop the data.
//
// Hide drops the data after its notification, so a hide handler still sees the record and a component
// shown again must be given its data again first. Neither is guarded: a second Show or Hide runs its
// whole sequence again. Visible follows Show and Hide only, never the object's own active flag.
// Notifications are raised straight on the event, so nothing is logged when nobody listens.
//
// ZBehaviour<> takes any data record (a ZBehaviourData) and calls OnSetData with it.
// ZBehaviour<TData> keeps records of one kind. Its SetData(TData) may be overridden; handing it a record
// typed as some other ZBehaviourData picks the non-virtual overload instead, which keeps the record only
// when it is a TData (and otherwise clears it) without calling the overridable one. A class that
// overrides SetData(TData) hides that overload: bring it back with `using ZBehaviour<TData>::SetData;`.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/core/IZBehaviour.h"

namespace framework {

namespace detail {

template <class TInterface>
class ZBehaviourCore : public engine::Component, public TInterface {
public:
    ZBehaviourShowEvent& OnShowEvent() final { return _onShowEvent; }
    ZBehaviourHideEvent& OnHideEvent() final { return _onHideEvent; }
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) final { _name = std::move(name); }
    bool Visible() const { return _visible; }

    void Show() override {
        _visible = true;
        gameObject().SetActive(true);
        OnShow();
        if (_onShowEvent.HasSubscribers())
            _onShowEvent.Raise(this, ZBehaviourShowEventArgs{});
    }
    void Refresh() override { OnRefresh(); }
    void Hide() override {
        OnHide();
        _visible = false;
        gameObject().SetActive(false);
        if (_onHideEvent.HasSubscribers())
            _onHideEvent.Raise(this, ZBehaviourHideEventArgs{});
        DropData();
    }

protected:
    virtual void OnShow() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnHide() = 0;

private:
    virtual void DropData() = 0;

    ZBehaviourShowEvent _onShowEvent;
    ZBehaviourHideEvent _onHideEvent;
    bool _visible = false;
    std::string _name;
};

}  // namespace detail

template <class TData = void>
class ZBehaviour;

template <>
class ZBehaviour<void> : public detail::ZBehaviourCore<IZBehaviour<>> {
public:
    const std::shared_ptr<ZBehaviourData>& Data() const { return _data; }

    // Stores the record (none too), then tells the component.
    void SetData(std::shared_ptr<ZBehaviourData> data) override {
        _data = data;
        OnSetData(std::move(data));
    }

protected:
    virtual void OnSetData(std::shared_ptr<ZBehaviourData> data) = 0;

private:
    void DropData() final { _data.reset(); }
    std::shared_ptr<ZBehaviourData> _data;
};

template <class TData>
class ZBehaviour : public detail::ZBehaviourCore<IZBehaviour<TData>> {
    static_assert(std::is_base_of_v<ZBehaviourData, TData>);

public:
    const std::shared_ptr<TData>& Data() const { return _data; }

    void SetData(std::shared_ptr<TData> data) override { _data = std::move(data); }

    // A record of any other static kind: kept when it is a TData, otherwise the record is cleared.
    template <class U>
    requires std::is_base_of_v<ZBehaviourData, U> &&
        (!std::is_convertible_v<U*, TData*>)void SetData(const std::shared_ptr<U>& data) {
        _data = std::dynamic_pointer_cast<TData>(data);
    }

private:
    void DropData() final { _data.reset(); }
    std::shared_ptr<TData> _data;
};

}  // namespace framework
