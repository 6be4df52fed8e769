#pragma once
// Starts the debug options panel over the game when the application configuration enables it: one
// set of options for the whole run, shown in a window that F1 hides and shows.
#include "app/debug/DebugOptions.h"

namespace app {

struct DebugOptionsPanel {
    // Registers the options and opens the panel on the display's window (shown at once when asked);
    // without a window the options are still registered. Further calls (after a reset) keep the
    // options and the panel as they are.
    static void Start(bool showOpen);
    // Closes the panel and drops the options.
    static void Stop();
    static DebugOptions* Options();
};

}  // namespace app
