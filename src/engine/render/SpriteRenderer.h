#pragma once
// Draws a sprite at its object's transform (any rotation and scale), tinted by a colour.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool flipX = false;
    bool flipY = false;

    Rect bounds() const override;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;

protected:
    void Render(const RenderContext& context) override;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
};

}  // namespace engine
