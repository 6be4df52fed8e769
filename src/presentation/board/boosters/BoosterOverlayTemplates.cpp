// The booster overlays' templates. Sizes and places are world units (100 sprite pixels to a unit); the
// board's cells are about 1.1 units apart on the play screen.
//
// [SECTION] Drawing helpers
// [SECTION] Skeletons
// [SECTION] Arsenal
// [SECTION] Bomb
// [SECTION] Buffalo rush
// [SECTION] Colour haze
// [SECTION] Registration
#include "presentation/board/boosters/BoosterOverlayTemplates.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/boosters/BoosterOverlayPieces.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/board/boosters/BoosterOverlayTemplatesB.h"
#include "presentation/board/boosters/BoosterOverlayThrowTemplates.h"
#include "presentation/board/boosters/GameplayBoosterArsenalCannonBallExplosionVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterArsenalCannonBallTrailVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterBuffaloRushVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterColorHazeBucketVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterColorHazeSplashVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayArsenalUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayBombUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayBuffaloRushUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayColorHazeUI.h"
#include "services/scenes/AnimViewController.h"
#include "services/scenes/TimelineAnimator.h"

namespace {

using namespace BoosterOverlayPieces;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

const char* const kLayer = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME;

// Sorting orders on the overlay layer, back to front.
constexpr int kSplashOrder = 100;
// Builders add small offsets to these bases: the bucket uses 200 and 201, the cannonball 318 to
// 321, the explosions 339 to 343. A new base or a larger offset has to stay clear of these ranges,
// or pieces of one effect would draw between the pieces of another.
constexpr int kBucketOrder = 200;
constexpr int kCannonOrder = 300;
constexpr int kBallOrder = 320;
constexpr int kExplosionOrder = 340;

// [SECTION] Drawing helpers ----------------------------------------------------------------------------

engine::SkeletonRenderer* SkeletonLook(GameObject* go, int order) {
    auto* renderer = go->AddComponent<engine::SkeletonRenderer>();
    renderer->SetSpriteLookup([](const std::string& name) { return BoosterOverlayServices::Sprite(name); });
    renderer->SetSortingLayerName(kLayer);
    renderer->SetSortingOrder(order);
    return renderer;
}

// [SECTION] Skeletons ----------------------------------------------------------------------------------

}  // namespace

