/*
 * Turns short descriptions of pictures and particle effects into engine objects on one shared
 * sorting layer. Node makes the object, Picture or Particles adds the components to it, and
 * Explosion combines both steps for a list of layers. Sprites are fetched through
 * BoosterOverlayServices while the objects are being built, so that lookup has to work by then.
 * Flash only fills in an Effect and creates nothing until it is passed to Particles.
 */
#include "presentation/board/boosters/BoosterOverlayPieces.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "services/assets/MainKey.h"

namespace BoosterOverlayPieces {

namespace {

const char* const kLayer = PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME;

}  // namespace

engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vec3 local) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(local);
    return go;
}

engine::SpriteRenderer* Picture(engine::GameObject* go, const std::string& sprite, float width, int order) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(BoosterOverlayServices::Sprite(sprite));
    renderer->SetSortingLayerName(kLayer);
    renderer->SetSortingOrder(order);
    // Without a sprite, or with one of zero width, the scale stays as it was, which avoids
    // dividing by zero. Otherwise a sprite 4 units wide asked for at width 2 gets k = 0.5 on both
    // axes, replacing any scale the object had.
    if (const auto& s = renderer->sprite(); s && s->size().x > 0) {
        const float k = width / s->size().x;
        go->transform().SetLocalScale({k, k, 1});
    }
    return renderer;
}

engine::SpriteRenderer* ScalablePicture(engine::GameObject* holder, const std::string& name,
                                        const std::string& sprite, float width, int order) {
    engine::GameObject* go = Node(name, &holder->transform());
    engine::SpriteRenderer* renderer = Picture(go, sprite, width, order);
    // The order matters: Picture has just written the fitted scale to the child, so it is copied
    // to the holder before the child is reset to 1. The holder's earlier scale is lost, and its
    // other children are scaled too.
    holder->transform().SetLocalScale(go->transform().localScale());
    go->transform().SetLocalScale({1, 1, 1});
    return renderer;
}

Effect Flash(const std::string& sprite, float size, float grow, float lifetime, engine::Rgba color,
             float fadeFrom) {
    Effect flash;
    flash.sprite = sprite;
    flash.lifetime = lifetime;
    // One burst of one particle at time 0, with the default rate of 0, gives a single particle.
    // With size 2 and grow 1.5 it ends 3 units across.
    flash.bursts = {{0, 1}};
    flash.speedMin = flash.speedMax = 0;
    flash.sizeMin = flash.sizeMax = size;
    flash.sizeEnd = grow;
    flash.color = color;
    flash.fadeFrom = fadeFrom;
    return flash;
}

engine::ParticleSystem* Particles(engine::GameObject* go, const Effect& e, int order) {
    auto* system = go->AddComponent<engine::ParticleSystem>();
    // Each system draws its own seed, so two built from the same effect need not play alike.
    system->SetRandomSeed(static_cast<std::uint64_t>(engine::Random::Range(1, 1 << 30)));
    system->main.duration = e.duration;
    system->main.loop = e.loop;
    system->main.startDelay = engine::ParticleRange::Constant(e.delay);
    system->main.startLifetime = engine::ParticleRange::Constant(e.lifetime);
    system->main.startSpeed = engine::ParticleRange::Between(e.speedMin, e.speedMax);
    system->main.startSize = engine::ParticleRange::Between(e.sizeMin, e.sizeMax);
    system->main.startColor = e.color;
    system->main.gravityModifier = e.gravity;
    system->main.playOnAwake = true;
    system->emission.rateOverTime = e.rate;
    for (const Burst& b : e.bursts)
        system->emission.bursts.push_back({b.time, b.count, b.count});
    system->shape.shape = e.shape;
    system->shape.radius = e.radius;
    system->shape.angle = e.angle;
    system->shape.boxSize = e.box;
    system->sizeOverLifetime.enabled = true;
    // The curve multiplies the start size: a particle born at 0.4 with sizeEnd 1.5 ends at 0.6.
    system->sizeOverLifetime.curve.keys = {{0, 1}, {1, e.sizeEnd}};
    system->colorOverLifetime.enabled = true;
    // The gradient keys are white, so only alpha changes and startColor keeps its hue. The max
    // keeps the key times in order: fadeIn 0.3 with the default fadeFrom 0 puts the third key at
    // 0.3, and fading out starts as soon as fading in ends.
    if (e.fadeIn > 0)
        system->colorOverLifetime.gradient.keys = {{0, {1, 1, 1, 0}},
                                                   {e.fadeIn, {1, 1, 1, 1}},
                                                   {std::max(e.fadeIn, e.fadeFrom), {1, 1, 1, 1}},
                                                   {1, {1, 1, 1, 0}}};
    else
        system->colorOverLifetime.gradient.keys = {
            {0, {1, 1, 1, 1}}, {e.fadeFrom, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    system->renderer.sortingLayerName = kLayer;
    system->renderer.sortingOrder = order;
    auto* renderer = go->AddComponent<engine::ParticleRenderer>();
    renderer->SetSprite(BoosterOverlayServices::Sprite(e.sprite));
    renderer->SetSortingLayerName(kLayer);
    renderer->SetSortingOrder(order);
    renderer->SetAdditive(e.additive);
    return system;
}

// Relies on Particles having put the system and its renderer on the same object.
engine::Renderer* RendererOf(engine::ParticleSystem* system) {
    return system->gameObject().GetComponent<engine::ParticleRenderer>();
}

GameplayBoosterExplosionVFXParts Explosion(engine::GameObject* root,
                                           const std::vector<ExplosionLayer>& layers) {
    GameplayBoosterExplosionVFXParts parts;
    engine::GameObject* vfx = Node("ExplosionVFX", &root->transform());
    for (const ExplosionLayer& layer : layers) {
        engine::ParticleSystem* system =
            Particles(Node(layer.name, &vfx->transform()), layer.effect, layer.order);
        // Both lists grow together, so the same index in systems and renderers means the same
        // layer.
        parts.systems.push_back(system);
        parts.renderers.push_back(RendererOf(system));
    }
    parts.goExplosionVFX = vfx;
    // Particles sets playOnAwake on every layer, so the container is switched off before it is
    // handed out.
    vfx->SetActive(false);
    return parts;
}

void RegisterOnce(const std::string& name, engine::ObjectTemplate::Builder builder) {
    if (!engine::ObjectTemplates::Find(app::MainKey::Game, name))
        engine::ObjectTemplates::Register(app::MainKey::Game, name, std::move(builder));
}

}  // namespace BoosterOverlayPieces
