// One game at a time on a data folder: a second lock on it is refused with a message naming the
// folder and the holder, and the folder is free again once the holder lets go.
#include "engine/platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/engine/TempDir.h"

using engine::DataFolderLock;
using testing_support::TempDir;

namespace {

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const std::string folder = dir.path().string();
    DataFolderLock first;
    ASSERT_TRUE(first.Acquire(folder));
    EXPECT_TRUE(first.Held());

    DataFolderLock second;
    std::string why;
    EXPECT_FALSE(second.Acquire(folder, &why));
    EXPECT_FALSE(second.Held());
    EXPECT_NE(why.find(folder), std::string::npos) << why;
    EXPECT_NE(why.find("in use"), std::string::npos) << why;
    EXPECT_NE(why.find(std::to_string(::getpid())), std::string::npos) << why;

    first.Release();
    EXPECT_TRUE(second.Acquire(folder, &why)) << why;
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileSaysWhy) {
    DataFolderLock lock;
    std::string why;
    EXPECT_FALSE(lock.Acquire("/nonexistent-folder", &why));
    EXPECT_NE(why.find("/nonexistent-folder"), std::string::npos) << why;
}

}  // namespace
