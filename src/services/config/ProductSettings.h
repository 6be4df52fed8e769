#pragma once
// The product's keys and ids for the outside SDKs. They belong to a deployment, not to the source, so
// they live in a settings file of their own: the file named by the environment variable
// STRIDEMIX_PRODUCT_SETTINGS, else "ProductSettings.json" in the player's data folder. Without such a
// file every value is empty and the local stand-ins run unconfigured.
//
// The values are handed to the SDKs and nowhere else: no log line, error message or store ever holds
// one (a broken file is reported by member name only).
#include <optional>
#include <string>

namespace app {

struct ProductSettings {
    static constexpr const char* kEnvironmentVariable = "STRIDEMIX_PRODUCT_SETTINGS";
    static constexpr const char* kFileName = "ProductSettings.json";

    std::string SessionRecorderApiKey;  // 40 lower-case hexadecimal characters
    std::string AttributionAppToken;    // 12 lower-case letters and digits
    std::string PushAppId;              // a UUID, 8-4-4-4-12 lower-case hexadecimal
    std::string SocialAppId;            // digits

    // The file to read: the environment variable's value, else the file in the data folder.
    static std::string DefaultPath(const std::string& dataDir);
    // A missing file gives empty settings. A file that exists but cannot be read, is not a JSON object
    // of texts, or holds a value of the wrong shape gives none and the reason.
    static std::optional<ProductSettings> Load(const std::string& file, std::string* error);
    static std::optional<ProductSettings> Parse(const std::string& text, const std::string& source,
                                                std::string* error);
};

}  // namespace app
