/*
 * Edits one line of text, counted in characters and not bytes. Update hands typed text and keys to
 * Insert, Erase and the caret moves; edits and outside changes meet in ChangeText, which stores
 * the text, clamps the caret, refreshes the visuals and then notifies. Focus is tied to the event
 * system's selection: OnSelect activates the field and OnDeselect ends the edit. LateUpdate places
 * the caret image from the text's layout.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
std::vector<char32_t> Chars(const std::string& s) {
    std::vector<char32_t> out;
    DecodeUtf8(s, out);
    return out;
}
std::string Join(const std::vector<char32_t>& cps) {
    std::string s;
    for (char32_t c : cps)
        AppendUtf8(s, c);
    return s;
}
}  // namespace

int InputField::characterCount() const {
    return static_cast<int>(Chars(_text).size());
}

bool InputField::IsValidCharacter(char32_t c) const {
    if (c < 0x20 || c == 0x7F)
        return false;  // control characters, line breaks included
    switch (_contentType) {
        case InputContentType::Standard:
            return true;
        case InputContentType::Alphanumeric:
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        case InputContentType::IntegerNumber:
            // A minus is accepted here wherever it stands; Filter and Insert check its position.
            return (c >= '0' && c <= '9') || c == '-';
    }
    return false;
}

std::string InputField::Filter(const std::string& text) const {
    std::vector<char32_t> in;
    if (!DecodeUtf8(text, in)) {
        // Keep what was readable before the broken part.
    }
    std::vector<char32_t> out;
    for (char32_t c : in) {
        // A limit of 0 means none. Only kept characters count: with limit 3 and integers, "12a3"
        // gives "123".
        if (_characterLimit > 0 && static_cast<int>(out.size()) >= _characterLimit)
            break;
        if (!IsValidCharacter(c))
            continue;
        // A minus survives only as the first kept character: "-5" stays, "1-2" becomes "12".
        if (_contentType == InputContentType::IntegerNumber && c == '-' && !out.empty())
            continue;
        out.push_back(c);
    }
    return Join(out);
}

void InputField::ChangeText(std::string text, bool notify) {
    // Setting the same text does not notify, but the visuals are still brought up to date.
    if (text == _text) {
        RefreshVisuals();
        return;
    }
    // The text is stored before the clamp, because characterCount reads _text. Listeners are
    // called last, so they see the finished state and may change the text again.
    _text = std::move(text);
    _caret = std::clamp(_caret, 0, characterCount());
    RefreshVisuals();
    if (notify)
        onValueChanged.Invoke(_text);
}

void InputField::SetText(const std::string& text) {
    ChangeText(Filter(text), true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    ChangeText(Filter(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Text already in the field is filtered again, so a lower limit cuts it and notifies.
    ChangeText(Filter(_text), true);
}

void InputField::SetContentType(InputContentType type) {
    _contentType = type;
    ChangeText(Filter(_text), true);
}

void InputField::SetCaretPosition(int position) {
    _caret = std::clamp(position, 0, characterCount());
}

void InputField::Insert(const std::string& utf8) {
    std::vector<char32_t> cur = Chars(_text);
    std::vector<char32_t> add;
    DecodeUtf8(utf8, add);
    int caret = std::clamp(_caret, 0, static_cast<int>(cur.size()));
    bool changed = false;
    for (char32_t c : add) {
        if (_characterLimit > 0 && static_cast<int>(cur.size()) >= _characterLimit)
            break;
        if (!IsValidCharacter(c))
            continue;
        // A minus goes in only at the very front and only once: at caret 0, "5" becomes "-5", and
        // a second one is refused.
        if (_contentType == InputContentType::IntegerNumber && c == '-' &&
            (caret != 0 || (!cur.empty() && cur[0] == '-')))
            continue;
        cur.insert(cur.begin() + caret, c);
        ++caret;
        changed = true;
    }
    if (!changed)
        return;
    // Set before ChangeText, which clamps it against the new text. Going through SetCaretPosition
    // here would clamp it to the old, shorter one.
    _caret = caret;
    ChangeText(Join(cur), true);
}

void InputField::Erase(int from, int count) {
    std::vector<char32_t> cur = Chars(_text);
    int n = static_cast<int>(cur.size());
    from = std::clamp(from, 0, n);
    // Cuts the count to what is there: from 1, count 5 in "abc" removes two characters. At the end
    // of the text it becomes 0 and nothing is notified.
    count = std::clamp(count, 0, n - from);
    if (count == 0)
        return;
    cur.erase(cur.begin() + from, cur.begin() + from + count);
    _caret = from;
    ChangeText(Join(cur), true);
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled())
        return;
    // Selecting may lead back here through OnSelect; the _focused test below then keeps the
    // activation from running twice.
    if (EventSystem::current().currentSelectedGameObject() != &gameObject())
        EventSystem::current().SetSelectedGameObject(&gameObject());
    if (_focused)
        return;
    _focused = true;
    _focusTime = Time::unscaledTime();
    MoveTextEnd();
    // Text input is started only if it was off, and _startedTextInput remembers that, so
    // DeactivateInputField does not stop input that something else turned on.
    if (Display::window() && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
        _startedTextInput = true;
    }
    RefreshVisuals();
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Cleared before onEndEdit runs, so a listener that deactivates the field again returns at
    // once and the event fires once per edit.
    _focused = false;
    if (_startedTextInput && Display::window())
        SDL_StopTextInput();
    _startedTextInput = false;
    RefreshVisuals();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable())
        return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    onSelect.Invoke(_text);
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // Ends the edit first, so onEndEdit comes before onDeselect.
    DeactivateInputField();
    onDeselect.Invoke(_text);
}

void InputField::Submit() {
    // A copy, so a listener that clears or changes the field does not alter the string still being
    // passed around.
    std::string submitted = _text;
    onSubmit.Invoke(submitted);
    // Leaving the field after a submit ends the edit and the selection.
    if (EventSystem::current().currentSelectedGameObject() == &gameObject())
        EventSystem::current().SetSelectedGameObject(nullptr);
    else
        DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    if (textComponent)
        textComponent->richText = richText;
    RefreshVisuals();
}

void InputField::OnDisable() {
    // Disabling a focused field ends its edit too, with onEndEdit, before the base class runs.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!_focused || !IsInteractable())
        return;
    for (const TextEvent& e : Input::textEvents()) {
        // An earlier event, such as Return, may have ended the focus; the rest of this frame's
        // events are then ignored.
        if (!_focused)
            break;
        if (e.kind == TextEvent::Kind::Text) {
            if (!readOnly)
                Insert(e.text);
            continue;
        }
        switch (e.key) {
            case KeyCode::Backspace:
                // The caret test matters: at 0, Erase would clamp -1 to 0 and remove the first
                // character.
                if (!readOnly && _caret > 0)
                    Erase(_caret - 1, 1);
                break;
            case KeyCode::Delete:
                if (!readOnly)
                    Erase(_caret, 1);
                break;
            case KeyCode::LeftArrow:
                SetCaretPosition(_caret - 1);
                break;
            case KeyCode::RightArrow:
                SetCaretPosition(_caret + 1);
                break;
            case KeyCode::Home:
                MoveTextStart();
                break;
            case KeyCode::End:
                MoveTextEnd();
                break;
            case KeyCode::Return:
            case KeyCode::KeypadEnter:
                Submit();
                break;
            case KeyCode::Escape:
                if (EventSystem::current().currentSelectedGameObject() == &gameObject())
                    EventSystem::current().SetSelectedGameObject(nullptr);
                else
                    DeactivateInputField();
                break;
            default:
                break;
        }
    }
}

bool InputField::caretVisible() const {
    if (!_focused || readOnly)
        return false;
    if (caretBlinkRate <= 0)
        return true;
    double t = Time::unscaledTime() - _focusTime;
    double period = 1.0 / caretBlinkRate;
    // Visible for the first half of each period, counted from the moment of focus: at a rate of
    // 0.5 the caret shows for one second and hides for one.
    return std::fmod(t, period) < period * 0.5;
}

void InputField::RefreshVisuals() {
    if (textComponent) {
        textComponent->richText = richText;
        textComponent->SetText(_text);
    }
    if (placeholder)
        placeholder->gameObject().SetActive(_text.empty());
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (!textComponent)
        return;
    // Drops the plain pointer once _caretRef no longer yields the image, so a caret that is gone
    // is made again and not used.
    if (!_caretRef.get())
        _caretImage = nullptr;
    bool show = caretVisible();
    // The caret object is made the first time it has to show, as a child of the text so that it
    // moves along with it.
    if (!_caretImage && show) {
        RectTransform* rt = RectTransform::Create("Caret", &textComponent->transform());
        _caretImage = rt->gameObject().AddComponent<Image>();
        // Keeps the caret from catching clicks meant for the field.
        _caretImage->raycastTarget = false;
        _caretRef = _caretImage;
    }
    if (!_caretImage)
        return;
    _caretImage->SetColor(caretColor);
    _caretImage->gameObject().SetActive(show);
    if (!show)
        return;
    auto* rt = _caretImage->rectTransform();
    auto* textRt = textComponent->rectTransform();
    if (!rt || !textRt)
        return;
    const TextLayoutResult& lay = textComponent->layout();
    Vec2 at = lay.CaretPosition(_caret);
    float h = lay.ascent + lay.descent;
    // A layout without height would hide the caret, so the font size stands in.
    if (h <= 0)
        h = textComponent->fontSize();
    // Anchored at the text's pivot, so the anchored position is the point in the text's own space.
    Vec2 pivot = textRt->pivot();
    rt->SetAnchors(pivot, pivot);
    // The pivot is the bottom centre, so the y set below is the caret's lower end: with ascent 20,
    // descent 5 and at.y 0, it runs from -5 to 20.
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({caretWidth, h});
    rt->SetAnchoredPosition({at.x, at.y - lay.descent});
}

}  // namespace engine
