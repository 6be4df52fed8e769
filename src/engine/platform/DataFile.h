#pragma once
// Small files the platform stand-ins keep in the player's data folder: written aside and renamed, so
// a crash leaves either the old or the new content, never half of it.
#include <string>

namespace engine {

struct DataFile {
    static bool WriteAtomically(const std::string& path, const std::string& text,
                                std::string* error = nullptr);
    static bool Read(const std::string& path, std::string& out);
    // Moves the file of the previous run to previousPath (replacing what was there), so a file that a
    // run starts anew keeps one run of history and never grows without end. True when nothing was there
    // to move or the move worked.
    static bool KeepPreviousRun(const std::string& path, const std::string& previousPath,
                                std::string* error = nullptr);
};

}  // namespace engine
