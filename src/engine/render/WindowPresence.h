#pragma once
// Whether the player can see the game's window. On a phone the game is "paused" and "loses focus" when
// it goes to the background; on the desktop the matching moment is the window being minimised or
// hidden, not the keyboard focus moving to another window (a player who clicks into a chat window for a
// minute has not left the game). This follows the window's events and says when the window went away
// and came back.
#include <cstdint>

namespace engine {

class WindowPresence {
public:
    enum class Change { None, Left, Returned };

    // Takes one SDL window event (SDL_WINDOWEVENT_*); answers whether the window just went away or came
    // back. Keyboard focus changes alone answer None.
    Change Apply(std::uint8_t windowEvent);
    // Minimised or hidden.
    bool away() const { return _minimised || _hidden; }
    void Reset() { *this = WindowPresence{}; }

private:
    bool _minimised = false;
    bool _hidden = false;
};

}  // namespace engine
