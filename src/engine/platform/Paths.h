#pragma once
// Where the game's files live: the player's persistent data folder and the packaged resources.
#include <string>

namespace engine {

struct Paths {
    // The player's folder (ends without a separator). Chosen once at start-up: --data-dir, or the
    // platform's per-user folder.
    static const std::string& PersistentDataPath();
    // Makes dir the data folder, creating it; false (with a reason) when it cannot be written.
    static bool SetPersistentDataPath(const std::string& dir, std::string* error = nullptr);
    // The platform's per-user folder for the game (created when missing); empty when there is none.
    static std::string DefaultPersistentDataPath();

    // Root of the packaged resources (the folder holding "Data/..."). Looked for in the
    // STRIDEMIX_RESOURCES setting, next to the executable, then in the source tree the build came from.
    static const std::string& ResourcesRoot();
    static void SetResourcesRoot(const std::string& dir);
    static std::string FontsDir();

    static bool ReadTextFile(const std::string& path, std::string& out);
    static bool AppendTextFile(const std::string& path, const std::string& text);
};

struct AppInfo {
    static const std::string& Version();
    static void SetVersion(const std::string& version);  // tests
    static void OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();
    // This machine's identifier (the system's machine id); when the system keeps none, a random id made
    // once per run. Tests set their own.
    static const std::string& DeviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(const std::string& id);
};

}  // namespace engine
