#pragma once
// The triangles a graphic draws, in its rect transform's space, grouped by texture.
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

struct UIVertex {
    Vec2 position;
    Color color = Color::White();
    Vec2 uv;  // normalised, (0, 0) at the texture's top-left
};

class UIMesh {
public:
    struct Batch {
        Texture* texture = nullptr;  // null: flat colour
        std::vector<UIVertex> vertices;
        std::vector<int> indices;
    };

    void Clear() { _used = 0; }
    // The batch for a texture (consecutive quads of one texture share a batch).
    Batch& For(Texture* texture);
    // A quad over rect with a texture rectangle (uv: x, y at the top-left, in normalised units).
    // Colours are bottom-left, top-left, top-right, bottom-right.
    void AddQuad(Texture* texture, const Rect& rect, const Rect& uv, const Color colors[4]);
    void AddQuad(Texture* texture, const Rect& rect, const Rect& uv, Color color);

    std::size_t batchCount() const { return _used; }
    const Batch& batch(std::size_t i) const { return _batches[i]; }
    Batch& batch(std::size_t i) { return _batches[i]; }

private:
    std::vector<Batch> _batches;
    std::size_t _used = 0;
};

}  // namespace engine
