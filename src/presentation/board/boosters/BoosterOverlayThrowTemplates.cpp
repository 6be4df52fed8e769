// The templates of the dice king, duck, fantasy four and firecrackers overlays. Sizes and places are
// world units (100 sprite pixels to a unit). The die and the duck are scaled up by their overlays (to 77
// and 125 in the air), so their pictures are drawn at a small fraction of their size on screen.
//
// [SECTION] Drawing helpers
// [SECTION] Dice king
// [SECTION] Duck
// [SECTION] Fantasy four
// [SECTION] Firecrackers
// [SECTION] Registration
#include "presentation/board/boosters/BoosterOverlayThrowTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextRenderer.h"
#include "framework/ui/BorderedTextMeshComponent.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/boosters/BoosterOverlayPieces.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/GameplayBoosterDiceKingScrewVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterDuckHideVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterDuckSlideVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterFantasyFourRocketVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterFirecrackersExplosionVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterFirecrackersTrailVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDiceKingAnimViewController.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDiceKingUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDuckUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayFantasyFourUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayFirecrackersUI.h"
#include "services/scenes/TimelineAnimator.h"

namespace {

using namespace BoosterOverlayPieces;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

// Builds ten object trees in code: four overlay controllers and six effects that go with them,
// each registered under its name with the function that builds it. A builder creates a root, hangs
// child nodes with pictures, lines, trails or particles under it, collects pointers to them in the
// Parts struct of its controller, then adds the controller to the root and hands the parts over;
// the fantasy four overlay alone has no parts. The parts go over last, because the controller can
// only use nodes and renderers that exist by then. Most effects leave their visible container
// inactive, so an instance shows nothing until it is switched on. Sizes and sorting orders come
// from the constants below, so that pieces of different overlays keep their depth.
const char* const kLayer = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME;

// Sorting orders on the overlay layer, back to front; above the other overlays' pieces.
constexpr int kSplashOrder = 400;
// The pieces use offsets of -3 to +4 around these bases: splashes take 399 to 403, strikes 420 to
// 424, flying pieces 457 to 463 and explosions 479 to 483. A new offset must stay inside the gaps,
// or one group would cut into the next.
constexpr int kStrikeOrder = 420;
constexpr int kPieceOrder = 460;
constexpr int kExplosionOrder = 480;

// The die's and the duck's sizes on screen at their flight scales.
constexpr float kDieWidth = 2.0f;
// Divided by the duck's flight scale before use. At a scale of 125 the picture is drawn 2.6 / 125
// = 0.0208 units wide and grows to 2.6 in the air.
constexpr float kDuckWidth = 2.6f;
// The die's front face: 128 of its picture's 200 pixels square, its centre 8 px left of and 16 px below
// the picture's.
constexpr float kDieFaceWidth = kDieWidth * 128 / 200;
// Measured from the die's centre at flight size: -2 * 8 / 200 = -0.08 across and -2 * 16 / 200 =
// -0.16 up. It has to be divided by the flight scale before it can serve as a local position under
// the die.
constexpr engine::Vec2 kDieFaceCentre{-kDieWidth * 8 / 200, -kDieWidth * 16 / 200};
// The die's number: its height at the die's flight scale, before it swells. Swollen once the die has
// landed, two digits (about 1.3 times their height wide, with their border) still fit the front face.
constexpr float kDieNumberHeight =
    0.9f * kDieFaceWidth / (1.3f * GameplayBoosterOverlayDiceKingUI::ResultTextScale);
// Shared by the distortion state's duration, its pose formula and the die's animation controller,
// so the three cannot drift apart.
constexpr float kDistortionLength = 0.5f;

// [SECTION] Drawing helpers ----------------------------------------------------------------------------

// A flash of light, a ring running out and sparks: the pieces of the explosions and the pop.
Effect GlowFlash(float size, engine::Rgba color, float lifetime = 0.35f) {
    // The glow is additive, so it brightens what lies behind it instead of covering it. The ring
    // below keeps normal blending and stays visible on a bright background.
    Effect glow = Flash("Image_BoosterFx_Glow", size, 1.3f, lifetime, color);
    glow.additive = true;
    return glow;
}

// The lifetime is fixed at 0.4, so rings of different size and growth still run out in step with
// each other.
Effect RingWave(float size, float grow, engine::Rgba color) {
    return Flash("Image_BoosterFx_Ring", size, grow, 0.4f, color);
}

// One burst at time zero, with speeds spread between half of the given speed and the whole of it:
// a speed of 5 gives sparks at 2.5 to 5. Callers adjust the returned copy when they need another
// lifetime or a steady stream.
Effect Sparks(int count, float speed, engine::Rgba color) {
    Effect sparks;
    sparks.sprite = "Image_BoosterFx_Spark";
    sparks.lifetime = 0.5f;
    sparks.bursts = {{0, count}};
    sparks.speedMin = speed * 0.5f, sparks.speedMax = speed;
    sparks.sizeMin = 0.18f, sparks.sizeMax = 0.36f;
    sparks.sizeEnd = 0.3f;
    sparks.gravity = 0.25f;
    sparks.color = color;
    sparks.additive = true;
    return sparks;
}

// [SECTION] Dice king ----------------------------------------------------------------------------------

// The bolt's texture repeats along its line: the thunder tile's yellow bolt, its own picture.
std::shared_ptr<engine::Material> StrikeMaterial() {
    // The material is looked up by this name first, so strikes built later share the registered
    // one instead of making another.
    constexpr const char* kName = "Material_BoosterFx_DiceKingStrike";
    std::shared_ptr<engine::Material> material = engine::Material::Find(kName);
    if (!material) {
        material = std::make_shared<engine::Material>(kName);
        material->SetInt("_ScrollSpeed", 0);
        engine::Material::Register(material);
    }
    // Kept apart from the creation above: if the sprite was not available the first time, the
    // registered material is still without a texture and the next call tries again.
    if (!material->mainTexture)
        if (auto sprite = BoosterOverlayServices::Sprite("Image_VFX_SpecialTile_BoltLine_Yellow");
            sprite && sprite->texture()) {
            // Tiling repeats the whole texture, not the sprite's part of it. A bolt packed in a
            // larger sheet would drag its neighbours along the line, so the texture is taken only
            // when the sprite covers it completely; otherwise the material is returned without
            // one.
            const engine::Rect& rect = sprite->rect();
            if (static_cast<int>(rect.width) == sprite->texture()->width() &&
                static_cast<int>(rect.height) == sprite->texture()->height())
                material->mainTexture = sprite->texture();
        }
    return material;
}

// Used for both the border and the face of the number. They differ only in colour and sorting
// order, so the same digits get the same layout in both and stay aligned.
engine::TextRenderer* Lettering(GameObject* go, engine::Color color, int order) {
    auto* text = go->AddComponent<engine::TextRenderer>();
    text->SetFont(engine::Font::DefaultBold());
    text->SetFontSize(100);
    text->SetColor(color);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // With wrapping off, a wide number stays on one line even if it outgrows the text box.
    text->SetEnableWordWrapping(false);
    text->size = {3, 1.4f};
    text->SetSortingLayerName(kLayer);
    text->SetSortingOrder(order);
    return text;
}

// The die node carries the flight's movement, while the look node below it carries only the
// squash. Two nodes are needed because both change the scale, and one would overwrite the other's.
GameObject* BuildDiceKingOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_DiceKing");
    GameplayBoosterOverlayDiceKingUI::Parts parts;
    parts.transformPathMiddleContent =
        &Node("PathMiddleContent", &root->transform(), BoosterOverlayThrowTemplates::kDicePathMiddle)
             ->transform();
    parts.transformPathEndContent =
        &Node("PathEndContent", &root->transform(), BoosterOverlayThrowTemplates::kDicePathEnd)->transform();
    GameObject* die = Node("DiceContent", &root->transform());
    parts.transformDiceContent = &die->transform();
    // The die's look squashes and stretches under the die, which the overlay moves, turns and scales.
    GameObject* look = Node("DiceLook", &die->transform());
    // One order behind the die, so only the rim of light shows around it: at flight scale the glow
    // is 4.4 units wide against the die's 2.
    GameObject* glow = Node("Glow", &look->transform());
    Picture(glow, "Image_BoosterFx_Glow",
            2.2f * kDieWidth / GameplayBoosterOverlayDiceKingUI::DiceFlightScale, kPieceOrder - 1)
        ->SetColor(engine::Color(1, 0.8f, 0.2f, 0.55f));
    Picture(Node("Dice", &look->transform()), "Image_BoosterFx_Die",
            kDieWidth / GameplayBoosterOverlayDiceKingUI::DiceFlightScale, kPieceOrder);
    // The number sits on the die's front face.
    constexpr float kFlight = GameplayBoosterOverlayDiceKingUI::DiceFlightScale;
    // The number hangs under the die and not under its look, so it follows the flight but is not
    // squashed by the distortion. The face centre is divided by the flight scale because the die's
    // own scale multiplies it back.
    GameObject* number =
        Node("TxtDice", &die->transform(), {kDieFaceCentre.x / kFlight, kDieFaceCentre.y / kFlight, 0});
    GameObject* letters = Node("Letters", &number->transform());
    // The fixed lettering size goes on this inner node, which leaves the number node's own scale
    // at 1. The factor equals the wanted height only as long as the lettering is one unit tall at
    // scale 1, so a change of the font size must be carried over here.
    const float k = kDieNumberHeight / GameplayBoosterOverlayDiceKingUI::DiceFlightScale;
    letters->transform().SetLocalScale({k, k, 1});
    // A darker copy shifted slightly right and down and sorted one order behind the face, which
    // gives the digits their edge.
    GameObject* border = Node("Border", &letters->transform(), {0.05f, -0.06f, 0});
    GameObject* face = Node("Face", &letters->transform());
    auto* bordered = number->AddComponent<framework::BorderedTextMeshComponent>();
    bordered->SetTexts(Lettering(border, engine::Color(0.23f, 0.1f, 0.35f, 1), kPieceOrder + 1),
                       Lettering(face, engine::Color::White(), kPieceOrder + 2));
    parts.txtDice = bordered;

