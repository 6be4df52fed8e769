// The kraken, paintball, storm and TNT overlays' templates. Sizes and places are world units (100 sprite
// pixels to a unit); the board's cells are about 1.1 to 1.4 units apart on the play screen.
//
// [SECTION] Kraken
// [SECTION] Paintball
// [SECTION] Storm
// [SECTION] TNT
// [SECTION] Registration
#include "presentation/board/boosters/BoosterOverlayTemplatesB.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/boosters/BoosterOverlayPieces.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/GameplayBoosterKrakenOctopusArmVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterKrakenTileVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayKrakenUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayPaintBallUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayStormUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayTNTUI.h"
#include "presentation/board/boosters/GameplayBoosterPaintBallSplashVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterPaintBallTrailVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterStormTileVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterStormVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterTNTVFXUI.h"
#include "services/scenes/TimelineAnimator.h"

namespace {

using namespace BoosterOverlayPieces;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

const char* const kLayer = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME;

// Frames of the storm's whirl over a third of a turn, as baked.
constexpr int kStormSwirlFrames = 10;

// Sorting orders on the overlay layer, back to front (the first set of overlays keeps below 400).
constexpr int kCaughtTileOrder = 400;
constexpr int kArmGlowOrder = 420;
constexpr int kOctopusOrder = 440;
constexpr int kSplashOrder = 460;
constexpr int kBallOrder = 480;
constexpr int kGunOrder = 500;
constexpr int kStormTileOrder = 520;
constexpr int kStormOrder = 540;
constexpr int kTntOrder = 580;
constexpr int kTntBlastOrder = 600;
// The arms lie under the tiles, over the board's squares.
constexpr int kArmOrder = 500;

// [SECTION] Kraken -------------------------------------------------------------------------------------

// The arm's art lies along x with its tip at the right end; the arm's object sits at the tip, so the
// arm reaches its target with its tip. The picture lies a little outwards of the side's tiles (the
// arm's +y is always away from the board), so the arm runs along the board's rim under its edge tiles.
constexpr float kArmLength = 10.5f;
constexpr float kArmOutwards = 0.55f;
// A duration in seconds, not a distance: it is how long the waving state lasts. The two glow
// values below are the lengths of the fades.
constexpr float kArmWaveLength = 2.4f;
constexpr float kArmShowGlow = 0.3f;
constexpr float kArmHideGlow = 0.1f;

GameObject* BuildKrakenOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_Kraken");
    GameplayBoosterOverlayKrakenUI::Parts parts;
    parts.boosterKrakenOctopusShowContent =
        &Node("OctopusShowContent", &root->transform(), BoosterOverlayTemplatesB::kOctopusShow)->transform();
    // The octopus and its pool share one parent that starts at scale zero, so they are active but
    // unseen and grow together. The show content node is a separate marker at the same spot, which
    // stays put and unscaled whatever happens to the octopus.
    GameObject* octopus = Node("OctopusContent", &root->transform(), BoosterOverlayTemplatesB::kOctopusShow);
    // A dark pool of water under the octopus, then the octopus itself.
    Picture(Node("Splash", &octopus->transform(), {0, -0.9f, 0}), "Image_BoosterFx_Glow", 4.6f,
            kOctopusOrder - 1)
        ->SetColor(engine::Color(0.2f, 0.45f, 0.85f, 0.6f));
    Picture(Node("Octopus", &octopus->transform()), "Image_BoosterFx_Octopus", 3.6f, kOctopusOrder);
    octopus->transform().SetLocalScale({0, 0, 0});
    parts.boosterKrakenOctopusContent = &octopus->transform();
    root->AddComponent<GameplayBoosterOverlayKrakenUI>()->SetParts(parts);
    return root;
}

