#include "services/scenes/SceneUi.h"

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app::SceneUi {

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
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    return rt;
}

engine::Image* Fill(engine::RectTransform* rt, engine::Color color) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

engine::Image* Picture(engine::RectTransform* rt, const engine::SpritePtr& sprite, engine::Color fallback) {
    engine::Image* image = Fill(rt, fallback);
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