std::shared_ptr<const engine::SkeletonData> BoosterOverlayTemplates::CannonSkeleton() {
    // Built on the first call and then shared: later calls return the same const data, so nothing
    // in it can differ from one cannon to the next. Bones name their parent by the index AddBone
    // returned, so a parent has to be added before its children; -1 marks the root.
    static const std::shared_ptr<const engine::SkeletonData> cannon = [] {
        auto s = std::make_shared<engine::SkeletonData>("Cannon");
        // The root sits at the muzzle's mount, so that the cannon grows about the place its balls leave.
        const int root = s->AddBone("root", -1, {0, 0, 0});
        const int body = s->AddBone("body", root, {-1.2f, -0.97f, 0});
        // The barrel's pivot is at (-1.2 + 0.1, -0.97 + 0.28) = (-1.1, -0.69) from the root, and
        // its picture ends 0.55 + 1.5 / 2 = 1.3 along it. At 32 degrees that end lies 1.10 right
        // and 0.69 up from the pivot, which is the root itself. Changing an offset, the angle or
        // the picture's width moves the barrel's mouth off the point the balls leave from.
        const int barrel = s->AddBone("barrel", body, {0.1f, 0.28f, 0}, 32);
        const int wheel = s->AddBone("wheel", body, {-0.12f, -0.18f, 0});
        s->AddSlot("carriage", body);
        s->AddSlot("barrel", barrel);
        s->AddSlot("wheel", wheel);
        s->SetAttachment("default", "carriage",
                         {"Image_BoosterFx_Cannon_Carriage", {1.3f, 0.65f}, {0.05f, -0.05f}});
        s->SetAttachment("default", "barrel", {"Image_BoosterFx_Cannon_Barrel", {1.5f, 0.75f}, {0.55f, 0}});
        s->SetAttachment("default", "wheel", {"Image_BoosterFx_Cannon_Wheel", {0.72f, 0.72f}, {0, 0}});
        using K = engine::SkeletonAnimationClip::Key;
        // The root swells past full size, to 1.15 at 0.18 s, and settles on exactly 1 at 0.3 s.
        // The other two clips do not key the root's scale, so they count on the cannon resting at
        // full size.
        s->AddAnimation("Appear", 0.3f)
            .Scale("root", {K{0, 0.2f, 0.2f}, K{0.18f, 1.15f, 1.15f, engine::Ease::OutQuad}, K{0.3f, 1, 1}});
        // The barrel kicks back by (-0.22, -0.14), a slope of about 32 degrees like the barrel's
        // own angle, so the recoil runs along its length and not across it. The barrel's shift and
        // the body's squash are back at their starting values at 0.3 s, so repeated shots do not
        // push the cannon out of place.
        s->AddAnimation("Fire", 0.3f)
            .Translate("barrel", {K{0, 0, 0}, K{0.06f, -0.22f, -0.14f, engine::Ease::OutQuad}, K{0.3f, 0, 0}})
            .Scale("body", {K{0, 1, 1}, K{0.08f, 1.08f, 0.9f}, K{0.3f, 1, 1}})
            .Rotate("wheel", {K{0, 0}, K{0.3f, 40}});
        s->AddAnimation("Idle", 0.6f, true)
            .Rotate("barrel", {K{0, 0}, K{0.3f, 3, 0, engine::Ease::InOutQuad},
                               K{0.6f, 0, 0, engine::Ease::InOutQuad}});
        return s;
    }();
    return cannon;
}

std::shared_ptr<const engine::SkeletonData> BoosterOverlayTemplates::BuffaloSkeleton() {
    static const std::shared_ptr<const engine::SkeletonData> buffalo = [] {
        auto s = std::make_shared<engine::SkeletonData>("Buffalo");
        const int root = s->AddBone("root", -1, {0, 0, 0});
        const int body = s->AddBone("body", root, {0, 0.12f, 0});
        const int head = s->AddBone("head", body, {0.72f, -0.02f, 0});
        const int frontFar = s->AddBone("legFrontFar", body, {0.4f, -0.32f, 0});
        const int backFar = s->AddBone("legBackFar", body, {-0.42f, -0.3f, 0});
        const int frontNear = s->AddBone("legFrontNear", body, {0.5f, -0.34f, 0});
        const int backNear = s->AddBone("legBackNear", body, {-0.32f, -0.32f, 0});
        // Slots go from back to front: the two far legs, the body and head, then the two near
        // legs, which puts the body between the pairs of legs.
        s->AddSlot("legFrontFar", frontFar);
        s->AddSlot("legBackFar", backFar);
        s->AddSlot("body", body);
        s->AddSlot("head", head);
        s->AddSlot("legFrontNear", frontNear);
        s->AddSlot("legBackNear", backNear);
        const engine::Rgba far{0.68f, 0.68f, 0.7f, 1};
        // The picture is 0.5 high and centred 0.2 below the bone, so its top edge is 0.25 - 0.2 =
        // 0.05 above it: the leg swings about a point just inside its top, like a hip.
        const engine::SkeletonAttachment leg{"Image_BoosterFx_Buffalo_Leg", {0.24f, 0.5f}, {0, -0.2f}};
        engine::SkeletonAttachment farLeg = leg;
        farLeg.tint = far;
        s->SetAttachment("default", "legFrontFar", farLeg);
        s->SetAttachment("default", "legBackFar", farLeg);
        s->SetAttachment("default", "legFrontNear", leg);
        s->SetAttachment("default", "legBackNear", leg);
        s->SetAttachment("default", "body", {"Image_BoosterFx_Buffalo_Body", {1.6f, 1.05f}, {0, 0}});
        s->SetAttachment("default", "head",
                         {"Image_BoosterFx_Buffalo_Head", {0.82f, 0.82f}, {0.12f, -0.08f}});
        using K = engine::SkeletonAnimationClip::Key;
        const float T = 0.36f;
        // One full swing per loop: phase 1 goes from 32 degrees to -32 at 0.18 s and back to 32 at
        // 0.36 s, and phase -1 does the opposite. Equal first and last keys keep the loop free of
        // a jump.
        auto stride = [&](float phase) {
            return std::vector<K>{K{0, 32 * phase}, K{T / 2, -32 * phase, 0, engine::Ease::InOutQuad},
                                  K{T, 32 * phase, 0, engine::Ease::InOutQuad}};
        };
        // Legs move in diagonal pairs: the near front with the far back, and the other two against
        // them. The body rises twice in a loop, to 0.07 at 0.09 s and at 0.27 s, once for each
        // half swing, and is down at 0, 0.18 and 0.36 s, when the legs are spread furthest. The
        // head and legs hang from the body, so they ride along without vertical keys of their own.
        s->AddAnimation("Running", T, true)
            .Rotate("legFrontNear", stride(1))
            .Rotate("legBackFar", stride(1))
            .Rotate("legFrontFar", stride(-1))
            .Rotate("legBackNear", stride(-1))
            .Translate(
                "body",
                {K{0, 0, 0}, K{T / 4, 0, 0.07f, engine::Ease::OutQuad}, K{T / 2, 0, 0, engine::Ease::InQuad},
                 K{3 * T / 4, 0, 0.07f, engine::Ease::OutQuad}, K{T, 0, 0, engine::Ease::InQuad}})
            .Rotate("head", {K{0, -4}, K{T / 2, 5, 0, engine::Ease::InOutQuad},
                             K{T, -4, 0, engine::Ease::InOutQuad}});
        return s;
    }();
    return buffalo;
}