    auto* animator = look->AddComponent<app::TimelineAnimator>();
    engine::Transform* lookTransform = &look->transform();
    app::TimelineAnimator::State idle;
    idle.name = GameplayBoosterOverlayDiceKingAnimViewController::IdleState;
    idle.duration = 0.01f;
    // Entering idle puts the look back to its plain shape, whatever squash an interrupted
    // distortion left behind.
    idle.pose = [lookTransform](float) { lookTransform->SetLocalScale({1, 1, 1}); };
    animator->AddState(std::move(idle));
    // Tumbling: the die's look stretches and squashes a few times, settling back.
    app::TimelineAnimator::State distortion;
    distortion.name = GameplayBoosterOverlayDiceKingAnimViewController::DistortionState;
    distortion.duration = kDistortionLength;
    // The sine runs through two full swings while its height falls from 0.18 to zero. At t =
    // 0.0625, x is 0.125, the sine is 1 and the wobble is 0.18 * 0.875 = 0.1575, so the look is
    // about 1.16 wide and 0.84 high. Width and height change in opposite directions, which keeps
    // the die's apparent bulk.
    distortion.pose = [lookTransform](float t) {
        const float x = t / kDistortionLength;
        const float wobble = 0.18f * (1 - x) * std::sin(x * 3.14159265f * 4);
        lookTransform->SetLocalScale({1 + wobble, 1 - wobble, 1});
    };
    // The last pose may be sampled a little before the end, with some wobble left. This event sets
    // the exact rest scale.
    distortion.events.push_back({kDistortionLength, [lookTransform] {
                                     lookTransform->SetLocalScale({1, 1, 1});
                                 }});
    animator->AddState(std::move(distortion));
    // The controller sits on the same node as the animator and plays the states by the names given
    // above, so the names on both sides have to match.
    auto* anim = look->AddComponent<GameplayBoosterOverlayDiceKingAnimViewController>();
    anim->SetParts(bordered, kDistortionLength);
    parts.diceKingAnimViewController = anim;
    root->AddComponent<GameplayBoosterOverlayDiceKingUI>()->SetParts(parts);
    return root;
}

