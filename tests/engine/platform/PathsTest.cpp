// The player's data folder: made when missing, refused with a reason when it cannot be written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
