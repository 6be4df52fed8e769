#pragma once
// Reveals a text letter by letter, as if typed: given its full text hidden, it shows nothing until
// started, then one more letter (a whole UTF-8 character) every 1 / LettersPerSecond of game time; a
// skip shows the whole text at once. It writes into an engine text on its object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

class TypewriterText : public engine::Component {
public:
    static constexpr float DefaultLettersPerSecond = 40;

    void SetTarget(engine::Text* text) { _text = text; }
    void SetLettersPerSecond(float lettersPerSecond) { _lettersPerSecond = lettersPerSecond; }

    // The text to type; with `hidden` nothing of it shows until the typing starts, otherwise all of it.
    void ShowText(const std::string& text, bool hidden);
    void StartShowingText();
    // Everything at once; typing ends.
    void SkipTypewriter();
    void Clear();

    bool IsTyping() const { return _typing; }
    const std::string& FullText() const { return _full; }
    // The characters shown so far.
    int ShownCharacterCount() const { return _shown; }
    int CharacterCount() const;

protected:
    void Update() override;

private:
    void Write();

    engine::Ref<engine::Text> _text;
    std::string _full;
    float _lettersPerSecond = DefaultLettersPerSecond;
    float _elapsed = 0;
    int _shown = 0;
    bool _typing = false;
};