namespace {

// [SECTION] Arsenal ------------------------------------------------------------------------------------

GameObject* BuildArsenalOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_Arsenal");
    // The content stands at the muzzle point, and the cannon and the Muzzle node sit at its
    // origin. Since the skeleton's root is also where the barrel's mouth rests, Muzzle marks that
    // mouth; the recoil moves the barrel but not this node.
    GameObject* content = Node("CannonContent", &root->transform(), BoosterOverlayTemplates::kCannonMuzzle);
    GameObject* cannon = Node("Cannon", &content->transform());
    auto* skeleton = cannon->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(BoosterOverlayTemplates::CannonSkeleton());
    skeleton->sortingLayerName = kLayer;
    auto* look = SkeletonLook(cannon, kCannonOrder);
    GameObject* muzzle = Node("Muzzle", &content->transform());
    content->SetActive(false);
    auto* overlay = root->AddComponent<GameplayBoosterOverlayArsenalUI>();
    overlay->SetParts({skeleton, look, &content->transform(), &muzzle->transform()});
    return root;
}

GameObject* BuildCannonBall() {
    GameObject* root = GameObject::Create(GameplayBoosterArsenalCannonBallTrailVFXUI::TemplateName);
    GameplayBoosterArsenalCannonBallTrailVFXUI::Parts parts;
    GameObject* trail = Node("TrailVFX", &root->transform());
    auto* line = trail->AddComponent<engine::TrailRenderer>();
    // Trail points live 0.35 s and a new one is laid after 0.05 units of movement, so the streak's
    // length follows the ball's speed: at 10 units a second it is about 3.5 units long. It draws
    // at 318, behind the smoke at 319 and the ball at 320.
    line->time = 0.35f;
    line->minVertexDistance = 0.05f;
    line->widthCurve = engine::WidthCurve::Linear(0.42f, 0.05f);
    line->colorGradient =
        engine::Gradient::Between(engine::Color(1, 0.97f, 0.86f, 0.85f), engine::Color(0.7f, 0.7f, 0.75f, 0));
    line->SetSortingLayerName(kLayer);
    line->SetSortingOrder(kBallOrder - 2);
    Effect smoke;
    smoke.lifetime = 0.45f;
    smoke.duration = 5;
    smoke.loop = true;
    smoke.rate = 40;
    smoke.speedMin = 0.1f, smoke.speedMax = 0.4f;
    smoke.sizeMin = 0.3f, smoke.sizeMax = 0.5f;
    smoke.sizeEnd = 1.8f;
    smoke.color = {0.92f, 0.92f, 0.95f, 0.7f};
    parts.vfxSmokeTrail = Particles(trail, smoke, kBallOrder - 1);
    // Particles puts the renderer on the object it is given, so it can be fetched only after that
    // call. The trail object carries two renderers, the line's and the smoke's, and the type asked
    // for picks the smoke's.
    parts.vfxRendererSmokeTrail = trail->GetComponent<engine::ParticleRenderer>();
    GameObject* puff = Node("SmokePuff", &trail->transform());
    Effect burst;
    burst.lifetime = 0.4f;
    burst.bursts = {{0, 8}};
    burst.speedMin = 1.2f, burst.speedMax = 2.4f;
    burst.sizeMin = 0.4f, burst.sizeMax = 0.7f;
    burst.sizeEnd = 2;
    burst.color = {1, 0.95f, 0.85f, 0.85f};
    parts.vfxSmokePuff = Particles(puff, burst, kBallOrder + 1);
    parts.vfxRendererSmokePuff = puff->GetComponent<engine::ParticleRenderer>();
    GameObject* ball = Node("CannonBall", &root->transform());
    Picture(ball, "Image_BoosterFx_CannonBall", 0.85f, kBallOrder);
    parts.goTrailVFX = trail;
    parts.goCannonBall = ball;
    // Trail and ball are siblings, both off at first, so either can be hidden alone: putting out
    // the ball leaves the line and the smoke free to fade. The puff sits under the trail and goes
    // on and off with it.
    trail->SetActive(false);
    ball->SetActive(false);
    root->AddComponent<GameplayBoosterArsenalCannonBallTrailVFXUI>()->SetParts(parts);
    return root;
}

