#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/assets/ImageDecodeQueue.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/KeptFrame.h"
#include "engine/render/QuadCache.h"

namespace engine {

namespace {
// The textures read from files that have no renderer's copy yet, oldest first. Kept to the end, for
// textures held by other statics.
std::vector<Texture*>& NotUploaded() {
    static std::vector<Texture*>& textures = *new std::vector<Texture*>;
    return textures;
}
}  // namespace

Texture::Texture() {
    static std::uint64_t next = 0;
    _id = ++next;
}

std::shared_ptr<Texture> Texture::FromSurface(const SDL_Surface* surface, std::string name) {
    if (!surface)
        return nullptr;
    SDL_Surface* copy =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) {
        Console::Error("Texture: cannot convert '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->_surface = copy;
    t->_width = copy->w;
    t->_height = copy->h;
    t->_name = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, std::string* error) {
    // Made ahead, or decoded ahead, when the file was asked for (a scene change does); otherwise read
    // here and now.
    if (auto made = ImageDecodeQueue::TakeMade(path))
        return std::static_pointer_cast<Texture>(made);
    std::string why;
    SDL_Surface* s = ImageDecodeQueue::Take(path, &why);
    if (!s && why.empty())
        s = ImageDecodeQueue::Decode(path, &why);
    if (!s) {
        if (error)
            *error = why;
        return nullptr;
    }
    return FromFile(s, path);
}

std::shared_ptr<Texture> Texture::FromFile(SDL_Surface* s, const std::string& path) {
    // The decoder gives 32-bit ARGB, the format kept here: the pixels are taken as they are.
    std::shared_ptr<Texture> t(new Texture());
    t->_surface = s;
    t->_width = s->w;
    t->_height = s->h;
    t->_name = path;
    t->_file = path;
    NotUploaded().push_back(t.get());
    return t;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        Console::Error("Texture: cannot create '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(s, nullptr, 0);
    std::shared_ptr<Texture> t(new Texture());
    t->_surface = s;
    t->_width = width;
    t->_height = height;
    t->_name = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::Solid(Color color, int width, int height, std::string name) {
    auto t = Create(width, height, std::move(name));
    if (!t)
        return nullptr;
    Uint32 pixel = SDL_MapRGBA(t->_surface->format, Color::ToByte(color.r), Color::ToByte(color.g),
                               Color::ToByte(color.b), Color::ToByte(color.a));
    SDL_FillRect(t->_surface, nullptr, pixel);
    return t;
}

Texture::~Texture() {
    if (!_file.empty())
        std::erase(NotUploaded(), this);
    // The prepared copies of a texture that goes would only wait to be swept.
    QuadCache::Forget(_id);
    // A view owns no pixels: freeing it leaves the renderer's alone.
    if (_surface)
        SDL_FreeSurface(_surface);
    // A renderer that was closed took its textures with it.
    if (_gpu && _gpuGeneration == Display::generation() && Display::renderer()) {
        KeptFrame::TextureChanging(_gpu);
        SDL_DestroyTexture(_gpu);
    }
}

bool Texture::ViewValid() const {
    return _gpu && _gpuGeneration == Display::generation() && Display::renderer();
}

bool Texture::Readable() const {
    if (_view && !ViewValid()) {
        // The renderer and its pixels are gone: the file holds the same ones.
        SDL_FreeSurface(_surface);
        _surface = nullptr;
        _view = false;
        std::string why;
        _surface = ImageDecodeQueue::Decode(_file, &why);
        if (!_surface)
            Console::Error("Texture: cannot read '" + _file + "' again: " + why);
    }
    return _surface != nullptr;
}

SDL_Surface* Texture::surface() const {
    if (!Readable())
        return nullptr;
    if (_view) {
        // Edited pixels cannot be read from the file again: the texture keeps its own from now on.
        SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!own) {
            Console::Error("Texture: cannot copy '" + _name + "': " + SDL_GetError());
            return nullptr;
        }
        for (int y = 0; y < _height; ++y)
            std::memcpy(static_cast<Uint8*>(own->pixels) + y * own->pitch,
                        static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch,
                        static_cast<std::size_t>(_width) * 4);
        SDL_FreeSurface(_surface);
        _surface = own;
        _view = false;
    }
    return _surface;
}

void Texture::SetFilterMode(FilterMode mode) {
    _filter = mode;
    if (_gpu && _gpuGeneration == Display::generation())
        SDL_SetTextureScaleMode(_gpu, mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

std::uint32_t Texture::PixelAt(int x, int y) const {
    if (!Readable() || x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool Texture::opaque() const {
    if (_opaqueRevision == _revision)
        return _opaque;
    _opaqueRevision = _revision;
    _opaque = false;
    if (!Readable())
        return false;
    const auto* base = static_cast<const std::uint8_t*>(_surface->pixels);
    for (int y = 0; y < _height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * _surface->pitch);
        // The alpha bytes of a row ANDed together are 255 only when every one of them is.
        std::uint32_t all = 0xFF000000u;
        for (int x = 0; x < _width; ++x)
            all &= row[x];
        if ((all & 0xFF000000u) != 0xFF000000u)
            return false;
    }
    _opaque = true;
    return true;
}

bool Texture::OpaqueWithin(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > _width || y + h > _height)
        return false;
    auto& c = _opaqueWithin;
    if (c.revision == _revision && c.x == x && c.y == y && c.w == w && c.h == h)
        return c.opaque;
    c = {_revision, x, y, w, h, false};
    if (opaque()) {
        c.opaque = true;
        return true;
    }
    if (!Readable())
        return false;
    const auto* base = static_cast<const std::uint8_t*>(_surface->pixels);
    for (int row = y; row < y + h; ++row) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(base + row * _surface->pitch) + x;
        std::uint32_t all = 0xFF000000u;
        for (int i = 0; i < w; ++i)
            all &= p[i];
        if ((all & 0xFF000000u) != 0xFF000000u)
            return false;
    }
    c.opaque = true;
    return true;
}

std::optional<std::uint32_t> Texture::OneColourWithin(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > _width || y + h > _height)
        return std::nullopt;
    for (const OneColour& c : _oneColour)
        if (c.revision == _revision && c.x == x && c.y == y && c.w == w && c.h == h)
            return c.colour;
    constexpr std::size_t kKept = 8;
    if (_oneColour.size() == kKept)
        _oneColour.erase(_oneColour.begin());
    OneColour& c = _oneColour.emplace_back(OneColour{_revision, x, y, w, h, std::nullopt});
    if (!Readable())
        return std::nullopt;
    const auto* base = static_cast<const std::uint8_t*>(_surface->pixels);
    const std::uint32_t first = *(reinterpret_cast<const std::uint32_t*>(base + y * _surface->pitch) + x);
    for (int row = y; row < y + h; ++row) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(base + row * _surface->pitch) + x;
        for (int i = 0; i < w; ++i)
            if (p[i] != first)
                return std::nullopt;
    }
    c.colour = first;
    return first;
}

namespace {
// Edits remembered; an upload older than all of them takes the whole texture.
constexpr std::size_t kEditsKept = 64;

}  // namespace

void Texture::MarkChanged(int x, int y, int w, int h) {
    ++_revision;
    if (_edits.size() == kEditsKept)
        _edits.erase(_edits.begin());
    _edits.push_back({_revision, x, y, w, h});
}

SDL_Texture* Texture::Acquire() {
    SDL_Renderer* r = Display::renderer();
    if (!r || !Readable())
        return nullptr;
    if (_gpu && _gpuGeneration != Display::generation())
        _gpu = nullptr;
    if (!_gpu) {
        // The software renderer's copy is plain memory that stays where it is while the texture lives,
        // and a streaming texture lets it be read: a file's pixels need no second copy then.
        const bool share = !_file.empty() && Display::software();
        _gpu = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                 share ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, _width,
                                 _height);
        if (!_gpu) {
            Console::Error("Texture: cannot upload '" + _name + "': " + SDL_GetError());
            return nullptr;
        }
        _gpuGeneration = Display::generation();
        _gpuRevision = 0;
        if (!_file.empty())
            std::erase(NotUploaded(), this);
        SDL_SetTextureBlendMode(_gpu, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_gpu,
                                _filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        void* pixels = nullptr;
        int pitch = 0;
        if (share && SDL_LockTexture(_gpu, nullptr, &pixels, &pitch) == 0) {
            const auto* from = static_cast<const Uint8*>(_surface->pixels);
            auto* to = static_cast<Uint8*>(pixels);
            for (int y = 0; y < _height; ++y)
                std::memcpy(to + y * pitch, from + y * _surface->pitch, static_cast<std::size_t>(_width) * 4);
            SDL_UnlockTexture(_gpu);
            if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, _width, _height, 32, pitch,
                                                                       SDL_PIXELFORMAT_ARGB8888)) {
                SDL_FreeSurface(_surface);
                _surface = view;
                _view = true;
            }
            _gpuRevision = _revision;
        }
    }
    // Edits made through a view are in the renderer's pixels already.
    if (_view)
        _gpuRevision = _revision;
    if (_gpuRevision != _revision) {
        // Only the areas edited since the last upload when they are all known (a glyph page taking a
        // few glyphs), else everything.
        const bool known =
            _gpuRevision != 0 && !_edits.empty() && _edits.front().revision <= _gpuRevision + 1;
        if (known) {
            for (const Edit& e : _edits)
                if (e.revision > _gpuRevision) {
                    const SDL_Rect area{e.x, e.y, e.w, e.h};
                    SDL_UpdateTexture(
                        _gpu, &area,
                        static_cast<const Uint8*>(_surface->pixels) + e.y * _surface->pitch + e.x * 4,
                        _surface->pitch);
                }
        } else {
            KeptFrame::TextureChanging(_gpu);
            SDL_UpdateTexture(_gpu, nullptr, _surface->pixels, _surface->pitch);
        }
        _gpuRevision = _revision;
    }
    return _gpu;
}

bool Texture::uploaded() const {
    return ViewValid();
}

bool Texture::UploadAhead(double deadline) {
    auto& waiting = NotUploaded();
    // Each upload takes the texture off the list; one that fails is left for its first draw.
    auto make = [](const std::string& path, SDL_Surface* pixels) -> ImageDecodeQueue::Made {
        auto t = FromFile(pixels, path);
        t->Acquire();
        return t;
    };
    bool more = true;
    while (more && Time::realtimeNow() < deadline) {
        if (waiting.empty()) {
            // The files decoded ahead that nothing has asked for yet are made ready too.
            more = ImageDecodeQueue::MakeNext(make);
        } else if (Texture* next = waiting.front(); !next->Acquire()) {
            std::erase(waiting, next);
        }
    }
    return more;
}

}  // namespace engine
