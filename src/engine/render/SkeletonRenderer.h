#pragma once
// Draws the skeleton animation on its own object: every slot's attachment, back to front, as a sprite
// centred on its bone at the attachment's offset and turn, stretched to the attachment's size and
// tinted by it and by the renderer's colour. Sprites are found by name through the lookup it is given
// (the game's asset groups, or a test's table), once per name.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SkeletonAnimation;
struct SkeletonAttachment;

class SkeletonRenderer : public Renderer {
public:
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string&)>;

    void SetSpriteLookup(SpriteLookup lookup) {
        _lookup = std::move(lookup);
        _sprites.clear();
    }
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }

    // The four world corners of every drawn attachment, handed to `visit` (bottom-left, top-left,
    // top-right, bottom-right), with the attachment and the sprite it shows (none when the lookup has
    // none).
    using QuadVisitor =
        std::function<void(const Vec3 (&)[4], const SkeletonAttachment&, const std::shared_ptr<Sprite>&)>;
    void ForEachQuad(const QuadVisitor& visit) const;
    Rect bounds() const override;

protected:
    void Render(const RenderContext& context) override;

private:
    SkeletonAnimation* Skeleton() const;
    std::shared_ptr<Sprite> SpriteNamed(const std::string& name) const;

    SpriteLookup _lookup;
    mutable std::map<std::string, std::shared_ptr<Sprite>> _sprites;
    Color _color = Color::White();
};

}  // namespace engine
