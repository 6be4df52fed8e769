// ZExtensions for the interface: colour, alpha and layout setters and the display ratios. Kept apart
// so the rest of the helpers do not pull in the widget headers.
#include "engine/render/Color.h"
#include "engine/render/Display.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "framework/core/ZExtensions.h"

namespace framework {
namespace {

// Data and designers write colours as "#RRGGBB[AA]"; anything else is black (and transparent, though
// every caller here replaces or ignores that alpha).
engine::Color ParseOrBlack(std::string_view colorHexString) {
    engine::Color parsed = engine::Color::Clear();
    engine::Color::TryParseHex(colorHexString, parsed);
    return parsed;
}

template <class Target>
void PaintKeepingAlpha(Target& target, std::string_view colorHexString) {
    const engine::Color parsed = ParseOrBlack(colorHexString);
    target.SetColor({parsed.r, parsed.g, parsed.b, target.color().a});
}

template <class Target>
void FadeKeepingColour(Target& target, float alpha) {
    target.SetColor(target.color().WithAlpha(alpha));
}

// The size of the display the player sees. Every screen draws on the fixed 1080x1920 canvas, and
// engine::Screen reports that canvas whatever the window does, so measuring it would always give 1: the
// ratios are about the real display, which on the desktop is the window. Without an open window (tools,
// tests that never open one) there is nothing to measure, and the canvas stands in so the ratios are 1
// rather than a division by zero.
engine::Vec2 DisplaySize() {
    const int w = engine::Display::windowWidth();
    const int h = engine::Display::windowHeight();
    if (w <= 0 || h <= 0)
        return {static_cast<float>(engine::kCanvasWidth), static_cast<float>(engine::kCanvasHeight)};
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

void ZExtensions::SetAlpha(engine::Image& image, float alpha) {
    FadeKeepingColour(image, alpha);
}
void ZExtensions::SetAlpha(engine::Text& text, float alpha) {
    FadeKeepingColour(text, alpha);
}
void ZExtensions::SetAlpha(engine::TextRenderer& text, float alpha) {
    FadeKeepingColour(text, alpha);
}
void ZExtensions::SetAlpha(engine::SpriteRenderer& sprite, float alpha) {
    FadeKeepingColour(sprite, alpha);
}

void ZExtensions::SetColor(engine::Image& image, std::string_view colorHexString) {
    PaintKeepingAlpha(image, colorHexString);
}
void ZExtensions::SetColor(engine::Text& text, std::string_view colorHexString) {
    PaintKeepingAlpha(text, colorHexString);
}
void ZExtensions::SetColor(engine::TextRenderer& text, std::string_view colorHexString) {
    PaintKeepingAlpha(text, colorHexString);
}
void ZExtensions::SetColor(engine::SpriteRenderer& sprite, std::string_view colorHexString) {
    PaintKeepingAlpha(sprite, colorHexString);
}

void ZExtensions::SetFixedGradientColor(engine::LineRenderer& lineRenderer, std::string_view colorHexString) {
    // A fresh gradient, so whatever blend mode or keys the line had go with the old one.
    engine::Gradient gradient;
    gradient.SetKeys({{ParseOrBlack(colorHexString), 0.0f}}, {{1.0f, 0.0f}});
    lineRenderer.colorGradient = std::move(gradient);
}

void ZExtensions::SetFullStretch(engine::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    rect.SetPivot({0.5f, 0.5f});
}

void ZExtensions::SetStretch(engine::RectTransform& rect, engine::RectTransform& parentRect) {
    rect.SetParent(&parentRect, true);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void ZExtensions::SetAnchor(engine::RectTransform& rect, const engine::RectTransform& parentRect) {
    const engine::Rect parent = parentRect.rect();
    engine::Vec2 anchorMin = rect.anchorMin();
    engine::Vec2 anchorMax = rect.anchorMax();
    engine::Vec2 offsetMin = rect.offsetMin();
    engine::Vec2 offsetMax = rect.offsetMax();
    // A parent without width (or height) yet, before its layout ran, would make the anchors infinite or
    // NaN and lose the rect for good; that axis stays in offsets instead.
    if (parent.width != 0) {
        anchorMin.x += offsetMin.x / parent.width;
        anchorMax.x += offsetMax.x / parent.width;
        offsetMin.x = offsetMax.x = 0;
    }
    if (parent.height != 0) {
        anchorMin.y += offsetMin.y / parent.height;
        anchorMax.y += offsetMax.y / parent.height;
        offsetMin.y = offsetMax.y = 0;
    }
    rect.SetAnchors(anchorMin, anchorMax);
    // Pivot before offsets: offsets set after it hold, so a kept axis does not move with the pivot.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}

float ZExtensions::GetUIRatio() {
    const engine::Vec2 size = DisplaySize();
    return 1.7777778f / (size.y / size.x);
}

float ZExtensions::GetVerticalUIRatio() {
    return DisplaySize().y / 1920.0f;
}

float ZExtensions::GetHorizontalUIRatio() {
    return DisplaySize().x / 1080.0f;
}

}  // namespace framework
