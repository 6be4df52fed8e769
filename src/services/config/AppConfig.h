#pragma once
// The application's configuration: which optional parts of the game run and which back-end environments
// they talk to. It ships with the build ("Data/App/AppConfig.json" among the packaged resources) and is
// read once at start; nothing changes it afterwards.
#include <memory>
#include <string>

#include "framework/core/ZAppConfig.h"

namespace app {

enum class GameServicesEnvironment { Production = 0, Test = 1 };
enum class AttributionEnvironment { Sandbox = 0, Production = 1 };

class AppConfig : public framework::ZAppConfig {
public:
    static constexpr const char* kResourcePath = "Data/App/AppConfig.json";

    bool DebugPanelEnable = false;
    bool SessionRecorderEnable = false;
    bool AnalyticsEnable = true;
    app::GameServicesEnvironment GameServicesEnvironment = app::GameServicesEnvironment::Production;
    app::AttributionEnvironment AttributionEnvironment = app::AttributionEnvironment::Production;

    // Reads the configuration text: a JSON object with all five members (the environments by name or
    // number). Null, with a message naming the file and the member, when it is missing or wrong: the game
    // does not guess which parts should run.
    static std::shared_ptr<const AppConfig> Parse(const std::string& text, const std::string& source,
                                                  std::string* error);
    static std::shared_ptr<const AppConfig> Load(const std::string& file, std::string* error);
    // The packaged configuration.
    static std::string PackagedPath();
};

}  // namespace app
