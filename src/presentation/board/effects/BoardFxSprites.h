#pragma once
// The baked pictures the board's effects are drawn with: white glows, sparkles and a trail head that each
// effect tints with the colour of its tile, drawn additively so that overlapping glows brighten.
#include <string>

#include "data/config/board/BoardTileEnums.h"
#include "engine/core/Random.h"
#include "engine/render/Color.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

struct BoardFxSprites {
    static constexpr const char* SoftGlow = "Image_BoardFx_SoftGlow";
    static constexpr const char* HardGlow = "Image_BoardFx_HardGlow";
    static constexpr const char* Sparkle = "Image_BoardFx_Sparkle";
    static constexpr const char* Ring = "Image_BoardFx_Ring";
    static constexpr const char* SquareGlow = "Image_BoardFx_SquareGlow";
    static constexpr const char* TrailHead = "Image_BoardFx_TrailHead";

    // A child of `parent` named `name` showing the baked sprite on the sorting layer; none is drawn when
    // the sprite is missing (logged once by the asset lookup).
    static engine::SpriteRenderer* Add(engine::Transform* parent, const std::string& name,
                                       const std::string& sprite, const std::string& sortingLayer,
                                       int sortingOrder);
    // The glow of a tile's colour.
    static engine::Color Tint(BoardTileColorType color, float alpha = 1);
    // A light, slightly warm white (the swipe glow, the match flash).
    static engine::Color White(float alpha = 1) { return {1.0f, 0.97f, 0.88f, alpha}; }
    // The effects' own random numbers (drift points, dust directions), so effects never shift the game's.
    static engine::RandomSource& Random();
};