GameObject* BuildCannonBallExplosion() {
    GameObject* root = GameObject::Create(GameplayBoosterArsenalCannonBallExplosionVFXUI::TemplateName);
    Effect smoke;
    smoke.lifetime = 0.8f;
    // The smoke starts 0.02 s in and lives 0.8 s, so it lasts until 0.82 s, longer than the sparks
    // (0.45 s) and the waves (0.16 + 0.45 = 0.61 s). Giving it a longer life makes the whole
    // explosion longer.
    smoke.bursts = {{0.02f, 9}};
    smoke.speedMin = 0.8f, smoke.speedMax = 2.0f;
    smoke.sizeMin = 0.7f, smoke.sizeMax = 1.1f;
    smoke.sizeEnd = 1.7f;
    smoke.fadeFrom = 0.3f;
    smoke.color = {0.55f, 0.5f, 0.5f, 0.75f};
    const Effect glow = Flash("Image_BoosterFx_Glow", 3.2f, 1.3f, 0.35f, {1, 0.62f, 0.2f, 0.9f});
    const Effect hit = Flash("Image_BoosterFx_Blast", 1.5f, 1.6f, 0.28f, {}, 0.4f);
    const Effect ring = Flash("Image_BoosterFx_Ring", 0.6f, 5, 0.35f, {1, 0.9f, 0.7f, 0.9f});
    Effect sparks;
    sparks.sprite = "Image_BoosterFx_Spark";
    sparks.lifetime = 0.45f;
    sparks.bursts = {{0, 14}};
    sparks.speedMin = 3, sparks.speedMax = 6.5f;
    sparks.sizeMin = 0.2f, sparks.sizeMax = 0.4f;
    sparks.sizeEnd = 0.3f;
    sparks.gravity = 0.3f;
    sparks.color = {1, 0.85f, 0.35f, 1};
    Effect waves = ring;
    waves.bursts = {{0.08f, 1}, {0.16f, 1}};
    waves.lifetime = 0.45f;
    waves.sizeEnd = 3.5f;
    waves.color = {1, 0.7f, 0.35f, 0.6f};
    root->AddComponent<GameplayBoosterArsenalCannonBallExplosionVFXUI>()->SetParts(
        Explosion(root, {{"Smoke", smoke, kExplosionOrder},
                         {"GlowBackground", glow, kExplosionOrder - 1},
                         {"Hit", hit, kExplosionOrder + 2},
                         {"Shockwave", ring, kExplosionOrder + 1},
                         {"Noise", sparks, kExplosionOrder + 3},
                         {"Waves", waves, kExplosionOrder + 1}}));
    return root;
}