// Three groups under one root, for the bolt's line, the glow that travels and the hit. They are
// separate nodes so that each can be switched on at its own moment.
GameObject* BuildDiceKingStrike() {
    GameObject* root = GameObject::Create(GameplayBoosterDiceKingScrewVFXUI::TemplateName);
    GameplayBoosterDiceKingScrewVFXUI::Parts parts;
    GameObject* screw = Node("ScrewVFX", &root->transform());
    auto* line = screw->AddComponent<engine::LineRenderer>();
    // The line's points are world positions, so moving or scaling the root does not shift the
    // bolt.
    line->useWorldSpace = true;
    // Tiling keeps the bolt's picture at its own proportions on a long line, where stretching
    // would smear it. This is why the material insists on a whole texture.
    line->textureMode = engine::LineTextureMode::Tile;
    // Thin at the start, widest halfway and a little narrower at the end: 0.3, 0.55 and 0.42
    // units.
    line->widthCurve = engine::WidthCurve({{0, 0.3f}, {0.5f, 0.55f}, {1, 0.42f}});
    line->SetSharedMaterial(StrikeMaterial());
    line->SetSortingLayerName(kLayer);
    line->SetSortingOrder(kStrikeOrder);
    line->SetAdditive(true);
    parts.lineRenderer = line;
    parts.goScrewVFX = screw;
    GameObject* trail = Node("TrailVFX", &root->transform());
    parts.softTrailVFX =
        Picture(Node("SoftTrail", &trail->transform()), "Image_BoosterFx_Glow", 1.1f, kStrikeOrder + 1);
    // The part holds its renderer under a more general type without a colour setter, so it is cast
    // back to the sprite renderer that was created just above.
    static_cast<engine::SpriteRenderer*>(parts.softTrailVFX)->SetColor(engine::Color(1, 0.92f, 0.3f, 0.9f));
    parts.softTrailVFX->SetAdditive(true);
    parts.thunderParticlesVFX = Picture(Node("ThunderParticles", &trail->transform()),
                                        "Image_VFX_SpecialTile_Electric", 0.6f, kStrikeOrder + 2);
    parts.goTrailVFX = trail;
    GameObject* hit = Node("HitVFX", &root->transform());
    parts.starVFX =
        Picture(Node("Star", &hit->transform()), "Image_VFX_SpecialTile_Star", 1.1f, kStrikeOrder + 3);
    parts.electricVFX = Picture(Node("Electric", &hit->transform()), "Image_VFX_SpecialTile_Electric", 0.9f,
                                kStrikeOrder + 4);
    parts.goHitVFX = hit;
    // Switched off after they are filled, so a new strike stays invisible until its controller
    // turns a group on.
    screw->SetActive(false);
    trail->SetActive(false);
    hit->SetActive(false);
    root->AddComponent<GameplayBoosterDiceKingScrewVFXUI>()->SetParts(parts);
    return root;
}

