/*
 * Keeps the installation id in the preferences and the social application id in process memory,
 * where it is empty until set.
 */
#include "services/config/AppDataStore.h"

#include <uuid/uuid.h>

#include "engine/platform/Preferences.h"

namespace app {
namespace {

std::string& StoredSocialAppId() {
    static std::string id;
    return id;
}

std::string NewGuid() {
    uuid_t id;
    uuid_generate_random(id);
    // A GUID's text has 36 characters, and uuid_unparse_lower adds a terminating zero.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace

std::string AppDataStore::MasterId() {
    std::string id = engine::Preferences::GetString(kMasterIdKey, "");
    if (id.empty())
        id = NewGuid();
    engine::Preferences::SetString(kMasterIdKey, id);
    return id;
}

const std::string& AppDataStore::SocialAppId() {
    return StoredSocialAppId();
}

void AppDataStore::SetSocialAppId(std::string id) {
    StoredSocialAppId() = std::move(id);
}

}  // namespace app