// [SECTION] Bomb ---------------------------------------------------------------------------------------

constexpr float kBlastDuration = 0.6f;

GameObject* BuildBombOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_Bomb");
    GameplayBoosterOverlayBombUI::Parts parts;
    // A warm glow where the bomb swells, gone with it when it explodes.
    GameObject* content = Node("Content", &root->transform(), BoosterOverlayTemplates::kBombStart);
    Picture(Node("Glow", &content->transform()), "Image_BoosterFx_Glow", 3.4f, kCannonOrder - 5)
        ->SetColor(engine::Color(1, 0.8f, 0.4f, 0.55f));
    parts.goContent = content;
    // Three nodes share this place: the content with the glow, this bare marker and the bomb. The
    // marker is a sibling of the bomb, so it still gives the starting point after the bomb has
    // moved.
    parts.transformBoosterStartPosition =
        &Node("StartPosition", &root->transform(), BoosterOverlayTemplates::kBombStart)->transform();
    GameObject* bomb = Node("Booster", &root->transform(), BoosterOverlayTemplates::kBombStart);
    bomb->transform().SetLocalScale({0, 0, 0});
    parts.transformBooster = &bomb->transform();
    GameObject* sprite = Node("Sprite", &bomb->transform());
    parts.spriteRendererBooster = Picture(sprite, "Image_BoosterFx_Bomb", 2.1f, kCannonOrder);
    // Placed under the bomb and not under Sprite, whose scale is set to fit the picture's width,
    // so the offset is in the bomb's own units: a picture 2.1 wide reaches 1.05 to the right, and
    // 0.9 lies just inside that edge.
    GameObject* fuse = Node("FuseSparks", &bomb->transform(), {0.9f, 0.98f, 0});
    Effect sparks;
    sparks.sprite = "Image_BoosterFx_Spark";
    sparks.loop = true;
    sparks.duration = 5;
    sparks.rate = 30;
    sparks.lifetime = 0.3f;
    sparks.speedMin = 1, sparks.speedMax = 2.2f;
    sparks.sizeMin = 0.15f, sparks.sizeMax = 0.3f;
    sparks.sizeEnd = 0.2f;
    sparks.color = {1, 0.85f, 0.3f, 1};
    Particles(fuse, sparks, kCannonOrder + 1);

    // The explosion: the burst pops out and fades, a ring runs out, smoke rolls; its end is the clip's.
    GameObject* blast = Node("Blast", &bomb->transform());
    GameObject* burst = Node("Burst", &blast->transform());
    engine::SpriteRenderer* burstLook = Picture(burst, "Image_BoosterFx_Blast", 2.4f, kExplosionOrder);
    // Read after Picture has set the scale that makes the art 2.4 units wide. The pose multiplies
    // this base; writing the bare factor instead would lose the fitted size. The ring's base below
    // is kept for the same reason.
    const Vec3 burstScale = burst->transform().localScale();
    GameObject* ringObject = Node("Ring", &blast->transform());
    engine::SpriteRenderer* ringLook = Picture(ringObject, "Image_BoosterFx_Ring", 1.2f, kExplosionOrder - 1);
    ringLook->SetColor(engine::Color(1, 0.85f, 0.55f, 1));
    const Vec3 ringScale = ringObject->transform().localScale();
    GameObject* smoke = Node("Smoke", &blast->transform());
    Effect roll;
    roll.lifetime = 0.6f;
    roll.bursts = {{0, 10}};
    roll.speedMin = 1.2f, roll.speedMax = 2.6f;
    roll.sizeMin = 0.6f, roll.sizeMax = 1.0f;
    roll.sizeEnd = 1.8f;
    roll.fadeFrom = 0.3f;
    roll.color = {0.5f, 0.45f, 0.45f, 0.8f};
    Particles(smoke, roll, kExplosionOrder + 1);
    blast->SetActive(false);
    auto* anim = blast->AddComponent<app::AnimViewController>();
    auto* animator = blast->AddComponent<app::TimelineAnimator>();
    app::TimelineAnimator::State state;
    state.name = GameplayBoosterOverlayBombUI::BlastState;
    state.duration = kBlastDuration;
    state.pose = [blast, burst, burstLook, burstScale, ringObject, ringLook, ringScale](float t) {
        // The blast is built switched off and the pose turns it on, so playing the state shows it
        // without a separate call.
        if (!blast->activeSelf())
            blast->SetActive(true);
        const float x = t / kBlastDuration;
        // The burst snaps from 0.4 to 1.3 of its base in the first 0.3 of the clip (0.18 s), then
        // creeps on to 1.37. Both branches give 1.3 at x = 0.3, so there is no jump. At t = 0.09,
        // x = 0.15 and the factor is 0.4 + 0.9 * 0.5 = 0.85.
        const float pop = x < 0.3f ? 0.4f + 0.9f * (x / 0.3f) : 1.3f + 0.1f * (x - 0.3f);
        burst->transform().SetLocalScale(burstScale * pop);
        // Solid until x = 0.45 (0.27 s), then a straight fade to 0 at the end; at x = 0.725 it is
        // half gone. The lower bound keeps a time past the end from giving a negative alpha.
        burstLook->SetAlpha(x < 0.45f ? 1.0f : std::max(0.0f, 1 - (x - 0.45f) / 0.55f));
        // The ring's factor runs from 0.6 to 4, so its 1.2 unit picture grows from 0.72 to 4.8
        // units, before the bomb's own scale, while it fades evenly over the clip.
        ringObject->transform().SetLocalScale(ringScale * (0.6f + 3.4f * x));
        ringLook->SetAlpha(std::max(0.0f, 1 - x));
    };
    // Hides the blast first and reports the end after, so code that reacts to the report finds it
    // already off. A pose applied after this event would switch the blast on again.
    state.events.push_back({kBlastDuration, [blast, anim] {
                                blast->SetActive(false);
                                anim->OnAnimationFinished();
                            }});
    animator->AddState(std::move(state));
    parts.animatorBooster = animator;
    parts.animViewControllerBooster = anim;
    content->SetActive(false);
    bomb->SetActive(false);
    root->AddComponent<GameplayBoosterOverlayBombUI>()->SetParts(parts);
    return root;
}