// [SECTION] Duck ---------------------------------------------------------------------------------------

GameObject* BuildDuckOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_Duck");
    GameplayBoosterOverlayDuckUI::Parts parts;
    parts.transformPathMiddle =
        &Node("PathMiddle", &root->transform(), BoosterOverlayThrowTemplates::kDuckPathMiddle)->transform();
    parts.transformPathEnd =
        &Node("PathEnd", &root->transform(), BoosterOverlayThrowTemplates::kDuckPathEnd)->transform();
    GameObject* duck = Node("BoosterDuckContent", &root->transform());
    // The content starts at its rest scale, while the picture is sized for the flight scale. At
    // rest the duck is therefore 2.6 * rest / flight units wide.
    const float rest = GameplayBoosterOverlayDuckUI::DuckRestScale;
    duck->transform().SetLocalScale({rest, rest, rest});
    // The pivot sits at the duck's bottom, so it squashes onto what it lands on.
    const float unit = kDuckWidth / GameplayBoosterOverlayDuckUI::DuckFlightScale;
    // The pivot goes down by 0.32 of the width and the picture goes up by the same amount, so at
    // scale 1 the duck is centred on its content node. Squashing the pivot to half height leaves
    // its foot in place and lowers the picture's centre from 0 to -0.16 of the width. Both offsets
    // must be changed together, or the duck would sit off its path.
    GameObject* pivot = Node("BoosterDuckPivotContent", &duck->transform(), {0, -0.32f * unit, 0});
    Picture(Node("Duck", &pivot->transform(), {0, 0.32f * unit, 0}), "Image_BoosterFx_Duck", unit,
            kPieceOrder);
    parts.boosterDuckContent = &duck->transform();
    parts.boosterDuckPivotContent = &pivot->transform();
    root->AddComponent<GameplayBoosterOverlayDuckUI>()->SetParts(parts);
    return root;
}

