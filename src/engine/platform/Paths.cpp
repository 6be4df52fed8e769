/*
 * Decides which folders the game reads from and writes to, and holds the few facts about the
 * running program that other code asks for. A folder is worked out on first request and kept in a
 * file-level variable, or put there beforehand by a setter. The searches for packaged files take
 * the executable's folder as a parameter, so the cached getters and a direct caller share the same
 * code. A data folder is accepted only after a probe file could be written into it.
 */
#include "engine/platform/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/platform/UrlOpener.h"

#ifndef STRIDEMIX_ASSETS_DIR
#define STRIDEMIX_ASSETS_DIR ""
#endif
#ifndef STRIDEMIX_FONT_DIR
#define STRIDEMIX_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif
#ifndef STRIDEMIX_VERSION
#define STRIDEMIX_VERSION "0.0.0"
#endif
// The installed share folder of the game as seen from the installed executable's folder.
#ifndef STRIDEMIX_SHARE_FROM_BIN
#define STRIDEMIX_SHARE_FROM_BIN "../share/stridemix"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {
// For the data folder, the resources and the baked groups, an empty string means "not decided yet"
// and makes the getter search. Getters return references to these variables, so a reference kept
// across a setter call shows the new value.
std::string g_dataPath;
std::string g_resources;
std::string g_bakedRoot;
std::string g_assetCache;
std::string g_version = STRIDEMIX_VERSION;
std::string g_lastUrl;

// Strips several separators if need be ("/a/b//" becomes "/a/b") but leaves the last character, so
// the root "/" does not turn into an empty path.
std::string StripSlash(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\'))
        s.pop_back();
    return s;
}

// The error-code form makes a folder that cannot be examined count as "no data here" instead of
// throwing, so a search simply moves on to its next candidate.
bool HasData(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "Data", ec);
}

bool HasBakedGroups(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "AssetGroups", ec);
}

// Resolves links and "..", so "/usr/bin/../share/stridemix" becomes "/usr/share/stridemix" when no
// links are involved. If the system reports an error, the path is used as given.
std::string Canonical(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return StripSlash((ec ? p : c).string());
}

// The executable's folder (with a separator at the end), or empty when the system does not say.
std::string ExecutableDir() {
    std::string dir;
    // SDL allocates this string and the caller must free it, hence the copy before SDL_free.
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    }
    return dir;
}
}  // namespace

const std::string& Paths::PersistentDataPath() {
    if (g_dataPath.empty()) {
        std::string def = DefaultPersistentDataPath();
        // Without a per-user folder the system's temporary folder serves instead.
        if (def.empty())
            def = (fs::temp_directory_path() / "stridemix").string();
        SetPersistentDataPath(def);
    }
    return g_dataPath;
}

bool Paths::SetPersistentDataPath(const std::string& dir, std::string* error) {
    std::error_code ec;
    // An absolute path keeps the data folder in place even if the working folder changes later.
    fs::path p = fs::absolute(fs::path(dir), ec);
    if (ec)
        p = dir;
    fs::create_directories(p, ec);
    if (ec || !fs::is_directory(p)) {
        if (error)
            *error = "cannot create data folder '" + p.string() + "'" + (ec ? ": " + ec.message() : "");
        return false;
    }
    // Prove the folder is writable with a probe file.
    fs::path probe = p / ".write-probe";
    {
        // The inner scope closes the stream before the probe is removed; some systems refuse to
        // delete an open file.
        std::ofstream out(probe);
        if (!out || !(out << "ok")) {
            if (error)
                *error = "cannot write to data folder '" + p.string() + "'";
            return false;
        }
    }
    fs::remove(probe, ec);
    // Assigned only once the checks have passed, so a refused folder leaves the previous one in
    // force.
    g_dataPath = StripSlash(p.string());
    return true;
}

std::string Paths::DefaultPersistentDataPath() {
    // XDG_DATA_HOME, else HOME/.local/share; an empty or relative value counts as unset. (The platform
    // library takes them as they are, and an empty HOME made it "/.local/share/...".)
    auto absolute = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v && v[0] == '/' ? std::string(v) : std::string();
    };
    std::string base = absolute("XDG_DATA_HOME");
    if (base.empty()) {
        base = absolute("HOME");
        if (base.empty())
            return {};
        base = StripSlash(base) + "/.local/share";
    }
    std::string dir = StripSlash(base) + "/stridemix";
    std::error_code ec;
    // An error is not reported here: SetPersistentDataPath creates the folder again and gives the
    // reason.
    fs::create_directories(dir, ec);
    return dir;
}

std::string Paths::AssetCachePath() {
    // Unset, it follows the data folder (which tests change from one case to the next).
    return g_assetCache.empty() ? PersistentDataPath() + "/AssetCache" : g_assetCache;
}

void Paths::SetAssetCachePath(const std::string& dir) {
    g_assetCache = StripSlash(dir);
}

