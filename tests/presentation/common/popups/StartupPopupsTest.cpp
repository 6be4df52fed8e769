// The no-connection popup closes before it runs its retry, so a retry that fails again at once leaves
// the popup up for the next try; without a retry it only closes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "presentation/common/popups/StartupPopups.h"

namespace {

class NoConnectionPopup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        popup = NoInternetPopup::Create(&engine::GameObject::Create("InitSceneInitializer")->transform());
    }
    void TearDown() override { engine::Application::ResetWorld(); }
    void ShowWith(std::function<void()> retry) {
        auto data = std::make_shared<NoInternetPopupData>();
        data->OnRetryClick = std::move(retry);
        popup->SetData(data);
        popup->Show();
    }
    NoInternetPopup* popup = nullptr;
};

TEST_F(NoConnectionPopup, RetryClosesThePopupFirstSoAFailureAtOnceShowsItAgain) {
    std::vector<bool> visibleDuringRetry;
    int retries = 0;
    std::function<void()> failAgain;
    failAgain = [&] {
        visibleDuringRetry.push_back(popup->Visible());
        ++retries;
        // The step failed again at once and asks for the popup anew.
        ShowWith(failAgain);
    };
    ShowWith(failAgain);
    ASSERT_TRUE(popup->Visible());
    popup->RetryButton()->Invoke();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(visibleDuringRetry, std::vector<bool>{false});
    EXPECT_TRUE(popup->Visible());
    // Its button still answers once: the retry is not run twice per tap.
    popup->RetryButton()->Invoke();
    EXPECT_EQ(retries, 2);
}

TEST_F(NoConnectionPopup, WithoutARetryItOnlyCloses) {
    ShowWith(nullptr);
    popup->RetryButton()->Invoke();
    EXPECT_FALSE(popup->Visible());
}

}  // namespace
