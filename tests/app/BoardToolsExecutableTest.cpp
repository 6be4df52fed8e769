// The board tools as a developer runs them: a wrong value ends with the status their usage promises,
// and a board on which no move can exist ends with an error instead of regenerating for ever.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/engine/TempDir.h"

namespace {
using ::testing::HasSubstr;
using testing_support::TempDir;

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

ToolRun RunTool(const std::string& exe, const std::string& args) {
    TempDir dir;
    const std::string out = dir / "out.txt";
    const std::string err = dir / "err.txt";
    // A tool that loops for ever is stopped by the time limit and counts as a failure of the test.
    const std::string cmd = "timeout 60 '" + exe + "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(cmd.c_str());
    ToolRun r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = TempDir::Read(out);
    r.err = TempDir::Read(err);
    return r;
}

struct BadInput {
    const char* exe;
    const char* args;
};

class BoardToolBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(BoardToolBadInput, EndsWithStatus2) {
    const ToolRun r = RunTool(GetParam().exe, GetParam().args);
    EXPECT_EQ(r.status, 2) << GetParam().args << "\n" << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardToolBadInput,
    ::testing::Values(BadInput{RULES_SIM_EXE, "--columns 2"}, BadInput{RULES_SIM_EXE, "--rows 99"},
                      BadInput{RULES_SIM_EXE, "--moves -1"}, BadInput{RULES_SIM_EXE, "--moves many"},
                      BadInput{RULES_SIM_EXE, "--no-such-flag"}, BadInput{BOARD_CHECK_EXE, "--count 0"},
                      BadInput{BOARD_CHECK_EXE, "--count x --size 8x8"},
                      BadInput{BOARD_CHECK_EXE, "--size 8x8 --board Board_1"},
                      BadInput{BOARD_CHECK_EXE, "--size 0x8"}));

TEST(BoardTools, ABoardOnWhichNoMoveCanExistIsRefusedInsteadOfRegeneratedForEver) {
    const ToolRun r = RunTool(RULES_SIM_EXE, "--columns 3 --rows 3 --moves 50");
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_THAT(r.err, HasSubstr("no line of three and no move can exist"));
    const ToolRun check = RunTool(BOARD_CHECK_EXE, "--size 3x3 --count 5");
    EXPECT_EQ(check.status, 2) << check.out << check.err;
    EXPECT_THAT(check.err, HasSubstr("no line of three and no move can exist"));
    // The smallest board that can hold a move runs to its end.
    const ToolRun small = RunTool(RULES_SIM_EXE, "--columns 4 --rows 4 --moves 50");
    EXPECT_NE(small.status, 2) << small.err;
    EXPECT_THAT(small.out, HasSubstr("moves="));
}

TEST(BoardTools, HelpEndsWithStatus0) {
    EXPECT_EQ(RunTool(RULES_SIM_EXE, "--help").status, 0);
    EXPECT_EQ(RunTool(BOARD_CHECK_EXE, "--help").status, 0);
}

}  // namespace
