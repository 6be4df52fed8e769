// The init scene's loading bar follows the start-up chain.
#include <gtest/gtest.h>

#include "app/StartupTestSupport.h"
#include "app/scenes/InitSceneInitializer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/framework/LogLines.h"

namespace app_testing {
namespace {

// Reads the bar from inside the start-up chain. OnInitSceneBuilt takes the value and text before
// the first step, then adds a listener that notes the bar after each step, so the test can compare
// the whole sequence with AllProgress().
class LoadingScreen : public StartupWorld {
protected:
    void SetUp() override {
        StartupWorld::SetUp();
        // Ahead of the game's own registration, which has it off.
        framework::ZLogger logger;
        // The lines with the prefix "TEST: " that the test reads at the end are kept only while
        // this log is enabled.
        logger.RegisterLogConfig({framework::LoggerFactory::DEFAULT_LOG, framework::ZLogState::Enable, {}});
    }
    void OnInitSceneBuilt() override {
        app::InitSceneInitializer* init = app::InitSceneInitializer::Instance();
        shownAt = init->LoadingValue();
        text = init->LoadingScreen()->ProgressUI()->LoadingInfo()->text();
        // Heard after the bar, which listened first.
        app::InitializerManager::Instance()->InitializerReadyEvent.Add(
            [this, init](app::InitializerManager*, const app::InitializerReadyEventArgs&) {
                // The slider's value is a float; it is cut to int to be compared with the whole
                // progress values.
                bar.push_back(static_cast<int>(init->LoadingValue()));
            });
    }
    // Starts at -1 so that the check for 0 fails if the hook never ran.
    float shownAt = -1;
    std::string text;
    std::vector<int> bar;
};

TEST_F(LoadingScreen, TheBarStartsAtZeroShowsEachValueInTurnAndEndsFullWhileItsTextStaysAsMade) {
    Start();
    ASSERT_TRUE(RunToReady());
    EXPECT_EQ(shownAt, 0);
    EXPECT_EQ(bar, AllProgress());
    app::InitSceneInitializer* init = app::InitSceneInitializer::Instance();
    EXPECT_EQ(init->LoadingValue(), init->LoadingScreen()->ProgressUI()->Slider()->maxValue());
    EXPECT_EQ(init->LoadingScreen()->ProgressUI()->LoadingInfo()->text(), text);
    const std::vector<std::string> lines = testing_support::KeptTextsAfter("TEST: ");
    // An assertion and not an expectation, because front() and back() need a list that is not
    // empty.
    ASSERT_EQ(lines.size(), AllProgress().size());
    EXPECT_EQ(lines.front(), "5");
    EXPECT_EQ(lines.back(), "100");
}

}  // namespace
}  // namespace app_testing
