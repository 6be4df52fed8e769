/*
 * Keeps the full text and a count of shown characters, and rewrites the target with that prefix
 * whenever the count changes. ShowText resets the state, StartShowingText arms the typing, and
 * Update turns elapsed time into characters until the count reaches the full length.
 */
#include "presentation/common/widgets/TypewriterText.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

// Where the first `count` characters of a UTF-8 text end, in bytes.
std::size_t ByteLengthOf(const std::string& text, int count) {
    std::size_t i = 0;
    for (int n = 0; n < count && i < text.size(); ++n) {
        ++i;
        // Bytes of the form 10xxxxxx continue a character, so the cut never splits one: in "éa" a
        // count of 1 gives 2 bytes.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

}  // namespace

int TypewriterText::CharacterCount() const {
    int count = 0;
    for (const char c : _full)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

void TypewriterText::ShowText(const std::string& text, bool hidden) {
    _full = text;
    _elapsed = 0;
    _typing = false;
    _shown = hidden ? 0 : CharacterCount();
    Write();
}

void TypewriterText::StartShowingText() {
    _elapsed = 0;
    _typing = _shown < CharacterCount();
}

void TypewriterText::SkipTypewriter() {
    _typing = false;
    _shown = CharacterCount();
    Write();
}

void TypewriterText::Clear() {
    ShowText("", false);
}

void TypewriterText::Update() {
    if (!_typing || _lettersPerSecond <= 0)
        return;
    _elapsed += engine::Time::deltaTime();
    const float step = 1.0f / _lettersPerSecond;
    bool changed = false;
    // Leftover time carries over. At 40 letters per second a step is 0.025 s, so a 0.06 s frame
    // shows two letters and keeps 0.01 s.
    while (_elapsed >= step && _shown < CharacterCount()) {
        _elapsed -= step;
        ++_shown;
        changed = true;
    }
    if (_shown >= CharacterCount())
        _typing = false;
    if (changed)
        Write();
}

void TypewriterText::Write() {
    if (engine::Text* text = _text.get())
        text->SetText(_full.substr(0, ByteLengthOf(_full, _shown)));
}
