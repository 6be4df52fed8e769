/*
 * Encodes a surface as PNG into a string, then puts the finished bytes at the path. Save checks
 * the surface and the folder first, then gives SDL_image a stream whose callbacks work on a Buffer
 * in Save's own frame. The path is touched only after encoding has succeeded. A device or pipe is
 * written directly, anything else through DataFile.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/DataFile.h"

namespace engine {
namespace {

// An SDL stream that collects what is written into a string.
struct Buffer {
    std::string bytes;
    std::size_t pos = 0;
};

Sint64 BufferSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<Buffer*>(rw->hidden.unknown.data1)->bytes.size());
}

// Moves the position only. It may land past the end, where the next write grows the string to
// reach it.
Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* b = static_cast<Buffer*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(b->pos)
                                          : static_cast<Sint64>(b->bytes.size());
    Sint64 to = base + offset;
    if (to < 0)
        return SDL_SetError("seek before the start");
    b->pos = static_cast<std::size_t>(to);
    return to;
}

size_t BufferRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t BufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* b = static_cast<Buffer*>(rw->hidden.unknown.data1);
    const std::size_t n = size * count;
    // Growing first keeps replace within the string: with 10 bytes held and pos 8, writing 4 makes
    // it 12 long and fills bytes 8 to 11. A gap left by a seek becomes zero bytes.
    if (b->bytes.size() < b->pos + n)
        b->bytes.resize(b->pos + n);
    b->bytes.replace(b->pos, n, static_cast<const char*>(data), n);
    b->pos += n;
    return count;
}

// Frees the stream alone; the Buffer belongs to Save, which still needs its bytes afterwards.
int BufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "cannot write '" + path + "': " + why;
        return false;
    };
    if (!surface)
        return fail("no image");
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec))
        return fail("the folder '" + parent.string() + "' does not exist");
    Buffer buffer;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return fail(SDL_GetError());
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = BufferSize;
    rw->seek = BufferSeek;
    rw->read = BufferRead;
    rw->write = BufferWrite;
    rw->close = BufferClose;
    rw->hidden.unknown.data1 = &buffer;
    // The last argument makes SDL_image close the stream, which frees it through BufferClose, so
    // Save must not free it again.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0)
        return fail(SDL_GetError());
    std::string why;
    // status follows links, so a link to a device counts as the device.
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // A device or a pipe (/dev/stdout) is written into as it is: renaming over it would replace it.
        std::ofstream out(path, std::ios::binary);
        bool written = out &&
                       out.write(buffer.bytes.data(), static_cast<std::streamsize>(buffer.bytes.size())) &&
                       out.flush();
        // Closed before the check, so that an error on closing is reported too.
        out.close();
        if (!written || out.fail())
            return fail("the write failed (the disk may be full)");
        return true;
    }
    if (!DataFile::WriteAtomically(path, buffer.bytes, &why))
        return fail(why);
    return true;
}

}  // namespace engine
