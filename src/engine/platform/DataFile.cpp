#include "engine/platform/DataFile.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

bool DataFile::WriteAtomically(const std::string& path, const std::string& text, std::string* error) {
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path())
        fs::create_directories(p.parent_path(), ec);
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out || !(out << text) || !out.flush()) {
            if (error)
                *error = "cannot write '" + tmp + "'";
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        if (error)
            *error = "cannot replace '" + path + "': " + ec.message();
        return false;
    }
    return true;
}

bool DataFile::KeepPreviousRun(const std::string& path, const std::string& previousPath, std::string* error) {
    std::error_code ec;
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
