#pragma once
// Where the game's files live: the player's persistent data folder, the cache of what can be fetched
// again, and the packaged resources. The packaged files are found from the executable's own folder, so
// the game runs from any working folder: an installed game keeps them under <prefix>/share/stridemix
// (the executable in <prefix>/bin), a build keeps the baked asset groups next to the executable and
// the packaged data in the source tree it came from.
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

    // The folder for downloaded asset groups. Unless set, "AssetCache" in the data folder (tools and
    // tests that keep everything in one folder).
    static std::string AssetCachePath();
    static void SetAssetCachePath(const std::string& dir);
    // The per-user cache folder for the game: XDG_CACHE_HOME/stridemix, else HOME/.cache/stridemix;
    // empty when neither is set to an absolute folder. Not created.
    static std::string DefaultCachePath();
    // Where the asset cache of a player's data folder goes: <cacheBase>/AssetCache. A cache an older
    // version left in <dataDir>/AssetCache is moved there when there is none yet; when it cannot be
    // moved (another file system, no rights) it stays where it is and is used there. With no cache
    // base, the data folder keeps it.
    static std::string AdoptAssetCache(const std::string& dataDir, const std::string& cacheBase);

    // Root of the packaged resources (the folder holding "Data/..."). Looked for in the
    // STRIDEMIX_RESOURCES setting, next to the executable, in the installed share folder, then in the
    // source tree the build came from.
    static const std::string& ResourcesRoot();
    static void SetResourcesRoot(const std::string& dir);
    // The folder holding the baked asset groups ("AssetGroups", "ContentServer"): next to the
    // executable (a build), else the installed share folder; the executable's folder when neither has
    // them (start-up then names what is missing there).
    static const std::string& BakedGroupsRoot();
    // The same two searches for an executable in exeDir (tests); fallback when nothing is found.
    static std::string FindResourcesRoot(const std::string& exeDir, const std::string& fallback);
    static std::string FindBakedGroupsRoot(const std::string& exeDir);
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
