#pragma once
// How a tutorial speech bubble moves, the same in the lobby and in the game scene: it pops in, it
// shrinks away, and its text types itself out once the bubble has popped in.
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class TypewriterText;

struct TutorialBubble {
    // Grows the bubble from nothing, active.
    static void PopIn(engine::Transform& container);
    // Shrinks the bubble to nothing from its full size; `hidden` runs when it has shrunk.
    static void ShrinkAway(engine::Transform& container, std::function<void()> hidden);
    // Sets the words (typed when the bubble has a typewriter). A text already showing types them at
    // once; a hidden one shows and starts typing when the bubble has popped in, unless `owner` has gone.
    static void ShowWords(engine::Text& text, TypewriterText* typewriter, const std::string& words,
                          engine::LifetimeToken owner);
};
