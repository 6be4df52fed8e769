#pragma once
// Writing a surface as a PNG file. The image is encoded in memory and written aside, then renamed into
// place: a write that fails (a full disk, a folder that cannot be written) is reported, and neither an
// empty nor a half-written file is left at the path.
#include <string>

struct SDL_Surface;

namespace engine {

struct PngFile {
    static bool Save(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
