/*
 * Small builders for user interface made in code: rectangles, images, texts and a canvas. Node and
 * Stretch make the rectangle, and the others add a component to one they are given and return it
 * for further changes. Picture and Sliced build on Fill, and Lettering builds on Label, so a
 * change to either base reaches them too.
 */
#include "services/scenes/SceneUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app::SceneUi {

// Both anchors sit at the parent's centre, so pos is an offset from that centre and size is the
// real size, whatever the parent measures.
engine::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                            engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    // Anchors at opposite corners with zero offsets make the rectangle follow its parent's size.
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    return rt;
}

engine::Image* Fill(engine::RectTransform* rt, engine::Color color) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    // Decoration must not catch pointer input, or it would block the controls beneath it.
    image->raycastTarget = false;
    return image;
}

engine::Image* Picture(engine::RectTransform* rt, const engine::SpritePtr& sprite, engine::Color fallback) {
    engine::Image* image = Fill(rt, fallback);
    // Without a sprite the image stays a flat rectangle in the fallback colour; with one, the tint
    // turns white so the picture keeps its own colours.
    if (auto s = engine::AssetSprites::Get(sprite)) {
        image->SetSprite(std::move(s));
        image->SetColor(engine::Color::FromBytes(255, 255, 255));
        image->preserveAspect = true;
    }
    return image;
}

engine::Text* Label(engine::RectTransform* rt, const std::string& text, float size, engine::Color color,
                    bool bold) {
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    if (bold)
        t->SetFont(engine::Font::DefaultBold());
    return t;
}

engine::Text* Lettering(engine::RectTransform* rt, const std::string& text, float size, engine::Color face,
                        engine::Color bottom, engine::Color outline) {
    constexpr float kMinSize = 28;
    // The outline grows in steps: size 120 gives 7, size 56 gives 5 and size 40 gives 4.
    const float outlineWidth = size >= 100 ? 7.0f : size >= 56 ? 5.0f : 4.0f;
    // Inside the rectangle by the outline and the shadow, so neither is cut off.
    engine::RectTransform* inner = engine::RectTransform::Create("Lettering", rt);
    inner->SetAnchors({0, 0}, {1, 1});
    // At size 60 the outline is 5, so the text is inset by 5 at the left, right and top, and by 11
    // at the bottom, where the shadow drops another 6.
    inner->SetOffsetMin({outlineWidth, outlineWidth + 6});
    inner->SetOffsetMax({-outlineWidth, -outlineWidth});
    engine::Text* t = Label(inner, text, size, face, true);
    t->enableWordWrapping = false;
    t->enableAutoSizing = true;
    // A size below the minimum, such as 20, is raised to 28 so that the largest size is never
    // under the smallest.
    t->fontSizeMax = std::max(size, kMinSize);
    t->fontSizeMin = kMinSize;
    t->outlineWidth = outlineWidth;
    t->outlineColor = outline;
    t->shadowOffset = {0, -6};
    t->shadowColor = engine::Color::FromBytes(10, 6, 30, 110);
    // The gradient is multiplied by the text colour, so that becomes white to show both colours
    // unchanged. When face and bottom are equal, the plain colour set by Label is enough.
    if (!(face == bottom)) {
        t->SetColor(engine::Color::White());
        t->enableVertexGradient = true;
        t->colorGradientPreset = std::make_shared<engine::TextColorGradient>(
            engine::TextColorGradient{face, face, bottom, bottom});
    }
    return t;
}

// No sprite is set here; the caller supplies one, and standIn remains the tint until the caller
// changes it.
engine::Image* Sliced(engine::RectTransform* rt, engine::Color standIn) {
    engine::Image* image = Fill(rt, standIn);
    image->type = engine::ImageType::Sliced;
    return image;
}

engine::Canvas* MakeCanvas(engine::GameObject& root, const std::string& sortingLayer, int order) {
    root.UseTransform<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->SetSortingLayerName(sortingLayer);
    canvas->SetSortingOrder(order);
    root.AddComponent<engine::CanvasScaler>();
    return canvas;
}

}  // namespace app::SceneUi
