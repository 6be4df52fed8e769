/*
 * Drives LocalPermissions through a choice file in a temporary folder of its own process. A
 * request is answered by a later frame of Application::Step, while the callback form answers
 * inside the call, and a second object on the same file must read back what the first one stored.
 * The simulation switches and the application world are shared state, so they are reset before and
 * after each test.
 */
#include "engine/platform/Permissions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/platform/Simulation.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class PermissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Simulation::Reset();
        dir = fs::temp_directory_path() / ("stridemix-permissions-" + std::to_string(::getpid()));
        // Clears what a killed run with the same process id may have left. The folder is not made
        // again here, so storing a choice has to create it.
        fs::remove_all(dir);
        file = (dir / "permissions.json").string();
    }
    void TearDown() override {
        Simulation::Reset();
        Application::ResetWorld();
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string file;
};

TEST_F(PermissionsTest, TheChoiceIsPendingUntilAnsweredAndSurvivesARestart) {
    {
        LocalPermissions first(file);
        EXPECT_FALSE(first.HasNotificationPermission());
        auto request = first.RequestNotificationPermission();
        EXPECT_EQ(request->status(), PermissionStatus::Pending);
        Application::Step(1, 1.0 / 60);
        EXPECT_EQ(request->status(), PermissionStatus::Allowed);
        EXPECT_TRUE(first.HasNotificationPermission());
        PermissionStatus tracking = PermissionStatus::Pending;
        first.SetAnswer(PermissionStatus::Denied);
        // The answer is set before this call because the callback form reads it at once, with no
        // frame in between.
        first.RequestTrackingPermission([&](PermissionStatus s) { tracking = s; });
        EXPECT_EQ(tracking, PermissionStatus::Denied);  // answered before the call returned
    }
    LocalPermissions second(file);
    EXPECT_TRUE(second.HasNotificationPermission());
    EXPECT_EQ(second.trackingStatus(), PermissionStatus::Denied);
    // Asking again gives the stored choice, whatever the player would answer now.
    second.SetAnswer(PermissionStatus::Denied);
    auto again = second.RequestNotificationPermission();
    Application::Step(1, 1.0 / 60);
    EXPECT_EQ(again->status(), PermissionStatus::Allowed);
}

TEST_F(PermissionsTest, SwitchesRefuseOrHangWithoutStoringAChoice) {
    {
        ASSERT_TRUE(Simulation::Enable("permissions-fail"));
        LocalPermissions p(file);
        auto request = p.RequestNotificationPermission();
        Application::Step(2, 1.0 / 60);
        EXPECT_EQ(request->status(), PermissionStatus::Denied);
        // The same object is used under both switches, so a fault must take effect when a request
        // is made, not when the object is constructed.
        Simulation::Reset();
        ASSERT_TRUE(Simulation::Enable("permissions-hang"));
        auto stuck = p.RequestNotificationPermission();
        Application::Step(120, 1.0 / 60);
        EXPECT_EQ(stuck->status(), PermissionStatus::Pending);
        bool called = false;
        p.RequestTrackingPermission([&](PermissionStatus) { called = true; });
        EXPECT_FALSE(called);
    }
    // With the switches off, NotDetermined can only come from the file: had the refusal been
    // stored, this would read Denied.
    Simulation::Reset();
    LocalPermissions later(file);
    EXPECT_EQ(later.notificationStatus(), PermissionStatus::NotDetermined);
}

}  // namespace
