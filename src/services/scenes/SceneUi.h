#pragma once
// Small builders for the screens the shell draws in code: the loading screen, the curtain and the
// minimal lobby and game screens.
#include <memory>
#include <string>

#include "engine/assets/AssetRecords.h"
#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Image;
class Text;
class Canvas;
}  // namespace engine

namespace app::SceneUi {

// A centred rectangle of that size at pos (from the parent's centre).
engine::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                            engine::Vec2 size);
// Covers the parent.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
engine::Image* Fill(engine::RectTransform* rt, engine::Color color);
// The sprite with its proportions kept; a flat fallback colour when it is missing.
engine::Image* Picture(engine::RectTransform* rt, const engine::SpritePtr& sprite, engine::Color fallback);
engine::Text* Label(engine::RectTransform* rt, const std::string& text, float size, engine::Color color,
                    bool bold);
// A screen-space canvas on the object at the sorting layer and order, with the reference scaler.
engine::Canvas* MakeCanvas(engine::GameObject& root, const std::string& sortingLayer, int order);

}  // namespace app::SceneUi
