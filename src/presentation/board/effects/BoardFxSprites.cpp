/*
 * Builds the additive sprite renderers that board effects are made of, and supplies their tints
 * and random numbers. The effects call Add while building their templates, then take colours from
 * Tint or White at show time. The random source is one shared object, so each draw moves it on for
 * the next caller.
 */
#include "presentation/board/effects/BoardFxSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/MainKey.h"

engine::SpriteRenderer* BoardFxSprites::Add(engine::Transform* parent, const std::string& name,
                                            const std::string& sprite, const std::string& sortingLayer,
                                            int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // A failed lookup only leaves the renderer without a picture; it still gets its layer and
    // order and is returned, so callers can store and colour it as usual.
    if (engine::SpritePtr found = app::GroupAssetSource::GetSprite(sprite, app::MainKey::Game))
        renderer->SetSprite(engine::AssetSprites::Get(found));
    renderer->SetSortingLayerName(sortingLayer);
    renderer->SetSortingOrder(sortingOrder);
    renderer->SetAdditive(true);
    return renderer;
}

engine::Color BoardFxSprites::Tint(BoardTileColorType color, float alpha) {
    // Lighter than the tiles themselves: a glow reads as light of the tile's colour.
    switch (color) {
        case BoardTileColorType::Red:
            return {1.0f, 0.42f, 0.5f, alpha};
        case BoardTileColorType::Green:
            return {0.45f, 1.0f, 0.45f, alpha};
        case BoardTileColorType::Blue:
            return {0.4f, 0.75f, 1.0f, alpha};
        case BoardTileColorType::Yellow:
            return {1.0f, 0.9f, 0.35f, alpha};
        case BoardTileColorType::Purple:
            return {0.82f, 0.5f, 1.0f, alpha};
        case BoardTileColorType::Orange:
            return {1.0f, 0.65f, 0.3f, alpha};
    }
    // Reached for a value that matches no case above, which then glows white.
    return White(alpha);
}

engine::RandomSource& BoardFxSprites::Random() {
    // Built on the first call from a fixed seed, so the same order of draws gives the same numbers
    // in every run.
    static engine::RandomSource random(0xB0A4DF00ull);
    return random;
}
