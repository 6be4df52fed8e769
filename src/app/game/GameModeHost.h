#pragma once
// Everything a derby's game-mode manager is wired to on the application side, kept for as long as the
// game scene: the environment and service adapters, the derby set-up's sources and its random source.
// It hands the game scene's container the maker of each derby's new manager.
#include <memory>

#include "app/game/GameModeEnvironment.h"
#include "app/game/GameModeManagerServices.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "game/mode/session/INormalModeSetupRandom.h"
#include "game/mode/session/INormalModeSetupSource.h"
#include "game/mode/session/NormalModeDataFactory.h"
#include "game/mode/session/RepositoryNormalModeSetupConfig.h"

namespace app {

// The derby set-up's view of the player: the tutorial, the active horse and the derby multiplier.
class ManagerNormalModeSetupSource final : public INormalModeSetupSource {
public:
    bool IsCoreTutorialComplete() const override;
    std::shared_ptr<const HorseItemData> GetActiveHorseData() const override;
    int GetDerbyMultiplier() const override;
};

class GameModeHost {
public:
    // Draws from the engine's shared random source unless given one (a seeded run repeats).
    explicit GameModeHost(engine::RandomSource* randomSource = nullptr);

    // Hands the container the maker of each derby's manager.
    void Attach(GameManagerContainer& container);
    std::unique_ptr<NormalModeManager> MakeManager();

    GameModeEnvironment& Environment() { return _environment; }
    GameModeManagerServices& Services() { return _services; }

private:
    GameModeEnvironment _environment;
    GameModeManagerServices _services;
    ManagerNormalModeSetupSource _source;
    RepositoryNormalModeSetupConfig _config;
    EngineNormalModeSetupRandom _random;
    NormalModeDataFactory _factory;
};

}  // namespace app
