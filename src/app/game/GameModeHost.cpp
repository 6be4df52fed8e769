/*
 * Wires up what a derby's manager needs and makes a new manager on request. Set-up data comes from
 * the factory, which is built over the player source, the config and the random source; the
 * environment and service adapters go to each manager directly. Attach gives the container a
 * callback into MakeManager, so the managers it makes share this host's adapters.
 */
#include "app/game/GameModeHost.h"

#include "data/save/horse/HorseItemData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/tutorial/TutorialHelper.h"

namespace app {

bool ManagerNormalModeSetupSource::IsCoreTutorialComplete() const {
    return TutorialHelper::IsPartComplete(TutorialPartId::Core);
}

// The horse comes from the derby manager, not from the horse manager's active horse.
std::shared_ptr<const HorseItemData> ManagerNormalModeSetupSource::GetActiveHorseData() const {
    auto* m = ::AppManagerContainer::Instance();
    return m && m->Derby() ? m->Derby()->PlayerHorseItemData() : nullptr;
}

// 1 is the neutral multiplier when no derby manager can answer.
int ManagerNormalModeSetupSource::GetDerbyMultiplier() const {
    auto* m = ::AppManagerContainer::Instance();
    return m && m->Derby() ? m->Derby()->GetDerbyMultiplier() : 1;
}

// Members are built in the order the header declares them, not the order written here. The factory
// takes references to the source, config and random source, so it must stay declared after them.
GameModeHost::GameModeHost(engine::RandomSource* randomSource)
    : _random(randomSource ? *randomSource : engine::Random::Source()), _factory(_source, _config, _random) {}

// The callback holds a bare pointer to this host, so the host must still exist whenever the
// container asks for a manager.
void GameModeHost::Attach(GameManagerContainer& container) {
    container.SetManagerMaker([this] { return MakeManager(); });
}

std::unique_ptr<NormalModeManager> GameModeHost::MakeManager() {
    return std::make_unique<NormalModeManager>(_environment, _services, _factory, _random);
}

}  // namespace app