// [SECTION] Buffalo rush -------------------------------------------------------------------------------

constexpr int kBuffaloesPerHerd = 3;

GameObject* BuildBuffaloRushOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_BuffaloRush");
    root->AddComponent<GameplayBoosterOverlayBuffaloRushUI>();
    return root;
}

GameObject* BuildHerd() {
    GameObject* root = GameObject::Create(GameplayBoosterBuffaloRushVFXUI::TemplateName);
    GameplayBoosterBuffaloRushVFXUI::Parts parts;
    GameObject* container = Node("BuffaloRushVFX", &root->transform());
    parts.goBuffaloRushVFX = container;
    // One cloud serves the whole herd. It draws one order below the buffaloes, and 45 puffs a
    // second living 0.7 s keep about 31 in the air.
    GameObject* dust = Node("Dust", &container->transform(), {1.4f, -0.45f, 0});
    Effect cloud;
    cloud.loop = true;
    cloud.duration = 5;
    cloud.rate = 45;
    cloud.lifetime = 0.7f;
    cloud.shape = ParticleSystem::Shape::Box;
    cloud.box = {3.6f, 0.2f, 0};
    cloud.speedMin = 0.3f, cloud.speedMax = 1.0f;
    cloud.sizeMin = 0.6f, cloud.sizeMax = 1.0f;
    cloud.sizeEnd = 1.9f;
    cloud.fadeFrom = 0.3f;
    cloud.color = {0.93f, 0.84f, 0.66f, 0.9f};
    parts.vfxSmokeTrailList.push_back(
        Particles(dust, cloud, GameplayBoosterBuffaloRushVFXUI::BaseSortingOrder - 1));
    // Systems and renderers go into two lists in step, so entry i of one belongs to entry i of the
    // other; the buffaloes below fill their pair of lists the same way.
    parts.vfxRendererSmokeTrailList.push_back(dust->GetComponent<engine::ParticleRenderer>());
    for (int i = 0; i < kBuffaloesPerHerd; ++i) {
        // The buffaloes are left at the container's origin with the same sorting order; spacing
        // them is not done here. Each has its own SkeletonAnimation over the one shared skeleton,
        // so they can run out of step.
        GameObject* buffalo = Node("Buffalo" + std::to_string(i), &container->transform());
        auto* skeleton = buffalo->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(BoosterOverlayTemplates::BuffaloSkeleton());
        skeleton->sortingLayerName = kLayer;
        parts.skeletonAnimationBuffaloList.push_back(skeleton);
        parts.rendererBuffaloList.push_back(
            SkeletonLook(buffalo, GameplayBoosterBuffaloRushVFXUI::BaseSortingOrder));
    }
    container->SetActive(false);
    root->AddComponent<GameplayBoosterBuffaloRushVFXUI>()->SetParts(std::move(parts));
    return root;
}

