// The stridemix executable as a player or a script starts it: flags, exit codes, screenshot, bad folders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/engine/TempDir.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing_support::TempDir;

struct Outcome {
    // Stays -1 unless the command exits normally, a value no real exit code can equal.
    int status = -1;
    std::string out, err;
};

// Each test gets its own fixture object and so its own temporary folder; runs within one test
// share it.
class Executable : public ::testing::Test {
protected:
    // Runs the game headless with the given arguments (single-quoted, so test paths stay literal).
    Outcome Start(const std::string& args) {
        // The output goes through files because std::system hands back only a status.
        const std::string out = dir / "stdout.txt", err = dir / "stderr.txt";
        // The dummy SDL drivers let the game run on a machine without display or sound.
        std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + STRIDEMIX_EXE +
                          "' " + args + " >'" + out + "' 2>'" + err + "'";
        int raw = std::system(cmd.c_str());
        Outcome r;
        // std::system returns a wait status, from which the exit code has to be extracted.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = TempDir::Read(out);
        r.err = TempDir::Read(err);
        return r;
    }
    // A single quote inside the text is not escaped, so arguments must not contain one.
    std::string Quote(const std::string& s) { return "'" + s + "'"; }
    TempDir dir;
};

// Width and height from a PNG's header chunk.
bool PngSize(const std::string& file, std::uint32_t& w, std::uint32_t& h) {
    std::string bytes = TempDir::Read(file);
    // The 24 bytes cover the 8-byte signature, the chunk's length and type, and the width and
    // height at 16 and 20. The size is checked first so that the reads below stay in range.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return false;
    // PNG numbers are big-endian. Going through uint8_t avoids sign extension of bytes above 127;
    // the bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540.
    auto be = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
               (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    w = be(16);
    h = be(20);
    return true;
}

TEST_F(Executable, HeadlessRunWritesTheCanvasAsAPng) {
    const std::string shot = dir / "out.png", data = dir / "data";
    Outcome r = Start("--headless --frames 60 --screenshot " + Quote(shot) + " --data-dir " + Quote(data));
    ASSERT_EQ(r.status, 0) << r.err;
    std::uint32_t w = 0, h = 0;
    ASSERT_TRUE(PngSize(shot, w, h));
    EXPECT_EQ(w, 540u);
    EXPECT_EQ(h, 960u);
    EXPECT_TRUE(fs::exists(data + "/prefs.sqlite3"));

    // Another window shape still gives the whole 9:16 canvas, letterboxed.
    const std::string wide = dir / "wide.png";
    // Reuses the data folder, so this run also starts on a store that already exists.
    r = Start("--headless --frames 2 --window 800x600 --screenshot " + Quote(wide) + " --data-dir " +
              Quote(data));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(PngSize(wide, w, h));
    EXPECT_EQ(h, 600u);
    // The exact width is 337.5, so the tolerance accepts rounding either way, to 337 or 338.
    EXPECT_NEAR(double(w), 600.0 * 9 / 16, 1.0);
}

TEST_F(Executable, HelpListsTheFlags) {
    Outcome r = Start("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* flag :
         {"--headless", "--data-dir", "--frames", "--seconds", "--fixed-dt", "--screenshot",
          "--screenshot-at", "--seed", "--window", "--log-level", "--fps", "--version"})
        EXPECT_THAT(r.out, HasSubstr(flag));
}

TEST_F(Executable, VersionPrintsTheVersionAndStartsNothing) {
    Outcome r = Start("--version --data-dir " + Quote(dir / "data"));
    EXPECT_EQ(r.status, 0) << r.err;
    // The expression has to match the whole output, so any extra line on stdout fails the test.
    EXPECT_THAT(r.out, ::testing::MatchesRegex("stridemix [0-9]+\\.[0-9]+\\.[0-9]+\n"));
    EXPECT_FALSE(fs::exists(dir / "data"));
}

TEST_F(Executable, BadFlagsAndValuesPrintTheUsageAndExitWith2) {
    // Besides malformed text, the list probes the limits: 9223372036854775808 is 2^63, one more
    // than a signed 64-bit number holds, and 18446744073709551616 is 2^64, one more than an
    // unsigned one holds. A screenshot time is refused without a screenshot file, and also when it
    // is 0 with one.
    for (const char* args : {"--bogus",
                             "--window 3x",
                             "--window 0x0",
                             "--frames abc",
                             "--frames -1",
                             "--log-level loud",
                             "--fixed-dt 5",
                             "--screenshot-at 3",
                             "--seconds nan",
                             "--seconds inf",
                             "--fixed-dt nan",
                             "--frames 9223372036854775808",
                             "--frames 99999999999999999999",
                             "--seed -1",
                             "--seed 18446744073709551616",
                             "--screenshot ''",
                             "--screenshot-at 0 --screenshot x.png",
                             "--fps 0",
                             "--fps 1001",
                             "--fps 2.5"}) {
        Outcome r = Start(std::string("--headless ") + args + " --data-dir " + Quote(dir / "data"));
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_THAT(r.err, HasSubstr("--data-dir")) << args << ": the usage is printed";
    }
    // Every case above names the same folder, so one check after the loop covers them all.
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing started";

    // Where the data folder would be empty or come from an empty HOME.
    for (const char* start :
         {"'%s' --headless --frames 1 --data-dir ''", "env HOME= XDG_DATA_HOME= '%s' --headless --frames 1",
          "env HOME=relative XDG_DATA_HOME= '%s' --headless --frames 1"}) {
        char cmd[1024];
        // Each entry is a format with exactly one %s, which takes the path of the executable.
        std::snprintf(cmd, sizeof cmd, start, STRIDEMIX_EXE);
        const std::string err = dir / "err.txt";
        int raw = std::system(("SDL_VIDEODRIVER=dummy " + std::string(cmd) + " 2>'" + err + "'").c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << cmd;
        EXPECT_THAT(TempDir::Read(err), HasSubstr("--data-dir")) << cmd;
    }
}

TEST_F(Executable, AScreenshotThatCannotBeWrittenIsAFailureAndLeavesNoFile) {
    const std::string data = dir / "data";
    struct Case {
        const char* name;
        std::string shot;
        // Sets up the obstacle just before the run, so one case's obstacle is not there for the
        // cases before it.
        std::function<void()> spoil;
    };
    // The cases fail at different points: the first has no folder to write into, the second finds
    // a non-empty folder where the temporary file belongs, and /dev/full can be opened but reports
    // a full disk on writing.
    const Case cases[] = {
        {"a folder that does not exist", dir / "missing/shot.png", [] {}},
        // The image is written aside first; a write that fails there must not leave an empty PNG.
        {"a write that fails", dir / "shot.png", [&] { fs::create_directories(dir / "shot.png.tmp/x"); }},
        {"onto a full device", "/dev/full", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        Outcome r =
            Start("--headless --frames 2 --screenshot " + Quote(c.shot) + " --data-dir " + Quote(data));
        // Status 1 is a failed run, as opposed to the 2 for a bad command line.
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_THAT(r.err, HasSubstr("stridemix: cannot write '" + c.shot + "'"));
        // The device exists before and after the run, so its presence says nothing about a
        // leftover file.
        if (c.shot != "/dev/full") {
            EXPECT_FALSE(fs::exists(c.shot));
        }
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written into, never replaced";
}

TEST_F(Executable, UnusableDataFolderIsOneErrorLineAndAFailure) {
    // A regular file as the parent makes it impossible to create the data folder beneath it.
    TempDir::Write(dir / "file", "x");
    const std::string bad = dir / "file/data";
    Outcome r = Start("--headless --frames 1 --data-dir " + Quote(bad));
    EXPECT_NE(r.status, 0);
    // The check against 0 alone would let -1 pass, and with it a run that did not exit normally.
    EXPECT_NE(r.status, -1) << "ended by a signal";
    EXPECT_THAT(r.err, HasSubstr(bad));
    // Exactly one newline means one complete error line, with no usage text or further messages
    // after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

    // A store that cannot be opened (here a folder stands where the file should be) is handled alike.
    fs::create_directories(dir / "data2/prefs.sqlite3");
    r = Start("--headless --frames 1 --data-dir " + Quote(dir / "data2"));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.status, -1);
    EXPECT_THAT(r.err, HasSubstr(dir / "data2/prefs.sqlite3"));
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
