#pragma once
// What every inner panel of the progress panel shares: on each show it plays its "Init" state, and a
// panel with a "Hide" state animates out and reports the end of that clip, on which its controller
// hides it. Hiding a panel (directly or at the end of "Hide") deactivates it at once, cutting any
// animation still running; showing it again re-runs its whole initialisation.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZView.h"

template <class TModel, class TData>
class GameplayProgressInfoInnerView : public framework::ZView<TModel, TData> {
public:
    using PanelEvent = framework::ZEvent<engine::Component*, const framework::ZEventArgs&>;
    // Re-raised when the "Hide" clip reports its end.
    PanelEvent HideAnimationCompletedEvent;

    // The animator whose clips call On<name>InitAnimationCompleted and On<name>HideAnimationCompleted.
    void SetAnimator(engine::Animator* animator, const std::string& name) {
        _animator = animator;
        if (!animator)
            return;
        animator->AddEventHandler(
            "On" + name + "InitAnimationCompleted", [this] { OnInitAnimationCompleted(); }, this->Lifetime());
        animator->AddEventHandler(
            "On" + name + "HideAnimationCompleted", [this] { OnHideAnimationCompletedClip(); },
            this->Lifetime());
    }
    engine::Animator* Animator() const { return _animator.get(); }

    void PlayInitAnimation() {
        if (engine::Animator* animator = _animator.get()) {
            animator->Rebind();
            animator->Play("Init", 0, 0);
        }
    }
    void PlayHideAnimation() {
        if (engine::Animator* animator = _animator.get())
            animator->Play("Hide", 0);
    }

protected:
    // The panel's own content, then "Init".
    virtual void InitContent() = 0;
    // "Init" has played to its end.
    virtual void OnInitAnimationCompleted() {}

    void OnShow() override {
        InitContent();
        PlayInitAnimation();
    }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void OnHideAnimationCompletedClip() {
        if (this->Visible())
            framework::ZExtensions::Raise(HideAnimationCompletedEvent, this, framework::ZEventArgs{});
    }

    engine::Ref<engine::Animator> _animator;
};

// The inner panels' controllers: shown, they hide themselves when their view's "Hide" clip has ended.
template <class TModel, class TData, class TView>
class GameplayProgressInfoInnerController : public framework::ZController<TModel, TData, TView> {
public:
    void PlayHideAnimation() {
        if (TView* view = this->View(); view && view->Visible())
            view->PlayHideAnimation();
    }
    bool IsVisible() const {
        TView* view = this->View();
        return view && view->Visible();
    }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {
        OnRemoveEvents();
        if (TView* view = this->View()) {
            _view = view;
            _token = view->HideAnimationCompletedEvent.Add(
                [this](engine::Component*, const framework::ZEventArgs&) { this->Hide(); });
        }
    }
    void OnRemoveEvents() override {
        if (TView* view = _view.get())
            view->HideAnimationCompletedEvent.Remove(_token);
        _view = nullptr;
        _token = {};
    }

private:
    engine::Ref<TView> _view;
    framework::ZEventToken _token;
};
