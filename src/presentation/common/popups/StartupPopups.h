#pragma once
// The two popups the start scene may put up over its loading screen, shown by the start scene's
// initializer itself (the popup manager does not run yet). The no-connection popup's Retry hides the
// popup and then runs the retry of the step that failed, so a step that fails again at once shows it
// again; the update-required popup's button opens the game's store page and quits. Neither button plays
// a sound or a haptic.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "framework/ui/ZPopup.h"
#include "framework/ui/ZPopupData.h"

namespace engine {
class Transform;
}

class NoInternetPopupData : public framework::ZPopupData {
public:
    NoInternetPopupData() = default;
    // May be none: the popup then only closes.
    std::function<void()> OnRetryClick;
};

class ForceUpdatePopupData : public framework::ZPopupData {};

class NoInternetPopup : public framework::ZPopup<NoInternetPopupData> {
public:
    static constexpr const char* kTitle = "NO CONNECTION";
    static constexpr const char* kMessage = "Check your internet connection\nand try again.";
    static constexpr const char* kButton = "RETRY";

    // Made hidden under parent.
    static NoInternetPopup* Create(engine::Transform* parent);
    engine::Button* RetryButton() const { return _btnRetry; }

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnRetryClick();
    engine::Button* _btnRetry = nullptr;
    engine::UIEvent<>::Id _listener = 0;
};

class ForceUpdatePopup : public framework::ZPopup<ForceUpdatePopupData> {
public:
    static constexpr const char* kTitle = "UPDATE REQUIRED";
    static constexpr const char* kMessage = "A new version is out.\nUpdate to keep racing!";
    static constexpr const char* kButton = "UPDATE";

    static ForceUpdatePopup* Create(engine::Transform* parent);
    engine::Button* UpdateButton() const { return _btnOk; }

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnOkClick();
    engine::Button* _btnOk = nullptr;
    engine::UIEvent<>::Id _listener = 0;
};
