/*
 * Builds the channel table and registers it through a fresh ZLogger handle.
 */
#include "framework/log/LoggerFactory.h"

namespace framework {

std::array<ZLogConfig, 10> LoggerFactory::ShippedConfigs() {
    const ZLogColor grey{0.5f, 0.5f, 0.5f, 1};
    // ZLogger turns these components into hex bytes: 0.92156863 gives 235 and 0.015686275 gives 4,
    // so this channel's tag reads FFEB04FF.
    const ZLogColor yellow{1, 0.92156863f, 0.015686275f, 1};
    const ZLogColor cyan{0, 1, 1, 1};
    const ZLogColor green{0, 1, 0, 1};
    const ZLogColor blue{0, 0, 1, 1};
    const ZLogColor magenta{1, 0, 1, 1};
    const ZLogState off = ZLogState::Disable;
    return {{
        {DEFAULT_LOG, off, grey},
        {ADDRESSABLES_LOG, off, yellow},
        {INITIALIZER_LOG, off, cyan},
        {REPOSITORY_LOG, off, green},
        {SERVICE_LOG, off, blue},
        {MANAGER_LOG, off, blue},
        {MODULE_LOG, off, magenta},
        {TUTORIAL_LOG, off, cyan},
        {EVENT_LOG, off, grey},
        {TEST_LOG, ZLogState::Enable, cyan},
    }};
}

void LoggerFactory::Init() {
    // Replacing the handle destroys the previous ZLogger, so a pointer taken from logger() must
    // not be kept across Init.
    _logger = std::make_unique<ZLogger>();
    for (auto& config : ShippedConfigs())
        _logger->RegisterLogConfig(config);
}

}  // namespace framework
