#pragma once
// Small files the platform stand-ins keep in the player's data folder: written aside and renamed, so
// a crash leaves either the old or the new content, never half of it.
#include <string>

namespace engine {

struct DataFile {
    static bool WriteAtomically(const std::string& path, const std::string& text,
                                std::string* error = nullptr);
    static bool Read(const std::string& path, std::string& out);
};

}  // namespace engine