GameObject* BuildKrakenArm() {
    GameObject* root = GameObject::Create(GameplayBoosterKrakenOctopusArmVFXUI::TemplateName);
    GameplayBoosterKrakenOctopusArmVFXUI::Parts parts;
    // The wriggle sways the arm under its tip.
    GameObject* body = Node("Arm", &root->transform());
    // The picture is centred on its node, so moving it back by 10.5 / 2 = 5.25 brings its right
    // end, the tip, to x = 0 of the arm. The glow uses the same offset and width so that the two
    // stay in line.
    GameObject* armObject = Node("ArmImage", &body->transform(), {-kArmLength / 2, kArmOutwards, 0});
    parts.imgOctopusArm = Picture(armObject, "Image_BoosterFx_Tentacle", kArmLength, kArmOrder);
    // Moves the arm from the overlay layer to the one under the tiles; its glow is left on the
    // layer Picture gave it. Orders count within a layer only, so the arm's 500 does not clash
    // with the gun's 500.
    parts.imgOctopusArm->SetSortingLayerName(PresentationConfig::BOARD_TILE_BACK_SORTING_LAYER_NAME);
    GameObject* glowObject = Node("GlowImage", &body->transform(), {-kArmLength / 2, kArmOutwards, 0});
    parts.imgGlowOctopusArm = Picture(glowObject, "Image_BoosterFx_Tentacle_Glow", kArmLength, kArmGlowOrder);
    // Alpha 0 keeps the glow unseen until its show state runs. The lambdas below copy this colour
    // and replace only its alpha.
    const engine::Color glow(0.75f, 0.55f, 1.0f, 0.0f);
    parts.imgGlowOctopusArm->SetColor(glow);
    engine::SpriteRenderer* glowLook = parts.imgGlowOctopusArm;
    // The sway writes a local position outright, so it has to work on this inner node: on the root
    // it would overwrite the place where the arm was put.
    engine::Transform* wriggle = &body->transform();

    auto* anim = root->AddComponent<GameplayBoosterOverlayKrakenOctopusArmAnimViewController>();
    auto* animator = root->AddComponent<app::TimelineAnimator>();
    // The wriggle sways the arm across its side; swaying rather than turning or stretching it keeps its
    // picture one the software renderer copies ready-made.
    auto wave = [wriggle](float t) {
        // One sway takes 0.42 s: at t = 0.105 the phase is a quarter turn and the arm is 0.09
        // units out, at 0.21 it is back in the middle, and at 0.315 it is 0.09 units out on the
        // other side.
        const float phase = t * 2 * 3.14159265f / 0.42f;
        wriggle->SetLocalPosition({0, 0.09f * std::sin(phase), 0});
    };
    app::TimelineAnimator::State waving;
    waving.name = GameplayBoosterOverlayKrakenOctopusArmAnimViewController::WaveState;
    waving.duration = kArmWaveLength;
    waving.pose = wave;
    animator->AddState(std::move(waving));
    app::TimelineAnimator::State show;
    show.name = GameplayBoosterOverlayKrakenOctopusArmAnimViewController::ShowGlowState;
    show.duration = kArmShowGlow;
    show.pose = [glowLook, glow](float t) {
        // The fraction is capped at 1, so a time beyond 0.3 s holds the glow at 0.85. Halfway, at
        // 0.15 s, the alpha is 0.425.
        const float x = std::min(1.0f, t / kArmShowGlow);
        glowLook->SetColor(glow.WithAlpha(0.85f * x));
    };
    animator->AddState(std::move(show));
    app::TimelineAnimator::State hide;
    hide.name = GameplayBoosterOverlayKrakenOctopusArmAnimViewController::HideGlowState;
    hide.duration = kArmHideGlow;
    hide.pose = [glowLook, glow](float t) {
        // Starts from 0.85, the level the show state ends on, so the two join without a step when
        // the show has run to its end. At 0.05 s the alpha is 0.425; from 0.1 s on it is 0.
        const float x = std::min(1.0f, t / kArmHideGlow);
        glowLook->SetColor(glow.WithAlpha(0.85f * (1 - x)));
    };
    animator->AddState(std::move(hide));
    parts.octopusArmAnimViewController = anim;
    root->AddComponent<GameplayBoosterKrakenOctopusArmVFXUI>()->SetParts(parts);
    return root;
}

