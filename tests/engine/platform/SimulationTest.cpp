/*
 * Checks how named switches combine into one fault for each service. Enable adds to a process-wide
 * list, FaultOf works out the result from what is active, and the test builds the list up step by
 * step, so the order of the calls matters.
 */
#include "engine/platform/Simulation.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SimulationTest, SwitchesNameAServiceAndAFault) {
    Simulation::Reset();
    std::string error;
    EXPECT_FALSE(Simulation::Enable("backend-explode", &error));
    EXPECT_NE(error.find("backend-fail"), std::string::npos);  // the message lists what exists

    ASSERT_TRUE(Simulation::Enable("offline"));
    EXPECT_EQ(Simulation::FaultOf(simulated::RemoteConfig), SimulatedFault::Fail);
    EXPECT_EQ(Simulation::FaultOf(simulated::Download), SimulatedFault::Fail);
    EXPECT_EQ(Simulation::FaultOf(simulated::Haptics), SimulatedFault::None);  // not a network service
    EXPECT_EQ(Simulation::FaultOf(simulated::Permissions), SimulatedFault::None);

    ASSERT_TRUE(Simulation::Enable("download-stall"));  // a stall wins over offline's failure
    EXPECT_EQ(Simulation::FaultOf(simulated::Download), SimulatedFault::Hang);
    ASSERT_TRUE(Simulation::Enable("no-remote-config"));
    // The list keeps the order of enabling, and "no-remote-config" appears under its other name,
    // "remote-config-fail".
    EXPECT_EQ(Simulation::ActiveSwitches(),
              (std::vector<std::string>{"offline", "download-stall", "remote-config-fail"}));
    Simulation::Disable("offline");
    EXPECT_EQ(Simulation::FaultOf(simulated::AppBackend), SimulatedFault::None);
    Simulation::Reset();
    EXPECT_TRUE(Simulation::ActiveSwitches().empty());
}

}  // namespace