// The bubbles stand beside the pop, while the glow, sparks and smoke are children of the pop's
// node, so they move and switch on or off with it.
GameObject* BuildDuckHide() {
    GameObject* root = GameObject::Create(GameplayBoosterDuckHideVFXUI::TemplateName);
    GameplayBoosterDuckHideVFXUI::Parts parts;
    GameObject* container = Node("DuckHideVFX", &root->transform());
    Effect bubbles;
    bubbles.sprite = "Image_BoosterFx_Bubble";
    bubbles.duration = 0.1f;
    bubbles.lifetime = 0.7f;
    bubbles.bursts = {{0, 14}};
    bubbles.speedMin = 1.5f, bubbles.speedMax = 4.0f;
    bubbles.sizeMin = 0.25f, bubbles.sizeMax = 0.6f;
    bubbles.sizeEnd = 1.2f;
    bubbles.fadeFrom = 0.6f;
    // Negative gravity lets the bubbles drift upwards, where the sparks with their positive value
    // fall.
    bubbles.gravity = -0.05f;
    bubbles.radius = 0.4f;
    GameObject* bubblesGo = Node("BubblesPop", &container->transform());
    parts.vfxBubblesPop = Particles(bubblesGo, bubbles, kPieceOrder + 2);
    parts.vfxRendererBubbles = RendererOf(parts.vfxBubblesPop);
    parts.vfxRendererBubblesPopList.push_back(parts.vfxRendererBubbles);
    GameObject* pop = Node("Pop", &container->transform());
    parts.vfxPop = Particles(pop, RingWave(0.6f, 4.5f, {0.75f, 0.95f, 1, 0.9f}), kPieceOrder + 1);
    parts.vfxRendererPopList.push_back(RendererOf(parts.vfxPop));
    // The glow and the smoke are sorted behind the flying pieces, the ring, bubbles and sparks in
    // front, so a duck at the same place is framed by the pop.
    parts.vfxRendererGlow = RendererOf(Particles(Node("Glow", &pop->transform()),
                                                 GlowFlash(2.8f, {1, 0.95f, 0.6f, 0.85f}), kPieceOrder - 2));
    parts.vfxRendererSpark = RendererOf(
        Particles(Node("Spark", &pop->transform()), Sparks(12, 5, {1, 0.95f, 0.5f, 1}), kPieceOrder + 3));
    // No sprite is named, so the puff keeps the default picture of Effect. The launch smoke of the
    // rockets does the same.
    Effect puff;
    puff.lifetime = 0.5f;
    puff.bursts = {{0, 7}};
    puff.speedMin = 0.8f, puff.speedMax = 1.8f;
    puff.sizeMin = 0.5f, puff.sizeMax = 0.8f;
    puff.sizeEnd = 1.6f;
    puff.fadeFrom = 0.2f;
    puff.color = {1, 1, 1, 0.8f};
    parts.vfxRendererSmoke = RendererOf(Particles(Node("Smoke", &pop->transform()), puff, kPieceOrder - 1));
    parts.vfxRendererPopList.push_back(parts.vfxRendererGlow);
    parts.vfxRendererPopList.push_back(parts.vfxRendererSpark);
    parts.goDuckHideVFX = container;
    container->SetActive(false);
    // The parts hold lists of renderers, so they are moved rather than copied and must not be read
    // after this.
    root->AddComponent<GameplayBoosterDuckHideVFXUI>()->SetParts(std::move(parts));
    return root;
}