GameObject* BuildKrakenTile() {
    GameObject* root = GameObject::Create(GameplayBoosterKrakenTileVFXUI::TemplateName);
    GameplayBoosterKrakenTileVFXUI::Parts parts;
    // A bluish glow and a few bubbles round the caught tile, under its picture.
    GameObject* vfx = Node("TileVFX", &root->transform());
    Picture(Node("Glow", &vfx->transform()), "Image_BoosterFx_Glow", 1.5f, kCaughtTileOrder - 2)
        ->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 0.8f));
    Effect bubbles;
    bubbles.sprite = "Image_BoosterFx_Bubble";
    bubbles.loop = true;
    bubbles.duration = 2;
    bubbles.rate = 4;
    bubbles.lifetime = 0.7f;
    bubbles.radius = 0.5f;
    bubbles.speedMin = 0.4f, bubbles.speedMax = 0.9f;
    bubbles.sizeMin = 0.15f, bubbles.sizeMax = 0.3f;
    bubbles.sizeEnd = 1.3f;
    bubbles.fadeFrom = 0.6f;
    // The glow is at 398, behind the tile at 400, but the bubbles are at 401, so they rise in
    // front of its picture. At 4 a second for 0.7 s each, about three are alive at a time.
    Particles(Node("Bubbles", &vfx->transform()), bubbles, kCaughtTileOrder + 1);
    vfx->SetActive(false);
    parts.goTileVFX = vfx;
    GameObject* tile = Node("BoardTile", &root->transform());
    // The renderer is made without a sprite: only its layer and order are fixed here, so it needs
    // the caught tile's picture before it has anything to show. It is a sibling of the effect, so
    // each can be switched without the other.
    parts.imgBoardTile = tile->AddComponent<engine::SpriteRenderer>();
    parts.imgBoardTile->SetSortingLayerName(kLayer);
    parts.imgBoardTile->SetSortingOrder(kCaughtTileOrder);
    tile->SetActive(false);
    root->AddComponent<GameplayBoosterKrakenTileVFXUI>()->SetParts(parts);
    return root;
}

// [SECTION] Paintball ----------------------------------------------------------------------------------

// The gun's art points along x, its muzzle at the right end.
constexpr float kGunLength = 1.5f;

GameObject* BuildPaintballOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_Paintball");
    GameplayBoosterOverlayPaintBallUI::Parts parts;
    parts.boosterPaintBallGunAppearContent =
        &Node("GunAppearContent", &root->transform(), BoosterOverlayTemplatesB::kPaintGunFiringPoint)
             ->transform();
    // The gun starts switched off at the root's origin. The firing point is a marker beside it and
    // not its parent, so the gun does not stand there until its own transform is moved.
    GameObject* gun = Node("GunContent", &root->transform());
    Picture(Node("Gun", &gun->transform()), "Image_BoosterFx_PaintGun", kGunLength, kGunOrder);
    // The picture is centred, so its right end is at 0.5 * 1.5 = 0.75 along x. As a child of the
    // gun the marker moves and turns with it, so its world position is the muzzle's at any angle.
    parts.boosterPaintBallGunBarrelContent =
        &Node("Barrel", &gun->transform(), {0.5f * kGunLength, 0, 0})->transform();
    gun->SetActive(false);
    parts.boosterPaintBallGunContent = &gun->transform();
    root->AddComponent<GameplayBoosterOverlayPaintBallUI>()->SetParts(parts);
    return root;
}

GameObject* BuildPaintballTrail() {
    GameObject* root = GameObject::Create(GameplayBoosterPaintBallTrailVFXUI::TemplateName);
    GameplayBoosterPaintBallTrailVFXUI::Parts parts;
    GameObject* container = Node("PaintBallTrailVFX", &root->transform());
    auto* streak = container->AddComponent<engine::TrailRenderer>();
    // Much shorter lived than the cannonball's 0.35 s: at 10 units a second this streak is about
    // 1.2 units long. It draws at 478, the spray at 479 and the ball over both at 480.
    streak->time = 0.12f;
    streak->minVertexDistance = 0.04f;
    streak->widthCurve = engine::WidthCurve::Linear(0.34f, 0.04f);
    streak->SetSortingLayerName(kLayer);
    streak->SetSortingOrder(kBallOrder - 2);
    parts.streak = streak;
    // Drops thrown back off the ball: the system's up points back along the flight.
    GameObject* drops = Node("TrailDrops", &container->transform());
    // Turning by 90 degrees takes the local up (0, 1) to (-1, 0). That is backwards only while the
    // container's +x points along the flight, so the ball's object has to be turned to face the
    // way it flies.
    drops->transform().SetLocalEulerAngles({0, 0, 90});
    Effect spray;
    spray.sprite = "Image_BoosterFx_PaintDrop";
    spray.loop = true;
    spray.duration = 2;
    spray.rate = 40;
    spray.lifetime = 0.18f;
    spray.shape = ParticleSystem::Shape::Cone;
    spray.angle = 30;
    spray.speedMin = 1.5f, spray.speedMax = 3;
    spray.sizeMin = 0.1f, spray.sizeMax = 0.2f;
    spray.sizeEnd = 0.4f;
    parts.vfxTrail = Particles(drops, spray, kBallOrder - 1);
    parts.vfxRendererTrail = drops->GetComponent<engine::ParticleRenderer>();
    parts.imgBall =
        Picture(Node("Ball", &container->transform()), "Image_BoosterFx_PaintBall", 0.5f, kBallOrder);
    container->SetActive(false);
    parts.goPaintBallTrailVFX = container;
    root->AddComponent<GameplayBoosterPaintBallTrailVFXUI>()->SetParts(parts);
    return root;
}

