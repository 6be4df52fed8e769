// Lists the local notifications the game has scheduled (the record in the player's data folder):
//   notifications --data-dir DIR [--json]
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/shell/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Paths.h"

// Turns a notification record on disk into a table of channels and entries, or prints its raw
// text. It first settles which file to read, then loads it through the engine's own record class,
// working on a temporary copy. Everything needed for the table is taken from the record before the
// copy is deleted.
int main(int argc, char** argv) {
    std::string dataDir, file;
    bool raw = false;
    CLI::App cli{"Lists the local notifications scheduled by Stridemix."};
    cli.add_option("--data-dir", dataDir, "The player's data folder (default: the per-user data folder)")
        ->check(app::CommandLine::NotEmpty());
    cli.add_option("--file", file, "A notification record to read instead")
        ->check(app::CommandLine::NotEmpty());
    cli.add_flag("--json", raw, "Print the record as it is stored");
    if (auto status = app::CommandLine::Parse(cli, argc, argv, "notifications"))
        return *status;

    // A path given with --file wins, and --data-dir is then ignored.
    if (file.empty()) {
        if (dataDir.empty())
            dataDir = engine::Paths::DefaultPersistentDataPath();
        // Reached with an empty path only when the platform offers no default folder, since the
        // option itself refuses an empty value.
        if (dataDir.empty())
            return app::CommandLine::Usage(cli, "notifications",
                                           "no per-user data folder; pass --data-dir DIR");
        file = dataDir + "/notifications.json";
    }
    std::error_code ec;
    // A game that has scheduled nothing may have no record yet, so a missing file is a normal
    // answer with exit code 0. The error code overload keeps a failing check from throwing.
    if (!std::filesystem::exists(file, ec)) {
        std::printf("No notifications recorded (%s does not exist).\n", file.c_str());
        return 0;
    }
    // The text is printed without parsing, so this also helps to look at a record that the listing
    // below rejects.
    if (raw) {
        std::string text;
        engine::Paths::ReadTextFile(file, text);
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    // Read without delivering anything: a listing must not change the record.
    engine::Console::SetLevel(engine::ConsoleLevel::Error);
    // The copy sits beside the record, for example notifications.json.listing, and takes any
    // change the record class makes while loading. A leftover copy from an earlier run is
    // overwritten.
    std::string copy = file + ".listing";
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ec);
    engine::FileLocalNotifications record(ec ? file : copy);
    std::string why;
    bool clean = record.loadedCleanly(&why);
    auto channels = record.Channels();
    auto list = record.List();
    std::filesystem::remove(copy, ec);
    // Tested only after the copy is removed, so an unreadable record leaves no extra file behind.
    if (!clean) {
        std::fprintf(stderr, "notifications: %s\n", why.c_str());
        return 1;
    }
    std::printf("Channels:");
    for (auto& c : channels)
        std::printf(" %s (importance %d)", c.id.c_str(), c.importance);
    std::printf("\n%-4s %-16s %-10s %-23s %s\n", "Id", "Channel", "Status", "Fires at (local)",
                "Title / text");
    for (auto& n : list)
        std::printf("%-4d %-16s %-10s %-23s %s / %s\n", n.id, n.channel.c_str(),
                    engine::FileLocalNotifications::StatusName(n.status),
                    engine::IsoTime::Format(n.content.fireTime, false).c_str(), n.content.title.c_str(),
                    n.content.text.c_str());
    std::printf("%zu notification(s)\n", list.size());
    return 0;
}
