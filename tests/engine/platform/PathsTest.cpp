// The player's data folder: made when missing, refused with a reason when it cannot be written. The
// packaged files found from the executable's folder, installed or built; the asset cache's folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Paths.h"
#include "support/engine/TempDir.h"

namespace {
namespace fs = std::filesystem;
using engine::Paths;
using ::testing::HasSubstr;
using testing_support::TempDir;

TEST(Paths, DataFolderIsCreatedAndWritableFoldersAreAccepted) {
    TempDir dir;
    const std::string nested = dir / "a/b/data/";
    std::string error;
    ASSERT_TRUE(Paths::SetPersistentDataPath(nested, &error)) << error;
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(Paths::PersistentDataPath(), dir / "a/b/data") << "no trailing separator";
    EXPECT_TRUE(fs::is_empty(nested)) << "the write check leaves nothing behind";

    EXPECT_TRUE(Paths::AppendTextFile(Paths::PersistentDataPath() + "/Log.txt", "one\n"));
    EXPECT_TRUE(Paths::AppendTextFile(Paths::PersistentDataPath() + "/Log.txt", "two\n"));
    std::string text;
    ASSERT_TRUE(Paths::ReadTextFile(Paths::PersistentDataPath() + "/Log.txt", text));
    EXPECT_EQ(text, "one\ntwo\n");
    EXPECT_FALSE(Paths::ReadTextFile(Paths::PersistentDataPath() + "/missing.txt", text));
}

TEST(Paths, FolderThatCannotBeMadeIsRefusedNamingThePath) {
    TempDir good;
    ASSERT_TRUE(Paths::SetPersistentDataPath(good.path().string()));
    TempDir dir;
    TempDir::Write(dir / "file", "not a folder");
    for (const std::string& bad : {dir / "file", dir / "file/data", dir / "file/deeper/data"}) {
        std::string error;
        EXPECT_FALSE(Paths::SetPersistentDataPath(bad, &error)) << bad;
        EXPECT_THAT(error, HasSubstr(bad));
        EXPECT_EQ(Paths::PersistentDataPath(), good.path().string()) << "the earlier folder stays in use";
    }
}

// An installed game (<prefix>/bin with <prefix>/share/stridemix) and a build (the baked groups next to
// the executable, the packaged data in the source tree) each find their files; a folder with neither
// falls back to the source tree and the executable's folder, which the start-up then names.
TEST(Paths, PackagedFilesAreFoundFromTheExecutablesFolder) {
    TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/stridemix/assets/Data/App");
    fs::create_directories(prefix / "share/stridemix/AssetGroups/Init");
    const fs::path build = dir.path() / "build";
    fs::create_directories(build / "AssetGroups/Init");
    const fs::path bare = dir.path() / "bare";
    fs::create_directories(bare);
    const std::string source = dir / "source/assets";

    struct Case {
        const char* what;
        std::string exeDir;
        std::string resources, baked;
    };
    const Case cases[] = {
        {"installed", (prefix / "bin/").string(), (prefix / "share/stridemix/assets").string(),
         (prefix / "share/stridemix").string()},
        {"installed, no separator at the end", (prefix / "bin").string(),
         (prefix / "share/stridemix/assets").string(), (prefix / "share/stridemix").string()},
        {"a build", (build / "").string(), source, build.string()},
        {"neither", (bare / "").string(), source, bare.string()},
        {"no executable folder known", "", source, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Paths::FindResourcesRoot(c.exeDir, source + "/"), c.resources);
        EXPECT_EQ(Paths::FindBakedGroupsRoot(c.exeDir), c.baked);
    }
}

// Environment variables set for one test and put back after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(Paths, TheCacheFolderIsTheUsersXdgCacheFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/x/cache/", "/home/p", "/x/cache/stridemix"},
        {nullptr, "/home/p/", "/home/p/.cache/stridemix"},
        {"", "/home/p", "/home/p/.cache/stridemix"},
        {"relative", "/home/p", "/home/p/.cache/stridemix"},  // a relative setting counts as none
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_CACHE_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(Paths::DefaultCachePath(), c.expected)
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
}

// The cache an older version kept in the data folder is moved to the cache folder once; when the cache
// folder has one already, that one is used and the old one left alone; when the old one cannot be
// moved it is used where it is, so nothing is downloaded again for want of a move.
TEST(Paths, AnOlderCacheInTheDataFolderIsMovedOrKeptInUse) {
    TempDir dir;
    const std::string data = dir / "data", cache = dir / "cache/stridemix";
    fs::create_directories(data + "/AssetCache/Remote_Common");
    TempDir::Write(data + "/AssetCache/Remote_Common/manifest.json", "{}");

    EXPECT_EQ(Paths::AdoptAssetCache(data, cache), cache + "/AssetCache");
    EXPECT_TRUE(fs::exists(cache + "/AssetCache/Remote_Common/manifest.json"));
    EXPECT_FALSE(fs::exists(data + "/AssetCache"));

    // Both there: the cache folder's is used, the old one stays as it was.
    fs::create_directories(data + "/AssetCache/Old");
    EXPECT_EQ(Paths::AdoptAssetCache(data, cache), cache + "/AssetCache");
    EXPECT_TRUE(fs::exists(data + "/AssetCache/Old"));
    EXPECT_FALSE(fs::exists(cache + "/AssetCache/Old"));

    // Nothing old: the new folder (made by the store when it first writes).
    TempDir fresh;
    EXPECT_EQ(Paths::AdoptAssetCache(fresh / "data", fresh / "cache"), fresh / "cache/AssetCache");

    // A file where the cache folder would go: the old cache stays in use.
    TempDir blocked;
    fs::create_directories(blocked / "data/AssetCache");
    TempDir::Write(blocked / "cache", "not a folder");
    EXPECT_EQ(Paths::AdoptAssetCache(blocked / "data", blocked / "cache/stridemix"),
              blocked / "data/AssetCache");
    EXPECT_TRUE(fs::is_directory(blocked / "data/AssetCache"));

    // No cache folder at all (no HOME): the data folder keeps it.
    EXPECT_EQ(Paths::AdoptAssetCache(data, ""), data + "/AssetCache");
}

}  // namespace
