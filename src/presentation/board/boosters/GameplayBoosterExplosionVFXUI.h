#pragma once
// Where a thrown piece lands (a cannonball, a firecracker): a few particle effects, waiting off until the
// piece arrives. Once played it goes when the longest of its effects is over. Each booster's explosion
// keeps a kind and a record of its own, so that one overlay's record never plays another's explosion.
#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "framework/core/ZBehaviour.h"
#include "managers/presentation/PresentationConfig.h"

class GameplayBoosterExplosionVFXUIData : public framework::ZBehaviourData {
public:
    explicit GameplayBoosterExplosionVFXUIData(engine::Vec3 position) : Position(position) {}
    engine::Vec3 Position;
};

struct GameplayBoosterExplosionVFXParts {
    // The effects in the order they are built, each with its renderer.
    std::vector<engine::ParticleSystem*> systems;
    std::vector<engine::Renderer*> renderers;
    engine::GameObject* goExplosionVFX = nullptr;
};

template <class TData>
class GameplayBoosterExplosionVFXUI : public framework::ZBehaviour<TData> {
    static_assert(std::is_base_of_v<GameplayBoosterExplosionVFXUIData, TData>);

public:
    using Parts = GameplayBoosterExplosionVFXParts;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    void PlayExplosionVFX() {
        if (_parts.goExplosionVFX)
            _parts.goExplosionVFX->SetActive(true);
        engine::Sequence::Create()
            .InsertCallback(GetVFXTotalDuration(),
                            [this] {
                                this->Hide();
                                engine::GameObject::Destroy(&this->gameObject());
                            })
            .SetTarget(this);
    }

    // How long the explosion shows once played.
    float GetVFXTotalDuration() const {
        float total = 0;
        for (const engine::ParticleSystem::MainModule* main : _vfxMainModuleList)
            total = std::max(total,
                             main->duration + main->startDelay.constant() + main->startLifetime.constant());
        return total;
    }

protected:
    void OnShow() override {
        if (_parts.goExplosionVFX)
            _parts.goExplosionVFX->SetActive(false);
        if (this->Data())
            this->transform().SetPosition(this->Data()->Position);
        _vfxMainModuleList.clear();
        for (engine::ParticleSystem* system : _parts.systems)
            if (system)
                _vfxMainModuleList.push_back(&system->main);
        for (engine::Renderer* renderer : _parts.renderers)
            if (renderer)
                renderer->SetSortingLayerName(PresentationConfig::GAMEPLAY_OVERLAY_SORTING_LAYER_NAME);
    }
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
    std::vector<engine::ParticleSystem::MainModule*> _vfxMainModuleList;
};
