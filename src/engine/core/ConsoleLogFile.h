#pragma once
// The console's copy in a file: while one is open, every console line that passes the level is also
// written there, as the terminal shows it (level prefix, no rich-text tags) and flushed at once, so a
// crash keeps what led to it. The game opens Log.txt in the player's data folder.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Console.h"

namespace engine {

struct ConsoleLogFile {
    // Appends to the file from now on (the caller starts it anew); false (with a reason) when it cannot
    // be opened, and the console goes on without it.
    static bool Open(const std::string& path, std::string* error = nullptr);
    static void Close();

    // The text without rich-text tags: <color=...>, </color>, <b>, </b>, <i>, </i>, <size=...>, </size>.
    static std::string PlainText(std::string_view text);
    // "error: ", "warning: " or nothing.
    static const char* Prefix(ConsoleLevel level);
    // One line to the open file, if any.
    static void WriteLine(const char* prefix, const std::string& plain);
};

}  // namespace engine
