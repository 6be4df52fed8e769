#pragma once
// Ids of this installation and of the product that the services read.
#include <string>

namespace app {

struct AppDataStore {
    static constexpr const char* kMasterIdKey = "MasterId";

    // The application version, taken when the app controller wakes; it belongs to the process and
    // outlives a reset.
    static inline std::string AppVersion;

    // The installation id: the stored "MasterId", or a new random GUID (lower-case 8-4-4-4-12) when
    // none is stored. Every read stores the answer, so the first read of a fresh installation creates
    // the id and later reads give the same one.
    static std::string MasterId();
    // The social SDK's application id (digits), a product setting.
    static const std::string& SocialAppId();
    static void SetSocialAppId(std::string id);
};

}  // namespace app