GameObject* BuildPaintballSplash() {
    GameObject* root = GameObject::Create(GameplayBoosterPaintBallSplashVFXUI::TemplateName);
    GameplayBoosterPaintBallSplashVFXUI::Parts parts;
    GameObject* container = Node("SplashVFX", &root->transform());
    GameObject* holder = Node("Blot", &container->transform());
    // The same layout as the colour haze splash with its own numbers: the glints last 0.3 s
    // instead of 0.4 and the drops 0.4 s instead of 0.55, so this splash is over sooner. The
    // values are not shared; a change to one splash leaves the other as it was.
    parts.imgSplashDrop =
        ScalablePicture(holder, "SplashDrop", "Image_BoosterFx_PaintBlot", 2.5f, kSplashOrder);
    GameObject* glints = Node("VFXSplashDrop", &container->transform());
    Effect shine;
    shine.sprite = "Image_BoosterFx_Spark";
    shine.lifetime = 0.3f;
    shine.bursts = {{0, 3}};
    shine.speedMin = 1, shine.speedMax = 2;
    shine.sizeMin = 0.15f, shine.sizeMax = 0.3f;
    shine.sizeEnd = 0.2f;
    parts.vfxSplashDrop = Particles(glints, shine, kSplashOrder + 2);
    parts.vfxRendererSplashDrop = glints->GetComponent<engine::ParticleRenderer>();
    GameObject* dropsObject = Node("VFXSplash", &container->transform());
    Effect paint;
    paint.sprite = "Image_BoosterFx_PaintDrop";
    paint.lifetime = 0.4f;
    paint.bursts = {{0, 3}};
    paint.speedMin = 2.2f, paint.speedMax = 4.2f;
    paint.sizeMin = 0.2f, paint.sizeMax = 0.36f;
    paint.sizeEnd = 0.5f;
    paint.gravity = 0.9f;
    paint.fadeFrom = 0.5f;
    paint.angle = 70;
    paint.shape = ParticleSystem::Shape::Cone;
    parts.vfxSplash = Particles(dropsObject, paint, kSplashOrder + 1);
    parts.vfxRendererSplash = dropsObject->GetComponent<engine::ParticleRenderer>();
    container->SetActive(false);
    parts.goSplashVFX = container;
    root->AddComponent<GameplayBoosterPaintBallSplashVFXUI>()->SetParts(parts);
    return root;
}

// [SECTION] Storm --------------------------------------------------------------------------------------

GameObject* BuildStormOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_Storm");
    root->AddComponent<GameplayBoosterOverlayStormUI>();
    return root;
}

