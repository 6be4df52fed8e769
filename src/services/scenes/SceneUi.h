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
// The kit's title lettering in one text: bold, a dark outline all round and a soft shadow under it,
// shrinking to fit the rectangle down to 28 units; a vertical gradient when bottom differs from face.
engine::Text* Lettering(engine::RectTransform* rt, const std::string& text, float size, engine::Color face,
                        engine::Color bottom, engine::Color outline);
// A nine-sliced kit frame: a stand-in colour until a sprite is put on it.
engine::Image* Sliced(engine::RectTransform* rt, engine::Color standIn);
// A screen-space canvas on the object at the sorting layer and order, with the reference scaler.
engine::Canvas* MakeCanvas(engine::GameObject& root, const std::string& sortingLayer, int order);

}  // namespace app::SceneUi
