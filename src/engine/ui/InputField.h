#pragma once
// A one-line text field. While focused it takes typed text (SDL text input, pasted text and input
// methods included) and the editing keys: Backspace, Delete, Left, Right, Home, End; Enter submits,
// Escape leaves the field. Typed characters are checked against the content type and the character
// limit one by one; text set from code is filtered the same way.
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;
class Graphic;
class Image;

enum class InputContentType {
    Standard,      // any printable character
    Alphanumeric,  // ASCII letters and digits only
    IntegerNumber  // digits, with a minus sign first
};

class InputField : public Selectable, public IPointerClickHandler {
public:
    // Shows the text (rich text is turned off on it); the placeholder shows while the text is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return _text; }
    // Filtered and cut to the limit; raises onValueChanged when the text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    // Characters (not bytes); 0 for no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    InputContentType contentType() const { return _contentType; }
    void SetContentType(InputContentType type);
    bool readOnly = false;
    bool richText = false;

    bool isFocused() const { return _focused; }
    // Takes the focus (and the selection); typing goes here from the next frame's input on.
    void ActivateInputField();
    void DeactivateInputField();

    // Caret before character n (0 is the start); clamped to the text.
    int caretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    // The same place as an index into the text's characters (the field edits plain text).
    int stringPosition() const { return _caret; }
    void SetStringPosition(int position) { SetCaretPosition(position); }
    void MoveTextEnd() { SetCaretPosition(characterCount()); }
    void MoveTextStart() { SetCaretPosition(0); }
    int characterCount() const;

    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 3;
    Color caretColor = Color::FromBytes(50, 50, 50);
    // Whether the caret is drawn this frame (focused, editable, in the visible half of a blink).
    bool caretVisible() const;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onSubmit;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSelect;
    UIEvent<const std::string&> onDeselect;

    // Whether one character may be added by typing now.
    bool IsValidCharacter(char32_t c) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::string Filter(const std::string& text) const;
    void Insert(const std::string& utf8);
    void Erase(int from, int count);
    void ChangeText(std::string text, bool notify);
    void Submit();
    void RefreshVisuals();

    std::string _text;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    int _caret = 0;
    bool _focused = false;
    bool _startedTextInput = false;
    double _focusTime = 0;
    Image* _caretImage = nullptr;
    Ref<Component> _caretRef;
};

}  // namespace engine
