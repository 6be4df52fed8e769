/*
 * Collects quads into batches that can each be painted with one texture. Clear() merely resets the
 * count in use, so batches and their buffers are reused, and For() empties a batch when it takes
 * it up again.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

UIMesh::Batch& UIMesh::For(Texture* texture) {
    // Just the last batch is compared: quads with textures A, B, A make three batches, which keeps
    // the draw order.
    if (_used > 0 && _batches[_used - 1].texture == texture)
        return _batches[_used - 1];
    if (_used == _batches.size())
        _batches.emplace_back();
    Batch& b = _batches[_used++];
    b.texture = texture;
    b.vertices.clear();
    b.indices.clear();
    return b;
}

void UIMesh::AddQuad(Texture* texture, const Rect& r, const Rect& uv, const Color c[4]) {
    Batch& b = For(texture);
    int base = static_cast<int>(b.vertices.size());
    b.vertices.push_back({{r.xMin(), r.yMin()}, c[0], {uv.xMin(), uv.yMax()}});
    b.vertices.push_back({{r.xMin(), r.yMax()}, c[1], {uv.xMin(), uv.yMin()}});
    b.vertices.push_back({{r.xMax(), r.yMax()}, c[2], {uv.xMax(), uv.yMin()}});
    b.vertices.push_back({{r.xMax(), r.yMin()}, c[3], {uv.xMax(), uv.yMax()}});
    for (int k : {0, 1, 2, 0, 2, 3})
        b.indices.push_back(base + k);
}

void UIMesh::AddQuad(Texture* texture, const Rect& r, const Rect& uv, Color color) {
    const Color c[4] = {color, color, color, color};
    AddQuad(texture, r, uv, c);
}

}  // namespace engine