std::string Paths::DefaultCachePath() {
    auto absolute = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v && v[0] == '/' ? StripSlash(v) : std::string();
    };
    std::string base = absolute("XDG_CACHE_HOME");
    if (base.empty()) {
        base = absolute("HOME");
        if (base.empty())
            return {};
        base = StripSlash(base + "/.cache");
    }
    return StripSlash(base + "/stridemix");
}

std::string Paths::AdoptAssetCache(const std::string& dataDir, const std::string& cacheBase) {
    const fs::path old = fs::path(dataDir) / "AssetCache";
    if (cacheBase.empty())
        return old.string();
    const fs::path cache = fs::path(cacheBase) / "AssetCache";
    std::error_code ec;
    // An existing cache at the new place wins and the old one is left untouched. With neither
    // present, the new path is returned without being created.
    if (fs::exists(cache, ec) || !fs::is_directory(old, ec))
        return cache.string();
    // A rename does not create missing parent folders, so they are made first. An error from
    // either step ends in the warning below and the old path.
    fs::create_directories(cache.parent_path(), ec);
    if (!ec)
        fs::rename(old, cache, ec);
    if (ec) {
        Console::Warning("Paths: the asset cache stays in '" + old.string() + "' (it cannot be moved to '" +
                         cache.string() + "': " + ec.message() + ")");
        return old.string();
    }
    return cache.string();
}

std::string Paths::FindResourcesRoot(const std::string& exeDir, const std::string& fallback) {
    if (!exeDir.empty()) {
        const fs::path exe(exeDir);
        // The order matters: files beside the executable win over installed ones. For "/usr/bin"
        // and the default share path, "/usr/bin/assets" is tried first, then
        // "/usr/share/stridemix/assets".
        for (const fs::path& candidate : {exe / "assets", exe / STRIDEMIX_SHARE_FROM_BIN / "assets"})
            if (HasData(candidate))
                return Canonical(candidate);
    }
    return StripSlash(fallback);
}

std::string Paths::FindBakedGroupsRoot(const std::string& exeDir) {
    if (exeDir.empty())
        return {};
    const fs::path exe(exeDir);
    for (const fs::path& candidate : {exe, exe / STRIDEMIX_SHARE_FROM_BIN})
        if (HasBakedGroups(candidate))
            return Canonical(candidate);
    return StripSlash(exeDir);
}

const std::string& Paths::ResourcesRoot() {
    // A root that was set or found earlier takes precedence over the environment variable, which
    // is consulted only while no root is stored.
    if (!g_resources.empty())
        return g_resources;
    if (const char* env = std::getenv("STRIDEMIX_RESOURCES"); env && *env) {
        g_resources = StripSlash(env);
        return g_resources;
    }
    g_resources = FindResourcesRoot(ExecutableDir(), STRIDEMIX_ASSETS_DIR);
    return g_resources;
}

const std::string& Paths::BakedGroupsRoot() {
    if (g_bakedRoot.empty())
        g_bakedRoot = FindBakedGroupsRoot(ExecutableDir());
    return g_bakedRoot;
}

void Paths::SetResourcesRoot(const std::string& dir) {
    g_resources = StripSlash(dir);
}

std::string Paths::FontsDir() {
    if (const char* env = std::getenv("STRIDEMIX_FONTS"); env && *env)
        return env;
    return STRIDEMIX_FONT_DIR;
}

bool Paths::ReadTextFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, not on the result: out becomes empty and the call
    // still returns true. If the file cannot be opened, out keeps its old content.
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool Paths::AppendTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out)
        return false;
    out << text;
    return static_cast<bool>(out);
}

const std::string& AppInfo::Version() {
    return g_version;
}
void AppInfo::SetVersion(const std::string& version) {
    g_version = version;
}

// The address is recorded before it is handed over, so LastOpenedURL reports the last one
// requested, whether or not it was opened.
void AppInfo::OpenURL(const std::string& url) {
    // Only https and mail links, handed to the desktop without a shell (see UrlOpener).
    g_lastUrl = url;
    UrlOpener::Open(url);
}

const std::string& AppInfo::LastOpenedURL() {
    return g_lastUrl;
}

namespace {
std::string ReadMachineId() {
    // The first file with a non-empty first line wins; a missing or empty one passes the search on
    // to the next.
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (in && std::getline(in, id) && !id.empty())
            return id;
    }
    // No machine id: 32 random hexadecimal digits, like the system's own form.
    std::random_device rd;
    static const char* kDigits = "0123456789abcdef";
    std::string id;
    // 16 divides the range of the random device evenly, so each digit is equally likely.
    for (int i = 0; i < 32; ++i)
        id += kDigits[rd() % 16];
    return id;
}
// Optional rather than an empty string, so that even an empty identifier set by a caller stays in
// force and does not trigger a read.
std::optional<std::string> g_deviceId;
}  // namespace

const std::string& AppInfo::DeviceUniqueIdentifier() {
    if (!g_deviceId)
        g_deviceId = ReadMachineId();
    return *g_deviceId;
}

void AppInfo::SetDeviceUniqueIdentifier(const std::string& id) {
    g_deviceId = id;
}

}  // namespace engine