GameObject* BuildStorm() {
    GameObject* root = GameObject::Create(GameplayBoosterStormVFXUI::TemplateName);
    GameplayBoosterStormVFXUI::Parts parts;
    // Back to front the pieces are the waves at 537, shade 538, smoke 539, outer band 540, inner
    // band 541, eye 542 and lightning 543. The builders below give these as offsets from
    // kStormOrder, so the stack moves as one when that changes.
    GameObject* container = Node("StormVFX", &root->transform());
    // Waves running out over the board from the storm's foot.
    GameObject* wavesObject = Node("Waves", &container->transform());
    Effect waves;
    waves.sprite = "Image_BoosterFx_Ring";
    waves.loop = true;
    waves.duration = 3;
    waves.rate = 2;
    waves.lifetime = 0.8f;
    // With no speed and a radius of 0.01 the rings stay at the centre and only grow. Two a second
    // means one each 0.5 s, and each lives 0.8 s, so a new ring starts before the one ahead has
    // gone.
    waves.speedMin = waves.speedMax = 0;
    waves.radius = 0.01f;
    waves.sizeMin = waves.sizeMax = 1.8f;
    waves.sizeEnd = 2.8f;
    waves.fadeIn = 0.2f;
    waves.fadeFrom = 0.4f;
    waves.color = {0.7f, 0.85f, 1.0f, 0.55f};
    Particles(wavesObject, waves, kStormOrder - 3);
    parts.vfxRendererWaves = wavesObject->GetComponent<engine::ParticleRenderer>();
    // The dark body of the storm, its two cloud bands whirling at their own speeds, and the bright eye.
    Picture(Node("Shade", &container->transform()), "Image_BoosterFx_Glow", 4.8f, kStormOrder - 2)
        ->SetColor(engine::Color(0.12f, 0.16f, 0.32f, 0.75f));
    // Ten frames cover 120 degrees, 12 degrees each. The whirls below play the list in a third of
    // a band's turn: 0.9 / 3 = 0.3 s for the outer one, about 0.18 s for the inner. A frame whose
    // sprite is not found is stored as null, so the others keep their places.
    std::vector<std::shared_ptr<engine::Sprite>> swirl;
    for (int frame = 0; frame < kStormSwirlFrames; ++frame)
        swirl.push_back(
            BoosterOverlayServices::Sprite("Image_BoosterFx_StormSwirl_" + std::to_string(frame)));
    GameObject* outer = Node("OuterBand", &container->transform());
    auto* outerLook =
        Picture(Node("Swirl", &outer->transform()), "Image_BoosterFx_StormSwirl_0", 4.4f, kStormOrder);
    parts.vfxRendererStorm = outerLook;
    // The inner band is given frame 5 where the outer has frame 0, which is 5 * 12 = 60 degrees
    // further round, so the two do not look like one picture at two sizes.
    GameObject* inner = Node("InnerBand", &container->transform());
    auto* innerLook =
        Picture(Node("Swirl", &inner->transform()), "Image_BoosterFx_StormSwirl_5", 3.0f, kStormOrder + 1);
    innerLook->SetColor(engine::Color(0.85f, 0.92f, 1.0f, 0.9f));
    Picture(Node("Eye", &container->transform()), "Image_BoosterFx_Glow", 1.4f, kStormOrder + 2)
        ->SetColor(engine::Color(0.9f, 0.95f, 1.0f, 0.9f));
    // Cloud puffs round the storm, and flashes of lightning in it.
    GameObject* smokeObject = Node("Smoke", &outer->transform());
    Effect smoke;
    smoke.loop = true;
    smoke.duration = 3;
    smoke.rate = 12;
    smoke.lifetime = 0.8f;
    smoke.radius = 1.8f;
    smoke.speedMin = 0.2f, smoke.speedMax = 0.6f;
    smoke.sizeMin = 0.6f, smoke.sizeMax = 1.0f;
    smoke.sizeEnd = 1.4f;
    smoke.fadeIn = 0.25f;
    smoke.fadeFrom = 0.5f;
    smoke.color = {0.55f, 0.6f, 0.75f, 0.8f};
    Particles(smokeObject, smoke, kStormOrder - 1);
    parts.vfxRendererSmoke = smokeObject->GetComponent<engine::ParticleRenderer>();
    Effect bolts;
    bolts.sprite = "Image_BoosterFx_Bolt";
    bolts.loop = true;
    bolts.duration = 3;
    bolts.rate = 7;
    // Seven bolts a second living 0.16 s give 7 * 0.16 = 1.12, about one at a time. They have no
    // speed, so each flashes where it appears.
    bolts.lifetime = 0.16f;
    bolts.radius = 1.5f;
    bolts.speedMin = bolts.speedMax = 0;
    bolts.sizeMin = 0.6f, bolts.sizeMax = 1.0f;
    bolts.color = {1, 0.95f, 0.6f, 1};
    Particles(Node("Lightning", &outer->transform()), bolts, kStormOrder + 3);
    // The outer band goes round in 0.9 s, the inner one faster; the pictures repeat every third of a turn.
    parts.whirls = {{outerLook, swirl, 0.9f / 3}, {innerLook, swirl, 0.55f / 3}};
    container->SetActive(false);
    parts.goStormVFX = container;
    root->AddComponent<GameplayBoosterStormVFXUI>()->SetParts(std::move(parts));
    return root;
}