GameObject* BuildDuckSlide() {
    GameObject* root = GameObject::Create(GameplayBoosterDuckSlideVFXUI::TemplateName);
    GameplayBoosterDuckSlideVFXUI::Parts parts;
    GameObject* container = Node("DuckSlideVFX", &root->transform());
    // Water thrown up along the whole row, bubbles rising from it and a glow on the surface.
    Effect fly;
    fly.sprite = "Image_BoosterFx_Bubble";
    fly.duration = 1.0f;
    fly.lifetime = 0.7f;
    fly.rate = 45;
    fly.shape = ParticleSystem::Shape::Box;
    // The particles start anywhere in a strip 8.5 units wide and 0.4 high. At 45 a second for one
    // second, about 45 bubbles are spread over the row.
    fly.box = {8.5f, 0.4f, 0};
    fly.angle = 20;
    fly.speedMin = 0.8f, fly.speedMax = 2.2f;
    fly.sizeMin = 0.15f, fly.sizeMax = 0.4f;
    fly.fadeFrom = 0.5f;
    fly.gravity = -0.03f;
    GameObject* bubbles = Node("BubblesFly", &container->transform());
    parts.vfxBubblesFly = Particles(bubbles, fly, kSplashOrder + 3);
    parts.vfxRendererBubblesFlyList.push_back(RendererOf(parts.vfxBubblesFly));
    Effect splash;
    splash.sprite = "Image_BoosterFx_WaterSplash";
    splash.duration = 1.0f;
    splash.lifetime = 0.45f;
    splash.rate = 26;
    splash.shape = ParticleSystem::Shape::Box;
    splash.box = {8.0f, 0.2f, 0};
    splash.speedMin = 0.2f, splash.speedMax = 0.6f;
    splash.sizeMin = 0.8f, splash.sizeMax = 1.2f;
    splash.sizeEnd = 1.3f;
    splash.fadeFrom = 0.4f;
    parts.vfxRendererSplashWater =
        RendererOf(Particles(Node("SplashWater", &container->transform()), splash, kSplashOrder + 2));
    parts.vfxRendererSplashList.push_back(parts.vfxRendererSplashWater);
    // Starts as a copy of the splash, so the glow keeps the same strip, lifetime and slow speeds
    // and stays with the water. Later changes to the splash's shape or timing reach the surface
    // too.
    Effect surface = splash;
    surface.sprite = "Image_BoosterFx_Glow";
    surface.rate = 30;
    surface.sizeMin = 0.9f, surface.sizeMax = 1.4f;
    surface.color = {0.45f, 0.8f, 1, 0.55f};
    surface.additive = true;
    parts.vfxRendererSurfaceWater =
        RendererOf(Particles(Node("SurfaceWater", &container->transform()), surface, kSplashOrder));
    // The landing reuses the bubbles' look and strip but throws them up in one go. The copied rate
    // has to be cleared, or the stream of 45 a second would run alongside the burst of 20.
    Effect land = fly;
    land.duration = 0.1f;
    land.rate = 0;
    land.bursts = {{0, 20}};
    land.speedMin = 1.5f, land.speedMax = 3.5f;
    parts.vfxRendererBubblesLandBurst =
        RendererOf(Particles(Node("BubblesLandBurst", &container->transform()), land, kSplashOrder + 3));
    parts.vfxRendererBubblesFloorList.push_back(parts.vfxRendererBubblesLandBurst);
    parts.vfxRendererGlow = RendererOf(Particles(
        Node("Glow", &container->transform()), GlowFlash(3, {0.5f, 0.85f, 1, 0.6f}, 0.6f), kSplashOrder - 1));
    // The slide's container is handed over in the field named goDuckHideVFX; it is the node
    // switched off on the next line.
    parts.goDuckHideVFX = container;
    container->SetActive(false);
    root->AddComponent<GameplayBoosterDuckSlideVFXUI>()->SetParts(std::move(parts));
    return root;
}

// [SECTION] Fantasy four -------------------------------------------------------------------------------

GameObject* BuildFantasyFourOverlay() {
    // Only the controller is needed here, as the rockets are built in a template of their own
    // below.
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_FantasyFour");
    root->AddComponent<GameplayBoosterOverlayFantasyFourUI>();
    return root;
}

