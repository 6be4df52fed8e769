#pragma once
// The discharge at a blasting thunder tile: soft and bright glows that swell while its bolts fly out,
// then a shaking crackle while the struck tiles light up. One look for every colour; the bolts carry the
// colour. The thunder's haptic plays when the bolts arrive, and the effect is gone a second after it
// shows.
#include <memory>

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/anim/Tween.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastServices.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace presentation {

class BoardSpecialTileThunderBlastVFXUIData final : public framework::ZBehaviourData {
public:
    BoardSpecialTileThunderBlastVFXUIData(std::shared_ptr<const BoardTileScriptableConfigData> configData,
                                          float delay)
        : ConfigData(std::move(configData)), Delay(delay) {}
    std::shared_ptr<const BoardTileScriptableConfigData> ConfigData;
    float Delay;
};

class BoardSpecialTileThunderBlastVFXUI final
    : public framework::ZBehaviour<BoardSpecialTileThunderBlastVFXUIData> {
public:
    struct Parts {
        engine::SpriteRenderer* softGlow = nullptr;
        engine::SpriteRenderer* circleSoftGlow = nullptr;
        engine::SpriteRenderer* circleGlow = nullptr;
        engine::SpriteRenderer* shakeThunderParticles = nullptr;
    };
    void SetParts(Parts parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetServices(std::shared_ptr<const BoardSpecialTileBlastServices> services) {
        _services = std::move(services);
    }

    void Init();
    void AddEvents() {}
    void RemoveEvents() {}

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void Prepare();
    const BoardSpecialTileBlastServices& Services() const;

    Parts _parts;
    std::shared_ptr<const BoardSpecialTileBlastServices> _services;
    engine::Sequence _sequence;
};

}  // namespace presentation
