/*
 * Keeps its own copy of the string and pushes it to the engine text, so a string set while no text
 * is attached is not lost: RefreshText can push it later. Colour and alpha are not stored.
 */
#include "framework/ui/ScalableTextUIComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/ZExtensions.h"

namespace framework {

void ScalableTextUIComponent::SetText(std::string text) {
    _text = std::move(text);
    RefreshText();
}

void ScalableTextUIComponent::RefreshText() {
    if (engine::Text* text = _textUI.get())
        text->SetText(_text);
}

void ScalableTextUIComponent::SetTextColor(std::string_view hexColor) {
    if (engine::Text* text = _textUI.get())
        ZExtensions::SetColor(*text, hexColor);
}

void ScalableTextUIComponent::SetAlpha(float alpha) {
    if (engine::Text* text = _textUI.get())
        ZExtensions::SetAlpha(*text, alpha);
}

}  // namespace framework
