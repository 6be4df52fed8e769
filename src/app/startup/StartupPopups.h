#pragma once
// The two popups the start-up may put up over the loading screen, in a plain look until the popups of
// the game's interface exist. The no-internet popup's button hides the popup and then runs the retry
// it was given; the force-update popup's button opens the game's store page and quits.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "framework/ui/ZPopup.h"
#include "framework/ui/ZPopupData.h"

namespace engine {
class Transform;
}

namespace app {

class NoInternetPopupData : public framework::ZPopupData {
public:
    explicit NoInternetPopupData(std::function<void()> onRetryClick)
        : OnRetryClick(std::move(onRetryClick)) {}
    std::function<void()> OnRetryClick;
};

class ForceUpdatePopupData : public framework::ZPopupData {};

class NoInternetPopup : public framework::ZPopup<NoInternetPopupData> {
public:
    static constexpr const char* kTitle = "No internet connection";
    static constexpr const char* kMessage = "Check your connection and try again.";
    static constexpr const char* kButton = "Retry";

    // Makes the popup, hidden, under parent.
    static NoInternetPopup* Create(engine::Transform* parent);
    engine::Button* RetryButton() const { return _retryButton; }

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnRetryClicked();
    engine::Button* _retryButton = nullptr;
    engine::UIEvent<>::Id _listener = 0;
};

class ForceUpdatePopup : public framework::ZPopup<ForceUpdatePopupData> {
public:
    static constexpr const char* kTitle = "Update required";
    static constexpr const char* kMessage = "A new version of the game is out. Update to keep playing.";
    static constexpr const char* kButton = "Update";

    static ForceUpdatePopup* Create(engine::Transform* parent);
    engine::Button* UpdateButton() const { return _updateButton; }

protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnUpdateClicked();
    engine::Button* _updateButton = nullptr;
    engine::UIEvent<>::Id _listener = 0;
};

}  // namespace app