// [SECTION] Colour haze --------------------------------------------------------------------------------

GameObject* BuildColorHazeOverlay() {
    GameObject* root = GameObject::Create("GameplayBoosterOverlay_ColorHaze");
    GameplayBoosterOverlayColorHazeUI::Parts parts;
    parts.transformPathMiddle =
        &Node("PathMiddle", &root->transform(), BoosterOverlayTemplates::kBucketPathMiddle)->transform();
    parts.transformPathEnd =
        &Node("PathEnd", &root->transform(), BoosterOverlayTemplates::kBucketPathEnd)->transform();
    root->AddComponent<GameplayBoosterOverlayColorHazeUI>()->SetParts(parts);
    return root;
}

GameObject* BuildBucket() {
    GameObject* root = GameObject::Create(GameplayBoosterColorHazeBucketVFXUI::TemplateName);
    GameplayBoosterColorHazeBucketVFXUI::Parts parts;
    GameObject* container = Node("ColorHazeBucketVFX", &root->transform());
    // The two looks are siblings and only the upright one starts on, so switching the container on
    // shows the upright bucket. In each look the paint is a renderer of its own, one order above
    // the bucket, so its colour can be set without touching the bucket's.
    GameObject* upright = Node("Default", &container->transform());
    parts.imgBucketBody =
        Picture(Node("Body", &upright->transform()), "Image_BoosterFx_Bucket_Body", 1.8f, kBucketOrder);
    parts.imgBucketTitle =
        Picture(Node("Title", &upright->transform()), "Image_BoosterFx_Bucket_Paint", 1.8f, kBucketOrder + 1);
    GameObject* tipped = Node("Down", &container->transform());
    parts.imgBucketDown =
        Picture(Node("Bucket", &tipped->transform()), "Image_BoosterFx_Bucket_Down", 2.2f, kBucketOrder);
    parts.imgBucketSplash =
        Picture(Node("Splash", &tipped->transform()), "Image_BoosterFx_Bucket_Spill", 2.2f, kBucketOrder + 1);
    // The bucket lands turned half round: its tipped look is drawn turned back, so it lies mouth right
    // with the paint running out onto the board.
    tipped->transform().SetLocalEulerAngles({0, 0, 180});
    tipped->SetActive(false);
    parts.goColorHazeBucketVFX = container;
    parts.goColorHazeBucketDefault = upright;
    parts.goColorHazeBucketDown = tipped;
    container->SetActive(false);
    root->AddComponent<GameplayBoosterColorHazeBucketVFXUI>()->SetParts(parts);
    return root;
}

