#pragma once
// The building blocks the booster overlays' templates share: named objects, pictures of the overlays'
// art sized in world units, one-shot and looping particle effects, the landing explosions, and the
// registration of a template in the group "Game". Everything is drawn on the overlay layer.
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Math.h"
#include "presentation/board/boosters/GameplayBoosterExplosionVFXUI.h"

namespace engine {
class GameObject;
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace BoosterOverlayPieces {

// An object under `parent`, at `local`.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vec3 local = {});

// A sprite of the overlays' art, drawn `width` units wide (its own proportions kept).
engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, float width, int order);

// Picture sizes a sprite by its object's scale: this keeps that size on a holder, so the picture's own
// scale can be tweened from nothing to 1.
engine::SpriteRenderer* ScalablePicture(engine::GameObject* holder, const std::string& name,
                                        const std::string& sprite, float width, int order);

struct Burst {
    float time;
    int count;
};

// One particle effect: a one-shot of `duration` seconds, its bursts and rate, the particles' life,
// speed, size and colour, shrinking or growing and fading over their life.
struct Effect {
    std::string sprite = "Image_BoosterFx_Smoke";
    float duration = 0.5f;
    float lifetime = 0.5f;
    float delay = 0;
    float speedMin = 1, speedMax = 2;
    float sizeMin = 0.4f, sizeMax = 0.6f;
    engine::Rgba color{};
    float gravity = 0;
    float rate = 0;
    std::vector<Burst> bursts;
    engine::ParticleSystem::Shape shape = engine::ParticleSystem::Shape::Circle;
    float radius = 0.1f;
    float angle = 25;
    engine::Vec3 box{1, 1, 0};
    float sizeEnd = 1;   // size at the end of the life, times the start size
    float fadeFrom = 0;  // the life fraction from which the particle fades out
    float fadeIn = 0;    // the life fraction over which it fades in
    bool loop = false;
    bool additive = false;
};

// One particle that stays where it shows, `size` across, growing `grow` times over its `lifetime`: a
// glow, a blast or a ring running out.
Effect Flash(const std::string& sprite, float size, float grow, float lifetime, engine::Rgba color = {},
             float fadeFrom = 0);

// The effect's particle system and renderer on `go`, playing as soon as the object is active.
engine::ParticleSystem* Particles(engine::GameObject* go, const Effect& e, int order);
engine::Renderer* RendererOf(engine::ParticleSystem* system);

// One effect of a landing explosion: its object's name, the effect and its sorting order.
struct ExplosionLayer {
    std::string name;
    Effect effect;
    int order;
};

// The container "ExplosionVFX" under `root`, off until played, holding the layers in their order.
GameplayBoosterExplosionVFXParts Explosion(engine::GameObject* root,
                                           const std::vector<ExplosionLayer>& layers);

// Registers the builder under `name` in the group "Game", unless a template of that name is there.
void RegisterOnce(const std::string& name, engine::ObjectTemplate::Builder builder);

}  // namespace BoosterOverlayPieces
