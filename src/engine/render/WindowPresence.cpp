#include "engine/render/WindowPresence.h"

#include <SDL.h>

namespace engine {

WindowPresence::Change WindowPresence::Apply(std::uint8_t windowEvent) {
    const bool wasAway = away();
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            break;
        // A window minimised from the maximised state comes back maximised, without a "restored".
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            _hidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            _hidden = false;
            break;
        // A window that takes the keyboard is on screen, whatever events the window manager left out:
        // the game must not stay asleep for a "restored" that never came.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _minimised = false;
            _hidden = false;
            break;
        default:
            break;
    }
    if (away() == wasAway)
        return Change::None;
    return away() ? Change::Left : Change::Returned;
}

}  // namespace engine
