#pragma once
// A sprite is a rectangle of a texture with a pivot; 100 texture pixels make one world unit unless the
// sprite says otherwise.
#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/Vec4.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100.0f;

class Sprite {
public:
    // rect is in texture pixels from the texture's top-left corner; pivot is normalised over the
    // rect from its bottom-left corner (0.5, 0.5 is the centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kPixelsPerUnit,
                                          std::string name = {});
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});

    const std::string& name() const { return _name; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    Vec2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _ppu; }
    // Size in world units.
    Vec2 size() const { return {_rect.width / _ppu, _rect.height / _ppu}; }
    // Pixels at the left, bottom, right and top edges that sliced images keep unstretched.
    Vec4 border() const { return _border; }
    void SetBorder(Vec4 border) { _border = border; }

private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vec2 _pivot{0.5f, 0.5f};
    float _ppu = kPixelsPerUnit;
    Vec4 _border;
};

}  // namespace engine
