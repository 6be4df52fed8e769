#pragma once
// The base of every popup: a component on its own canvas, shown over the current screen by the popup
// host. The popup's object carries a canvas and a graphic ray-caster (added when the template has
// none), and its template assigns the relay on the animated object that reports the end of the show
// animation.
//
//   Show(): visible (and the canvas found), activate the object, OnShow(), ShowPopupEvent, then follow
//           the relay and OnAddEvents().
//   Hide(): stop following the relay and OnRemoveEvents(), OnHide(), not visible and deactivate the
//           object, HidePopupEvent, drop the data.
//
// The end of the show animation reaches OnPopupShowAnimationFinished only while the popup is shown, so
// an animation that finishes after a hide starts nothing. Show and Hide are not guarded: a second Show
// runs its whole sequence again (the relay is still followed once). Between a Hide and the next Show the
// popup has no data; the manager hands it the record and the request before showing it again.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/IZPopup.h"
#include "framework/ui/ZPopupAnimEventHandler.h"
#include "framework/ui/ZPopupData.h"

namespace framework {

template <class TData>
class ZPopup : public engine::Component, public IZPopup {
    static_assert(std::is_base_of_v<ZPopupData, TData>);

public:
    ZPopupEvent& ShowPopupEvent() final { return _showPopupEvent; }
    ZPopupEvent& HidePopupEvent() final { return _hidePopupEvent; }
    const std::string& Name() const final { return _name; }
    void SetName(std::string name) final { _name = std::move(name); }
    const std::shared_ptr<ZPopupConfigData>& PopupConfigData() const final { return _popupConfigData; }
    void SetPopupConfigData(std::shared_ptr<ZPopupConfigData> config) final {
        _popupConfigData = std::move(config);
    }
    engine::Transform& Transform() const final { return transform(); }
    engine::Canvas* Canvas() const final { return _canvas; }
    const std::shared_ptr<TData>& Data() const { return _data; }
    bool Visible() const { return _visible; }

    // The relay on the popup's animated object; templates assign it when they build the popup.
    void SetAnimEventHandler(ZPopupAnimEventHandler* relay) { _animEventHandler = relay; }

    void SetData(std::shared_ptr<ZBehaviourData> data) final {
        _data = std::dynamic_pointer_cast<TData>(data);
    }
    // A record already of the popup's kind.
    template <class U>
    requires std::is_convertible_v<U*, TData*>
    void SetData(std::shared_ptr<U> data) { _data = std::move(data); }

    void Show() override {
        _visible = true;
        if (!_canvas)
            _canvas = RequiredCanvas();
        gameObject().SetActive(true);
        // Every popup, managed or not, shows and hides through here: the event log hears it once.
        engine::EventLog::Add("popup-show", {{"name", LogName()}});
        OnShow();
        if (_showPopupEvent.HasSubscribers())
            _showPopupEvent.Raise(this, ZEventArgs{});
        AddEvents();
    }
    void Refresh() override { OnRefresh(); }
    void Hide() override {
        RemoveEvents();
        OnHide();
        _visible = false;
        gameObject().SetActive(false);
        engine::EventLog::Add("popup-hide", {{"name", LogName()}});
        if (_hidePopupEvent.HasSubscribers())
            _hidePopupEvent.Raise(this, ZEventArgs{});
        _data.reset();
    }

    void SetCanvasSettings(const std::string& sortingLayerName, int sortingOrder) override {
        if (!_canvas)
            _canvas = RequiredCanvas();
        _canvas->SetOverrideSorting(true);
        _canvas->SetWorldCamera(engine::Camera::main());
        _canvas->SetSortingLayerName(sortingLayerName);
        _canvas->SetSortingOrder(sortingOrder);
    }

protected:
    void Awake() override { RequiredCanvas(); }
    bool WantsUpdate() const override { return false; }

    virtual void OnShow() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnHide() = 0;
    virtual void OnPopupShowAnimationFinished() {}
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

private:
    // A popup that was given no name goes by its object's.
    std::string LogName() const { return _name.empty() ? gameObject().name() : _name; }
    void AddEvents() {
        if (ZPopupAnimEventHandler* relay = _animEventHandler.get()) {
            // Dropped first, so a popup shown twice still hears the relay once.
            relay->PopupShowAnimationFinishedEvent().Remove(this, &ZPopup::OnShowAnimationFinished);
            relay->PopupShowAnimationFinishedEvent().Add(this, &ZPopup::OnShowAnimationFinished);
        }
        OnAddEvents();
    }
    void RemoveEvents() {
        if (ZPopupAnimEventHandler* relay = _animEventHandler.get())
            relay->PopupShowAnimationFinishedEvent().Remove(this, &ZPopup::OnShowAnimationFinished);
        OnRemoveEvents();
    }
    void OnShowAnimationFinished(engine::Component*, const ZEventArgs&) {
        if (_visible)
            OnPopupShowAnimationFinished();
    }
    engine::Canvas* RequiredCanvas() {
        engine::GameObject& go = gameObject();
        engine::Canvas* canvas = go.GetComponent<engine::Canvas>();
        if (!canvas)
            canvas = go.AddComponent<engine::Canvas>();
        if (!go.GetComponent<engine::GraphicRaycaster>())
            go.AddComponent<engine::GraphicRaycaster>();
        return canvas;
    }

    ZPopupEvent _showPopupEvent;
    ZPopupEvent _hidePopupEvent;
    engine::Ref<ZPopupAnimEventHandler> _animEventHandler;
    std::shared_ptr<ZPopupConfigData> _popupConfigData;
    engine::Canvas* _canvas = nullptr;
    std::shared_ptr<TData> _data;
    bool _visible = false;
    std::string _name;
};

}  // namespace framework