GameObject* BuildStormTile() {
    GameObject* root = GameObject::Create(GameplayBoosterStormTileVFXUI::TemplateName);
    GameplayBoosterStormTileVFXUI::Parts parts;
    GameObject* vfx = Node("StormTileVFX", &root->transform());
    Effect dust;
    dust.loop = true;
    dust.duration = 2;
    // About four puffs are alive at once (14 * 0.3 = 4.2), drawn at 519 behind the tile at 520. As
    // with the kraken's tile, the effect and the picture are siblings that switch on separately,
    // and the picture has no sprite yet.
    dust.rate = 14;
    dust.lifetime = 0.3f;
    dust.radius = 0.4f;
    dust.speedMin = 0.2f, dust.speedMax = 0.5f;
    dust.sizeMin = 0.3f, dust.sizeMax = 0.5f;
    dust.sizeEnd = 0.4f;
    dust.color = {0.8f, 0.85f, 0.95f, 0.6f};
    Particles(Node("Dust", &vfx->transform()), dust, kStormTileOrder - 1);
    vfx->SetActive(false);
    parts.goStormTileVFX = vfx;
    GameObject* tile = Node("BoardTile", &root->transform());
    parts.imgBoardTile = tile->AddComponent<engine::SpriteRenderer>();
    parts.imgBoardTile->SetSortingLayerName(kLayer);
    parts.imgBoardTile->SetSortingOrder(kStormTileOrder);
    tile->SetActive(false);
    root->AddComponent<GameplayBoosterStormTileVFXUI>()->SetParts(parts);
    return root;
}

// [SECTION] TNT ----------------------------------------------------------------------------------------

GameObject* BuildTntOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_TNT");
    root->AddComponent<GameplayBoosterOverlayTNTUI>();
    return root;
}

