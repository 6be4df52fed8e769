#pragma once
// The loading progress a finished start-up step stands for, and the manager's event records.
#include <string>

namespace app {

struct InitializerInfo {
    int ProcessValue = 0;     // percent
    std::string ProcessInfo;  // what the step started; nothing shows it
};

struct InitializerReadyEventArgs {
    explicit InitializerReadyEventArgs(app::InitializerInfo info) : InitializerInfo(std::move(info)) {}
    const app::InitializerInfo InitializerInfo;
};

struct InitializerManagerReadyEventArgs {};

}  // namespace app
