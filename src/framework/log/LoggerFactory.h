#pragma once
// Registers the game's logging channels when its scene object starts (and again on Init). Running it
// twice lines the channels up a second time behind the first set, which no lookup ever sees.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "framework/log/ZLogger.h"

namespace framework {

class LoggerFactory : public engine::Component {
public:
    static constexpr const char* DEFAULT_LOG = "DefaultLog";
    static constexpr const char* ADDRESSABLES_LOG = "AddressablesLog";
    static constexpr const char* INITIALIZER_LOG = "InitializerLog";
    static constexpr const char* REPOSITORY_LOG = "RepositoryLog";
    static constexpr const char* SERVICE_LOG = "ServiceLog";
    static constexpr const char* MANAGER_LOG = "ManagerLog";
    static constexpr const char* MODULE_LOG = "ModuleLog";
    static constexpr const char* TUTORIAL_LOG = "TutorialLog";
    static constexpr const char* EVENT_LOG = "EventLog";
    static constexpr const char* TEST_LOG = "TestLog";

    // The channels as shipped, in registration order: only the test channel is on.
    static std::array<ZLogConfig, 10> ShippedConfigs();

    void Init();
    ZLogger* logger() const { return _logger.get(); }

protected:
    void Awake() override { Init(); }
    bool WantsUpdate() const override { return false; }

private:
    std::unique_ptr<ZLogger> _logger;
};

}  // namespace framework
