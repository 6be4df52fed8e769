/*
 * Turns the application's JSON configuration into an immutable object, or into null and a reason.
 * Load reads the file and hands its text to Parse, which checks the members one after another with
 * the two readers below. The first bad member ends the work, so a half-filled configuration is
 * never returned.
 */
#include "services/config/AppConfig.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Paths.h"

namespace app {
namespace {

using nlohmann::json;

// A missing member and one of another type give the same message. The numbers 0 and 1 are not
// accepted as flags, and out keeps its value on failure.
bool ReadFlag(const json& j, const char* name, bool& out, std::string& why) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_boolean()) {
        why = std::string("\"") + name + "\" must be true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// An environment written by name or by its number.
template <class E>
bool ReadEnum(const json& j, const char* name, std::initializer_list<std::pair<const char*, E>> values,
              E& out, std::string& why) {
    auto it = j.find(name);
    std::string expected;
    // One pass does two jobs: it looks for a match and collects the accepted names for the
    // message. For GameServicesEnvironment, 1 returns Test on the second turn, while 2 matches
    // nothing and leaves expected as "Production" or "Test" in quotes. Names are compared with
    // case, and 1.0 fails because it is not an integer.
    for (auto& [text, value] : values) {
        if (it != j.end()) {
            if (it->is_string() && it->get<std::string>() == text) {
                out = value;
                return true;
            }
            if (it->is_number_integer() && it->get<long long>() == static_cast<long long>(value)) {
                out = value;
                return true;
            }
        }
        expected += expected.empty() ? "" : " or ";
        expected += std::string("\"") + text + "\"";
    }
    why = std::string("\"") + name + "\" must be " + expected;
    return false;
}

}  // namespace

std::shared_ptr<const AppConfig> AppConfig::Parse(const std::string& text, const std::string& source,
                                                  std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<const AppConfig> {
        if (error)
            *error = "the application configuration '" + source + "' " + why;
        return nullptr;
    };
    // The false argument turns exceptions off: malformed text comes back as a discarded value.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return fail("is not a JSON object");
    auto config = std::make_shared<AppConfig>();
    std::string why;
    // The chain stops at the first reader that fails, so why describes exactly that member.
    // Members with other names are ignored.
    if (!ReadFlag(j, "DebugPanelEnable", config->DebugPanelEnable, why) ||
        !ReadFlag(j, "SessionRecorderEnable", config->SessionRecorderEnable, why) ||
        !ReadFlag(j, "AnalyticsEnable", config->AnalyticsEnable, why) ||
        !ReadEnum(j, "GameServicesEnvironment",
                  {{"Production", app::GameServicesEnvironment::Production},
                   {"Test", app::GameServicesEnvironment::Test}},
                  config->GameServicesEnvironment, why) ||
        !ReadEnum(j, "AttributionEnvironment",
                  {{"Sandbox", app::AttributionEnvironment::Sandbox},
                   {"Production", app::AttributionEnvironment::Production}},
                  config->AttributionEnvironment, why))
        return fail("is broken: " + why);
    return config;
}

std::shared_ptr<const AppConfig> AppConfig::Load(const std::string& file, std::string* error) {
    std::string text;
    if (!engine::Paths::ReadTextFile(file, text)) {
        if (error)
            *error = "the application configuration '" + file + "' is missing or cannot be read";
        return nullptr;
    }
    return Parse(text, file, error);
}

std::string AppConfig::PackagedPath() {
    return engine::Paths::ResourcesRoot() + "/" + kResourcePath;
}

}  // namespace app
