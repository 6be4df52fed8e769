#pragma once
// What the executable starts once the window, the data folder and the preferences store are ready.
#include <string>

namespace app {

// Registers the game's scenes and loads the first one. False (with a message) when start-up cannot go on.
bool Boot(std::string* error);
// Ends the run (the frame loop has stopped).
void Shutdown();

}  // namespace app
