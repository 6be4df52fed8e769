/*
 * Keeps one set of debug options for the run and opens the panel window over the game; Start
 * creates both, and Stop closes the window and destroys the options.
 */
#include "app/debug/DebugOptionsPanel.h"

#include <memory>

#include "engine/core/Console.h"
#include "engine/debug/DebugPanelHost.h"
#include "engine/render/Display.h"

namespace app {

namespace {
std::unique_ptr<DebugOptions>& Instance() {
    static std::unique_ptr<DebugOptions> options;
    return options;
}
}  // namespace

void DebugOptionsPanel::Start(bool showOpen) {
    // A reset starts the application again; the panel stays as the tester left it.
    const bool first = !Instance();
    if (first) {
        Instance() = std::make_unique<DebugOptions>();
        Instance()->Register();
    }
    // Tested on every call, so a later Start can open the panel if there was no window or renderer
    // before, while an open panel is left alone.
    if (engine::Display::window() && engine::Display::renderer() && !engine::DebugPanelHost::IsOpen()) {
        std::string why;
        if (!engine::DebugPanelHost::Open(engine::Display::window(), engine::Display::renderer(), &why))
            engine::Console::Warning("The debug options panel cannot open: " + why);
    }
    if (showOpen && first)
        engine::DebugPanelHost::SetVisible(true);
}

void DebugOptionsPanel::Stop() {
    // The window closes before the options and their entries go.
    engine::DebugPanelHost::Close();
    Instance().reset();
}

DebugOptions* DebugOptionsPanel::Options() {
    return Instance().get();
}

}  // namespace app
