/*
 * Assembles the arrow, bomb, thunder and bolt effects in code and registers a builder for each
 * with the game scene's group. Every builder makes a root, hangs the drawn pieces below it and
 * passes their renderers to the effect's component through SetParts, so the effects need not
 * search for their parts by name. Arrow, bomb and bolt exist once per colour, the thunder once for
 * all. Pictures come through one replaceable lookup, which has to be set before a builder runs to
 * affect what it makes, and bolts of one colour share a registered material.
 */
#include "presentation/board/effects/special/BoardSpecialTileBlastTemplates.h"

#include <fmt/format.h>

#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/effects/special/BoardSpecialTileArrowBlastVFXUI.h"
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastScrewVFXUI.h"
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastVFXUI.h"
#include "presentation/board/effects/special/BoardTileBombBlastVFXUI.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/MainKey.h"

namespace presentation {

namespace {

// Register walks this list, so a colour left out of it gets no arrow, bomb or bolt template. Six
// colours with three templates each, plus the thunder, make 19.
constexpr BoardTileColorType kColors[] = {BoardTileColorType::Red,    BoardTileColorType::Green,
                                          BoardTileColorType::Blue,   BoardTileColorType::Yellow,
                                          BoardTileColorType::Purple, BoardTileColorType::Orange};

// Effects draw over the tiles (order 50), the glows behind them on the back layer.
constexpr int kBackOrder = 60;
// The same number as the back order, as the two are used on different layers. The pieces of one
// effect add 0 to 4 to it to stack among themselves.
constexpr int kFrontOrder = 60;
// The bolt's band, in world units across.
constexpr float kBoltWidth = 0.65f;

// A static inside a function, so it exists from the first use on whichever code asks first. It is
// returned by reference because SetSpriteLookup assigns through it.
BoardSpecialTileBlastTemplates::SpriteLookup& Lookup() {
    static BoardSpecialTileBlastTemplates::SpriteLookup lookup;
    return lookup;
}

// The lookup is consulted on each call; an empty one means the game group's own sprites.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    engine::SpritePtr asset =
        Lookup() ? Lookup()(name) : app::GroupAssetSource::GetSprite(name, app::MainKey::Game);
    return engine::AssetSprites::Get(asset);
}

// Both the registered names and the colour's picture names are formed here, so a change of the
// pattern changes what is registered and what is loaded alike.
std::string Colored(const char* stem, BoardTileColorType color) {
    return fmt::format("{0}_{1}", stem, ToString(color));
}

// A piece of an effect: a holder at its place and base size, and the drawn sprite on a child of it, which
// the effect scales, turns and fades on its own.
engine::SpriteRenderer* Piece(engine::Transform* parent, const std::string& name, const std::string& sprite,
                              float baseScale, const char* layer, int order) {
    engine::GameObject* holder = engine::GameObject::Create(name, parent);
    // The base size stays on the holder, so the effect can set the child's scale without knowing
    // it: a star with base 1.6, scaled to 0.5 by its effect, is drawn at 0.8.
    holder->transform().SetLocalScale({baseScale, baseScale, 1});
    engine::GameObject* drawn = engine::GameObject::Create(name + "Renderer", &holder->transform());
    auto* renderer = drawn->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(Sprite(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    // The renderer belongs to the child, so its transform is the child's and not the holder's.
    return renderer;
}

BoardSpecialTileArrowBlastVFXUI::Side ArrowSide(engine::Transform* parent, const std::string& name,
                                                BoardTileColorType color, float turn) {
    const char* front = PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME;
    BoardSpecialTileArrowBlastVFXUI::Side side;
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    // The side is turned as a whole, so everything in it can be laid out towards +x whichever way
    // it points.
    root->transform().SetLocalEulerAngles({0, 0, turn});
    side.root = &root->transform();
    // The beam and its glow are laid out along the side by the effect, so they sit straight on the side.
    auto plain = [&](const std::string& piece, const std::string& sprite, int order) {
        // No holder with a base size here. The effect computes the scale from the wanted length,
        // and a base of 2 would draw a beam of reach 3 as 6 long.
        engine::GameObject* go = engine::GameObject::Create(name + piece, side.root);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(Sprite(sprite));
        r->SetSortingLayerName(front);
        r->SetSortingOrder(order);
        return r;
    };
    // From the bottom up: glow, beam, short spark, long spark.
    side.middleGlow = plain("MiddleGlow", Colored("Image_VFX_SpecialTile_BeamGlow", color), kFrontOrder);
    side.stretch = plain("Stretch", Colored("Image_VFX_SpecialTile_Beam", color), kFrontOrder + 1);
    side.shortSpark = plain("ShortSpark", Colored("Image_VFX_SpecialTile_Spark", color), kFrontOrder + 2);
    side.longSpark = plain("LongSpark", Colored("Image_VFX_SpecialTile_Spark", color), kFrontOrder + 3);
    // Set once here; laying out the side moves the sparks but never scales them.
    side.shortSpark->transform().SetLocalScale({0.7f, 0.7f, 1});
    return side;
}

// The bolt's texture repeats along its line: its own picture, not a piece of an atlas.
std::shared_ptr<engine::Material> BoltMaterial(BoardTileColorType color) {
    const std::string name = Colored("Material_VFX_SpecialTile_Bolt", color);
    // Found by name, so every template and every copy of one colour uses the same material.
    std::shared_ptr<engine::Material> material = engine::Material::Find(name);
    if (!material) {
        material = std::make_shared<engine::Material>(name);
        material->SetInt(BoardSpecialTileThunderBlastScrewVFXUI::ScrollSpeedProperty, 0);
        // Registered even while it has no texture, so that later calls find this one and can
        // complete it.
        engine::Material::Register(material);
    }
    // Shared by every bolt of the colour; given its texture by the first template built once the picture
    // is there.
    if (!material->mainTexture)
        if (auto sprite = Sprite(Colored("Image_VFX_SpecialTile_BoltLine", color));
            sprite && sprite->texture()) {
            // Only a sprite that fills its whole texture is accepted. A 128 by 32 sprite in a 1024
            // by 1024 atlas is refused, since repeating that texture would draw the neighbouring
            // pictures too. The material then stays without a texture and the next build tries
            // again.
            const engine::Rect& rect = sprite->rect();
            if (static_cast<int>(rect.width) == sprite->texture()->width() &&
                static_cast<int>(rect.height) == sprite->texture()->height())
                material->mainTexture = sprite->texture();
        }
    return material;
}

}  // namespace

std::string BoardSpecialTileBlastTemplates::ArrowTemplateName(BoardTileColorType color) {
    return Colored("BoardSpecialTileArrowBlastVFXUI", color);
}

std::string BoardSpecialTileBlastTemplates::BombTemplateName(BoardTileColorType color) {
    return Colored("BoardTileBombBlastVFXUI", color);
}

// Takes no colour: the thunder's pieces use pictures common to all colours.
std::string BoardSpecialTileBlastTemplates::ThunderTemplateName() {
    return "BoardSpecialTileThunderBlastVFXUI";
}

std::string BoardSpecialTileBlastTemplates::BoltTemplateName(BoardTileColorType color) {
    return Colored("BoardSpecialTileThunderBlastScrewVFXUI", color);
}

// The glow's base size is 1, so the scales the arrow effect animates are its real scales.
engine::GameObject* BoardSpecialTileBlastTemplates::BuildArrow(BoardTileColorType color) {
    engine::GameObject* root = engine::GameObject::Create(ArrowTemplateName(color));
    engine::SpriteRenderer* glow =
        Piece(&root->transform(), "SoftGlow", Colored("Image_VFX_SpecialTile_Glow", color), 1.0f,
              PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME, kBackOrder);
    auto right = ArrowSide(&root->transform(), "Right", color, 0);
    // The left side is built exactly like the right one and turned by half a turn.
    auto left = ArrowSide(&root->transform(), "Left", color, 180);
    root->AddComponent<BoardSpecialTileArrowBlastVFXUI>()->SetParts(glow, right, left);
    return root;
}

// Only the square glow lies on the back layer, behind the tiles; the other pieces stack above them
// in the order they are made.
engine::GameObject* BoardSpecialTileBlastTemplates::BuildBomb(BoardTileColorType color) {
    const char* back = PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME;
    const char* front = PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME;
    engine::GameObject* root = engine::GameObject::Create(BombTemplateName(color));
    engine::Transform* t = &root->transform();
    BoardTileBombBlastVFXUI::Parts parts;
    // The square covers the bomb's three by three cells at its full size.
    parts.backSquareGlow = Piece(t, "BackSquareGlow", Colored("Image_VFX_SpecialTile_SquareGlow", color),
                                 2.0f, back, kBackOrder);
    parts.frontDustGlow =
        Piece(t, "FrontDustGlow", Colored("Image_VFX_SpecialTile_Dust", color), 2.0f, front, kFrontOrder);
    // The same dust picture as the piece before, smaller and one order higher, as a separate
    // renderer that can be animated apart from it.
    parts.frontDustGlowWithGravity =
        Piece(t, "FrontDustGlowWithGravity", Colored("Image_VFX_SpecialTile_Dust", color), 1.4f, front,
              kFrontOrder + 1);
    parts.frontCircleGlow = Piece(t, "FrontCircleGlow", Colored("Image_VFX_SpecialTile_Ring", color), 2.0f,
                                  front, kFrontOrder + 2);
    parts.frontHardGlow = Piece(t, "FrontHardGlow", Colored("Image_VFX_SpecialTile_Burst", color), 1.5f,
                                front, kFrontOrder + 3);
    // The star has one picture for all colours, hence no colour in its name.
    parts.star = Piece(t, "Star", "Image_VFX_SpecialTile_Star", 1.6f, front, kFrontOrder + 4);
    root->AddComponent<BoardTileBombBlastVFXUI>()->SetParts(parts);
    return root;
}

// All four pieces are on the front layer, the glows included, so the thunder covers the tile it
// stands on.
engine::GameObject* BoardSpecialTileBlastTemplates::BuildThunder() {
    const char* front = PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME;
    engine::GameObject* root = engine::GameObject::Create(ThunderTemplateName());
    engine::Transform* t = &root->transform();
    BoardSpecialTileThunderBlastVFXUI::Parts parts;
    parts.softGlow = Piece(t, "SoftGlow", "Image_VFX_SpecialTile_ThunderGlow", 1.6f, front, kFrontOrder);
    // Reuses the soft glow's picture at a base size of 0.9 instead of 1.6.
    parts.circleSoftGlow =
        Piece(t, "CircleSoftGlow", "Image_VFX_SpecialTile_ThunderGlow", 0.9f, front, kFrontOrder + 1);
    parts.circleGlow =
        Piece(t, "CircleGlow", "Image_VFX_SpecialTile_ThunderCircle", 1.0f, front, kFrontOrder + 2);
    parts.shakeThunderParticles =
        Piece(t, "ShakeThunderParticles", "Image_VFX_SpecialTile_Electric", 1.3f, front, kFrontOrder + 3);
    root->AddComponent<BoardSpecialTileThunderBlastVFXUI>()->SetParts(parts);
    return root;
}

engine::GameObject* BoardSpecialTileBlastTemplates::BuildBolt(BoardTileColorType color) {
    const char* front = PresentationConfig::BOARD_TILE_SORTING_LAYER_NAME;
    engine::GameObject* root = engine::GameObject::Create(BoltTemplateName(color));
    BoardSpecialTileThunderBlastScrewVFXUI::Parts parts;
    engine::GameObject* lineObject = engine::GameObject::Create("Line", &root->transform());
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    // The line's points are world positions, so moving or scaling the root does not carry the line
    // along.
    line->useWorldSpace = true;
    // Repeats the picture along the line instead of stretching it, which is why BoltMaterial
    // insists on a texture of its own.
    line->textureMode = engine::LineTextureMode::Tile;
    // The band is 0.39 wide at its start, 0.65 in the middle and 0.52 at its end.
    line->widthCurve =
        engine::WidthCurve({{0, kBoltWidth * 0.6f}, {0.5f, kBoltWidth}, {1, kBoltWidth * 0.8f}});
    // Set as the shared material, so a property changed on it shows on every bolt of the colour.
    line->SetSharedMaterial(BoltMaterial(color));
    line->SetSortingLayerName(front);
    line->SetSortingOrder(kFrontOrder);
    parts.line = line;

    // The pieces of the trail and those of the hit each get a parent object, and both parents are
    // handed over too, so each group can be moved or switched as one.
    engine::GameObject* trail = engine::GameObject::Create("TrailVFX", &root->transform());
    parts.trail = trail;
    parts.softTrail = Piece(&trail->transform(), "SoftTrail", Colored("Image_VFX_SpecialTile_Glow", color),
                            0.7f, front, kFrontOrder + 1);
    parts.thunderParticles = Piece(&trail->transform(), "ThunderParticles", "Image_VFX_SpecialTile_Electric",
                                   0.5f, front, kFrontOrder + 2);
    engine::GameObject* hit = engine::GameObject::Create("HitVFX", &root->transform());
    parts.hit = hit;
    parts.star = Piece(&hit->transform(), "Star", "Image_VFX_SpecialTile_Star", 1.3f, front, kFrontOrder + 3);
    parts.electric =
        Piece(&hit->transform(), "Electric", "Image_VFX_SpecialTile_Electric", 0.9f, front, kFrontOrder + 4);
    root->AddComponent<BoardSpecialTileThunderBlastScrewVFXUI>()->SetParts(parts);
    return root;
}

// Can be called repeatedly: a name already present is left alone, so the first builder registered
// under it stays.
void BoardSpecialTileBlastTemplates::Register() {
    auto once = [](const std::string& name, engine::ObjectTemplate::Builder builder) {
        if (!engine::ObjectTemplates::Find(app::MainKey::Game, name))
            engine::ObjectTemplates::Register(app::MainKey::Game, name, std::move(builder));
    };
    for (BoardTileColorType color : kColors) {
        // The colour is captured by value, because the builder is kept after the loop variable is
        // gone.
        once(ArrowTemplateName(color), [color] { return BuildArrow(color); });
        once(BombTemplateName(color), [color] { return BuildBomb(color); });
        once(BoltTemplateName(color), [color] { return BuildBolt(color); });
    }
    once(ThunderTemplateName(), [] { return BuildThunder(); });
}

// Passing an empty lookup returns to the game's own sprites. Pieces already built keep their
// pictures, and a bolt material that already has its texture keeps that as well.
void BoardSpecialTileBlastTemplates::SetSpriteLookup(SpriteLookup lookup) {
    Lookup() = std::move(lookup);
}

}  // namespace presentation
