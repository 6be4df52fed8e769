/*
 * Replaces small files whole by filling a temporary file and renaming it over the target, and
 * moves the last run's file aside. Failures come back as false, with a message if the caller
 * passed a string for it.
 */
#include "engine/platform/DataFile.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

bool DataFile::WriteAtomically(const std::string& path, const std::string& text, std::string* error) {
    std::error_code ec;
    fs::path p(path);
    // The result is not looked at here: if the folder cannot be made, opening the temporary file
    // fails below and reports it.
    if (p.has_parent_path())
        fs::create_directories(p.parent_path(), ec);
    // Lying beside the target keeps the rename within one folder: "a.json" is written as
    // "a.json.tmp" first.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // A full disk may only show when the last bytes go out, at the close.
        bool written =
            out && out.write(text.data(), static_cast<std::streamsize>(text.size())) && out.flush();
        out.close();
        if (!written || out.fail()) {
            if (error)
                *error = "cannot write '" + tmp + "' (the disk may be full or the folder read-only)";
            fs::remove(tmp, ec);  // no half-written file stays behind
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        if (error)
            *error = "cannot replace '" + path + "': " + ec.message();
        return false;
    }
    return true;
}

bool DataFile::KeepPreviousRun(const std::string& path, const std::string& previousPath, std::string* error) {
    std::error_code ec;
    // A first run has nothing to move, and an older file at previousPath then stays.
    if (!std::filesystem::exists(path, ec))
        return true;
    std::filesystem::rename(path, previousPath, ec);
    if (ec && error)
        *error = "cannot move '" + path + "' to '" + previousPath + "': " + ec.message();
    return !ec;
}

bool DataFile::Read(const std::string& path, std::string& out) {
    return Paths::ReadTextFile(path, out);
}

}  // namespace engine