GameObject* BuildSplash() {
    GameObject* root = GameObject::Create(GameplayBoosterColorHazeSplashVFXUI::TemplateName);
    GameplayBoosterColorHazeSplashVFXUI::Parts parts;
    GameObject* container = Node("ColorHazeSplashVFX", &root->transform());
    // The blot's own scale grows from nothing to the splash's size.
    GameObject* holder = Node("Blot", &container->transform());
    // The blot draws at 100, the drops at 101 and the glints at 102, so the flying paint crosses
    // over the blot and not under it.
    parts.imgSplashDrop =
        ScalablePicture(holder, "SplashDrop", "Image_BoosterFx_PaintBlot", 2.5f, kSplashOrder);
    GameObject* glints = Node("VFXSplashDrop", &container->transform());
    Effect shine;
    shine.sprite = "Image_BoosterFx_Spark";
    shine.lifetime = 0.4f;
    shine.bursts = {{0, 3}};
    shine.speedMin = 1, shine.speedMax = 2;
    shine.sizeMin = 0.15f, shine.sizeMax = 0.3f;
    shine.sizeEnd = 0.2f;
    parts.vfxSplashDrop = Particles(glints, shine, kSplashOrder + 2);
    parts.vfxRendererSplashDrop = glints->GetComponent<engine::ParticleRenderer>();
    GameObject* drops = Node("VFXSplash", &container->transform());
    Effect paint;
    paint.sprite = "Image_BoosterFx_PaintDrop";
    paint.lifetime = 0.55f;
    paint.bursts = {{0, 3}};
    paint.speedMin = 2.2f, paint.speedMax = 4.2f;
    paint.sizeMin = 0.22f, paint.sizeMax = 0.4f;
    paint.sizeEnd = 0.5f;
    paint.gravity = 0.9f;
    paint.fadeFrom = 0.5f;
    paint.angle = 70;
    paint.shape = ParticleSystem::Shape::Cone;
    parts.vfxSplash = Particles(drops, paint, kSplashOrder + 1);
    parts.vfxRendererSplash = drops->GetComponent<engine::ParticleRenderer>();
    parts.goColorHazeSplashVFX = container;
    container->SetActive(false);
    root->AddComponent<GameplayBoosterColorHazeSplashVFXUI>()->SetParts(parts);
    return root;
}

}  // namespace

// [SECTION] Registration -------------------------------------------------------------------------------

void BoosterOverlayTemplates::Register() {
    using BoosterOverlayPieces::RegisterOnce;
    // The overlays' names are written twice, here and as the object's name in the builder, so a
    // change has to be made in both places. The effects take theirs from their class's
    // TemplateName in both places and cannot drift apart.
    RegisterOnce("GameplayBoosterOverlay_Arsenal", BuildArsenalOverlay);
    RegisterOnce(GameplayBoosterArsenalCannonBallTrailVFXUI::TemplateName, BuildCannonBall);
    RegisterOnce(GameplayBoosterArsenalCannonBallExplosionVFXUI::TemplateName, BuildCannonBallExplosion);
    RegisterOnce("GameplayBoosterOverlay_Bomb", BuildBombOverlay);
    RegisterOnce("GameplayBoosterOverlay_BuffaloRush", BuildBuffaloRushOverlay);
    RegisterOnce(GameplayBoosterBuffaloRushVFXUI::TemplateName, BuildHerd);
    RegisterOnce("GameplayBoosterOverlay_ColorHaze", BuildColorHazeOverlay);
    RegisterOnce(GameplayBoosterColorHazeBucketVFXUI::TemplateName, BuildBucket);
    RegisterOnce(GameplayBoosterColorHazeSplashVFXUI::TemplateName, BuildSplash);
    // This call and the next bring in the other two sets, so one call to this Register covers all
    // three.
    BoosterOverlayThrowTemplates::Register();
    BoosterOverlayTemplatesB::Register();
}