// The explosion goes off on the TNT item, which has shrunk to half its size by then: its particles'
// spreads are doubled to make up for it (their sizes are the world's).
GameObject* BuildTnt() {
    GameObject* root = GameObject::Create(GameplayBoosterTNTVFXUI::TemplateName);
    GameplayBoosterTNTVFXUI::Parts parts;
    GameObject* tntObject = Node("Tnt", &root->transform());
    parts.imgTnt = Picture(tntObject, "Image_BoosterFx_Tnt", 2.0f, kTntOrder);
    Effect fuse;
    fuse.sprite = "Image_BoosterFx_Spark";
    fuse.loop = true;
    fuse.duration = 3;
    fuse.rate = 30;
    fuse.lifetime = 0.25f;
    fuse.speedMin = 1, fuse.speedMax = 2;
    fuse.sizeMin = 0.15f, fuse.sizeMax = 0.3f;
    fuse.sizeEnd = 0.2f;
    fuse.color = {1, 0.85f, 0.3f, 1};
    // Under the TNT's picture, which is scaled to its width: the fuse's tip in the picture's own units.
    Particles(Node("FuseSparks", &tntObject->transform(), {0.5f, 0.98f, 0}), fuse, kTntOrder + 1);
    // The same width as the TNT's picture and at the same place, two orders above it, so switching
    // it on covers both the picture at 580 and the fuse's sparks at 581.
    GameObject* flash = Node("TntWhite", &root->transform());
    parts.imgTntWhite = Picture(flash, "Image_BoosterFx_Tnt_White", 2.0f, kTntOrder + 2);
    flash->SetActive(false);

    GameObject* vfx = Node("TNTVFX", &root->transform());
    // The system and its renderer are added together, so the two lists keep the same length and
    // order. The lambda writes to parts by reference, so the calls to it must come before parts is
    // moved into SetParts.
    auto add = [&](const std::string& name, const Effect& e, int order) {
        ParticleSystem* system = Particles(Node(name, &vfx->transform()), e, order);
        parts.vfxParticleList.push_back(system);
        parts.vfxRendererList.push_back(RendererOf(system));
    };
    const Effect glow = Flash("Image_BoosterFx_Glow", 4.6f, 1.15f, 0.4f, {1, 0.6f, 0.2f, 0.95f});
    // Back to front the blast is stacked as glow 599, smoke 600, shockwave 601, burst 602, then
    // sparks and shards together at 603.
    add("Glow", glow, kTntBlastOrder - 1);
    const Effect blast = Flash("Image_BoosterFx_Blast", 3.0f, 1.5f, 0.45f, {}, 0.45f);
    add("Blast", blast, kTntBlastOrder + 2);
    const Effect ring = Flash("Image_BoosterFx_Ring", 1.0f, 5, 0.35f, {1, 0.9f, 0.65f, 0.9f});
    add("Shockwave", ring, kTntBlastOrder + 1);
    Effect smoke;
    smoke.lifetime = 0.9f;
    smoke.bursts = {{0.03f, 8}};
    // At half size, speeds of 3 to 6 come out as 1.5 to 3 world units a second. Starting at 0.03 s
    // and living 0.9 s, the smoke ends at 0.93 s, after the sparks (0.5 s) and the shards (0.6 s).
    smoke.speedMin = 3.0f, smoke.speedMax = 6.0f;
    smoke.sizeMin = 0.8f, smoke.sizeMax = 1.2f;
    smoke.sizeEnd = 1.6f;
    smoke.fadeFrom = 0.3f;
    smoke.color = {0.45f, 0.4f, 0.4f, 0.8f};
    add("Smoke", smoke, kTntBlastOrder);
    Effect sparks;
    sparks.sprite = "Image_BoosterFx_Spark";
    sparks.lifetime = 0.5f;
    sparks.bursts = {{0, 22}};
    sparks.speedMin = 9, sparks.speedMax = 16;
    sparks.sizeMin = 0.25f, sparks.sizeMax = 0.45f;
    sparks.sizeEnd = 0.3f;
    sparks.gravity = 0.4f;
    sparks.color = {1, 0.85f, 0.35f, 1};
    add("Sparks", sparks, kTntBlastOrder + 3);
    Effect shards;
    shards.sprite = "Image_BoosterFx_TntShard";
    shards.lifetime = 0.6f;
    shards.bursts = {{0, 8}};
    shards.speedMin = 6, shards.speedMax = 11;
    shards.sizeMin = 0.3f, shards.sizeMax = 0.5f;
    shards.sizeEnd = 0.6f;
    // Three times the sparks' gravity on a slower throw, 6 to 11 against 9 to 16, so the shards
    // drop in an arc while the sparks fly out much straighter.
    shards.gravity = 1.2f;
    shards.fadeFrom = 0.6f;
    add("Shards", shards, kTntBlastOrder + 3);
    // Only the explosion and the white flash start off. The TNT's own picture and its fuse stay
    // on, so the object shows them as soon as it is active.
    vfx->SetActive(false);
    parts.goTNTVFX = vfx;
    root->AddComponent<GameplayBoosterTNTVFXUI>()->SetParts(std::move(parts));
    return root;
}

}  // namespace

// [SECTION] Registration -------------------------------------------------------------------------------

void BoosterOverlayTemplatesB::Register() {
    using BoosterOverlayPieces::RegisterOnce;
    // BoosterOverlayTemplates::Register calls this after its own set. The names given as text here
    // are repeated in the builders and have to be changed together with them.
    RegisterOnce("GameplayBoosterOverlay_Kraken", BuildKrakenOverlay);
    RegisterOnce(GameplayBoosterKrakenOctopusArmVFXUI::TemplateName, BuildKrakenArm);
    RegisterOnce(GameplayBoosterKrakenTileVFXUI::TemplateName, BuildKrakenTile);
    RegisterOnce("GameplayBoosterOverlay_Paintball", BuildPaintballOverlay);
    RegisterOnce(GameplayBoosterPaintBallTrailVFXUI::TemplateName, BuildPaintballTrail);
    RegisterOnce(GameplayBoosterPaintBallSplashVFXUI::TemplateName, BuildPaintballSplash);
    RegisterOnce("GameplayBoosterOverlay_Storm", BuildStormOverlay);
    RegisterOnce(GameplayBoosterStormVFXUI::TemplateName, BuildStorm);
    RegisterOnce(GameplayBoosterStormTileVFXUI::TemplateName, BuildStormTile);
    RegisterOnce("GameplayBoosterOverlay_TNT", BuildTntOverlay);
    RegisterOnce(GameplayBoosterTNTVFXUI::TemplateName, BuildTnt);
}
