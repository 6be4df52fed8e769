#pragma once
// The object both bundle carousel pages are made of: a rectangle of the page's size that a row layout
// gives its width, and in its middle the container the bundle card fills.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

struct StoreMenuBundlePage {
    // Returns the page; container is set to the card's node.
    static engine::RectTransform* Build(const char* name, engine::Transform* parent, engine::Vec2 pageSize,
                                        engine::Vec2 cardSize, engine::RectTransform*& container);
};