GameObject* BuildRocketBundle() {
    GameObject* root = GameObject::Create(GameplayBoosterFantasyFourRocketVFXUI::TemplateName);
    GameplayBoosterFantasyFourRocketVFXUI::Parts parts;
    GameObject* container = Node("FantasyFourRocketVFX", &root->transform());
    parts.goFantasyFourRocketVFX = container;
    // Four rockets pointing out from the middle, each with its flame behind it, lit at the launch.
    struct Arm {
        const char* name;
        Vec3 at;
        float turn;
        // Address of the field in the parts that receives this rocket's transform, so one loop can
        // fill four differently named fields. The parts must stay in place until the loop is done;
        // they are moved only at the end.
        engine::Transform** slot;
    };
    // The rocket's picture points up, and positive angles turn it to the left. The right-hand
    // rocket therefore needs -90 and the left-hand one 90.
    const Arm arms[] = {{"RocketRight", {1.55f, 0, 0}, -90, &parts.transformRocketRight},
                        {"RocketLeft", {-1.55f, 0, 0}, 90, &parts.transformRocketLeft},
                        {"RocketUp", {0, 1.55f, 0}, 0, &parts.transformRocketUp},
                        {"RocketDown", {0, -1.55f, 0}, 180, &parts.transformRocketDown}};
    for (const Arm& arm : arms) {
        GameObject* rocket = Node(arm.name, &container->transform(), arm.at);
        rocket->transform().SetLocalEulerAngles({0, 0, arm.turn});
        // Behind the rocket in its own turned space. For the right-hand rocket at 1.55 the flame
        // lands at 1.55 - 1.75 = -0.2, just past the middle of the bundle.
        GameObject* flame = Node("Flame", &rocket->transform(), {0, -1.75f, 0});
        Picture(flame, "Image_BoosterFx_RocketFlame", 1.0f, kPieceOrder - 1)->SetAdditive(true);
        flame->SetActive(false);
        // The list collects the four flames and then the launch blast, the nodes that start
        // inactive inside the container. Switching on the container alone shows the rockets and
        // the lock without any fire.
        parts.goRocketPartVFXList.push_back(flame);
        Picture(Node("Body", &rocket->transform()), "Image_BoosterFx_Rocket", 1.2f, kPieceOrder);
        *arm.slot = &rocket->transform();
    }
    GameObject* lock = Node("RocketLock", &container->transform());
    // One order above the rockets, so the lock covers their inner ends where they meet.
    Picture(Node("Lock", &lock->transform()), "Image_BoosterFx_RocketLock", 1.9f, kPieceOrder + 1);
    parts.transformRocketLock = &lock->transform();
    // The launch's burst of fire and smoke in the middle.
    GameObject* blast = Node("LaunchBlast", &container->transform());
    blast->SetActive(false);
    parts.goRocketPartVFXList.push_back(blast);
    // The sparks fly at 3.5 to 7, and their lifetime is shortened from the helper's 0.5 to 0.45.
    Effect flames = Sparks(16, 7, {1, 0.75f, 0.25f, 1});
    flames.lifetime = 0.45f;
    parts.vfxFlames = Particles(Node("Flames", &blast->transform()), flames, kPieceOrder + 2);
    parts.vfxRendererFlamesList.push_back(RendererOf(parts.vfxFlames));
    parts.vfxRendererFlamesList.push_back(RendererOf(Particles(
        Node("FlameGlow", &blast->transform()), GlowFlash(3.2f, {1, 0.7f, 0.3f, 0.9f}), kPieceOrder - 2)));
    Effect smoke;
    smoke.lifetime = 0.6f;
    smoke.bursts = {{0, 8}};
    smoke.speedMin = 4, smoke.speedMax = 8;
    smoke.sizeMin = 0.6f, smoke.sizeMax = 1.0f;
    smoke.sizeEnd = 2.2f;
    smoke.fadeFrom = 0.1f;
    smoke.color = {0.92f, 0.92f, 0.95f, 0.55f};
    // The smoke lies behind the fire's glow, which in turn lies behind the flames of the rockets,
    // so the cloud does not hide the launch.
    parts.vfxSmoke = Particles(Node("Smoke", &blast->transform()), smoke, kPieceOrder - 3);
    parts.vfxRendererSmokeList.push_back(RendererOf(parts.vfxSmoke));
    container->SetActive(false);
    root->AddComponent<GameplayBoosterFantasyFourRocketVFXUI>()->SetParts(std::move(parts));
    return root;
}

// [SECTION] Firecrackers -------------------------------------------------------------------------------

GameObject* BuildFirecrackersOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_Firecrackers");
    GameplayBoosterOverlayFirecrackersUI::Parts parts;
    parts.transformUpPathEnd =
        &Node("UpPathEnd", &root->transform(), BoosterOverlayThrowTemplates::kFirecrackersUpPathEnd)
             ->transform();
    root->AddComponent<GameplayBoosterOverlayFirecrackersUI>()->SetParts(parts);
    return root;
}

GameObject* BuildFirecracker() {
    GameObject* root = GameObject::Create(GameplayBoosterFirecrackersTrailVFXUI::TemplateName);
    GameplayBoosterFirecrackersTrailVFXUI::Parts parts;
    GameObject* container = Node("TrailVFX", &root->transform());
    // The trail sits on the container, the node that also holds the stick, so it records the same
    // path the stick flies.
    auto* soft = container->AddComponent<engine::TrailRenderer>();
    soft->time = 0.3f;
    // A new point is added only after 0.05 units of movement, which keeps the ribbon smooth on a
    // curve without piling up points while the stick is slow.
    soft->minVertexDistance = 0.05f;
    soft->widthCurve = engine::WidthCurve::Linear(0.35f, 0.04f);
    // From warm yellow at the stick to a transparent red at the old end, so the ribbon fades out
    // instead of ending in a hard edge.
    soft->colorGradient =
        engine::Gradient::Between(engine::Color(1, 0.85f, 0.4f, 0.9f), engine::Color(1, 0.3f, 0.1f, 0));
    soft->SetSortingLayerName(kLayer);
    soft->SetSortingOrder(kPieceOrder - 2);
    soft->SetAdditive(true);
    parts.vfSoftTrail = soft;
    // The stick points up, along its flight; its fuse burns at the tail, below.
    Picture(Node("Stick", &container->transform()), "Image_BoosterFx_Firecracker", 0.55f, kPieceOrder);
    GameObject* tail = Node("Tail", &container->transform(), {0, -0.55f, 0});
    // The helper is borrowed for the sparks' look only. Its burst entry is removed and a steady
    // rate takes its place: 40 a second living 0.25 seconds keeps about 10 alive at once, and
    // about 50 are made in the 1.25 seconds.
    Effect fire = Sparks(0, 2.5f, {1, 0.8f, 0.3f, 1});
    fire.bursts.clear();
    fire.duration = 1.25f;
    fire.rate = 40;
    fire.lifetime = 0.25f;
    fire.shape = ParticleSystem::Shape::Cone;
    fire.angle = 30;
    parts.vfxFlames = RendererOf(Particles(tail, fire, kPieceOrder - 1));
    // The star hangs on the tail with the fire, so it stays at the burning end when the stick
    // turns, and it is sorted above both the stick and the sparks.
    parts.vfxStar = Picture(Node("Star", &tail->transform()), "Image_BoosterFx_Spark", 0.5f, kPieceOrder + 1);
    parts.vfxStar->SetAdditive(true);
    parts.goTrailVFX = container;
    container->SetActive(false);
    root->AddComponent<GameplayBoosterFirecrackersTrailVFXUI>()->SetParts(parts);
    return root;
}

