#pragma once
// What the executable starts once the window, the data folder and the preferences store are ready.
#include <string>

namespace app {

struct BootOptions {
    // Enable the debug options panel whatever the configuration says, and show it open.
    bool debugPanel = false;
};

// Reads the application configuration and the product settings, sets up the platform's SDKs,
// registers the game's scenes and loads the init scene, whose start-up chain then runs in the frame
// loop. False (with a message) when the start cannot even begin.
bool Boot(std::string* error, const BootOptions& options = {});
// A message when the start-up stopped on the way (broken configuration); empty otherwise. The frame
// loop has ended by then.
const std::string& StartupFailureMessage();
// Quitting (the window closed, a terminating signal, the end of a timed run) saves what the managers
// hold, as losing focus does: the tutorial's step, the stamina spent in a running race (as a finish
// rounds it), the energy. A start that stopped on broken configuration loaded no player data, so
// nothing is written then.
void SaveAtQuit();
// Ends the run (the frame loop has stopped), saving first.
void Shutdown();

}  // namespace app
