#pragma once
// Draws the particles of the particle system on its own object: each one a sprite of its current size
// (world units, square) and colour, at its position in the object's space, tinted by the renderer's
// colour.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem;

class ParticleRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }

    Rect bounds() const override;

protected:
    void Render(const RenderContext& context) override;

private:
    ParticleSystem* System() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
};

}  // namespace engine
