/*
 * Drives a pair of world texts, border and face, as one label. Each setter fetches its text
 * through a Ref and skips it when there is none, so a label with only one of the two still works.
 * Colours are set per text, while string, alpha and sorting go to both.
 */
#include "framework/ui/BorderedTextMeshComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextRenderer.h"
#include "framework/core/ZExtensions.h"

namespace framework {

void BorderedTextMeshComponent::SetText(std::string text) {
    _text = std::move(text);
    RefreshText();
}

// Writes the stored string to both texts again. The string is kept even when no text is set, so
// calling this after SetTexts brings newly assigned texts up to date.
void BorderedTextMeshComponent::RefreshText() {
    if (engine::TextRenderer* border = _textBorder.get())
        border->SetText(_text);
    if (engine::TextRenderer* face = _textFace.get())
        face->SetText(_text);
}

void BorderedTextMeshComponent::SetTextColor(std::string_view hexColor) {
    if (engine::TextRenderer* face = _textFace.get())
        ZExtensions::SetColor(*face, hexColor);
}

void BorderedTextMeshComponent::SetBorderColor(std::string_view hexColor) {
    if (engine::TextRenderer* border = _textBorder.get())
        ZExtensions::SetColor(*border, hexColor);
}

void BorderedTextMeshComponent::SetAlpha(float alpha) {
    if (engine::TextRenderer* face = _textFace.get())
        ZExtensions::SetAlpha(*face, alpha);
    if (engine::TextRenderer* border = _textBorder.get())
        ZExtensions::SetAlpha(*border, alpha);
}

void BorderedTextMeshComponent::SetBorderVisibility(bool activate) {
    if (engine::TextRenderer* border = _textBorder.get())
        border->gameObject().SetActive(activate);
}

void BorderedTextMeshComponent::SetSorting(const std::string& layerName, int sortingOrder) {
    if (engine::TextRenderer* border = _textBorder.get())
        border->SetSortingLayerName(layerName);
    if (engine::TextRenderer* face = _textFace.get())
        face->SetSortingLayerName(layerName);
    SetSortingOrder(sortingOrder);
}

// Leaves the layer alone. An order of 10 puts the border at 10 and the face at 11, so a label
// takes up two consecutive orders.
void BorderedTextMeshComponent::SetSortingOrder(int sortingOrder) {
    if (engine::TextRenderer* border = _textBorder.get())
        border->SetSortingOrder(sortingOrder);
    if (engine::TextRenderer* face = _textFace.get())
        face->SetSortingOrder(sortingOrder + 1);
}

std::string BorderedTextMeshComponent::SortingLayerName() const {
    engine::TextRenderer* border = _textBorder.get();
    return border ? border->sortingLayerName() : std::string{};
}

// Gives the base order, the same value SetSortingOrder takes, so it can be passed back unchanged;
// 0 without a border.
int BorderedTextMeshComponent::GetSortingOrder() const {
    engine::TextRenderer* border = _textBorder.get();
    return border ? border->sortingOrder() : 0;
}

}  // namespace framework