GameObject* BuildFirecrackerExplosion() {
    GameObject* root = GameObject::Create(GameplayBoosterFirecrackersExplosionVFXUI::TemplateName);
    const Effect hit = Flash("Image_BoosterFx_Blast", 1.3f, 1.5f, 0.3f, {}, 0.4f);
    Effect waves = RingWave(0.5f, 3.2f, {1, 0.6f, 0.3f, 0.6f});
    // Two later rings in place of an immediate one, so they follow the main shockwave at 0.08 and
    // 0.16 seconds. With a lifetime of 0.4 the last is gone at 0.56.
    waves.bursts = {{0.08f, 1}, {0.16f, 1}};
    // Each entry gives a node name, its effect and its sorting order, and the helper turns them
    // into the parts for the controller. From back to front come the glow, the rings, the blast
    // and the 18 coloured sparks.
    root->AddComponent<GameplayBoosterFirecrackersExplosionVFXUI>()->SetParts(
        Explosion(root, {{"GlowBackground", GlowFlash(2.6f, {1, 0.55f, 0.25f, 0.9f}), kExplosionOrder - 1},
                         {"Hit", hit, kExplosionOrder + 2},
                         {"Shockwave", RingWave(0.5f, 4.5f, {1, 0.9f, 0.6f, 0.9f}), kExplosionOrder + 1},
                         // Firework stars of several colours flying out.
                         {"Noise", Sparks(10, 6, {1, 0.35f, 0.3f, 1}), kExplosionOrder + 3},
                         {"NoiseGold", Sparks(8, 5, {1, 0.85f, 0.3f, 1}), kExplosionOrder + 3},
                         {"Waves", waves, kExplosionOrder + 1}}));
    return root;
}

}  // namespace

// [SECTION] Registration -------------------------------------------------------------------------------

void BoosterOverlayThrowTemplates::Register() {
    using BoosterOverlayPieces::RegisterOnce;
    // The name given here is also the name the builder gives its root. The effects take both from
    // TemplateName, but the four overlays spell theirs out in both places, so renaming one means
    // changing the builder as well.
    RegisterOnce("GameplayBoosterOverlay_DiceKing", BuildDiceKingOverlay);
    RegisterOnce(GameplayBoosterDiceKingScrewVFXUI::TemplateName, BuildDiceKingStrike);
    RegisterOnce("GameplayBoosterOverlay_Duck", BuildDuckOverlay);
    RegisterOnce(GameplayBoosterDuckHideVFXUI::TemplateName, BuildDuckHide);
    RegisterOnce(GameplayBoosterDuckSlideVFXUI::TemplateName, BuildDuckSlide);
    RegisterOnce("GameplayBoosterOverlay_FantasyFour", BuildFantasyFourOverlay);
    RegisterOnce(GameplayBoosterFantasyFourRocketVFXUI::TemplateName, BuildRocketBundle);
    RegisterOnce("GameplayBoosterOverlay_Firecrackers", BuildFirecrackersOverlay);
    RegisterOnce(GameplayBoosterFirecrackersTrailVFXUI::TemplateName, BuildFirecracker);
    RegisterOnce(GameplayBoosterFirecrackersExplosionVFXUI::TemplateName, BuildFirecrackerExplosion);
}
