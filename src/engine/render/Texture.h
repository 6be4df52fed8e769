#pragma once
// Pixels that sprites, glyphs and effects draw from. A texture keeps its own copy of the pixels, so
// sizes are known and scenes can be built without a renderer; the GPU-side copy is made when the
// texture is first drawn, and again after the renderer changes or the pixels were edited.
// A texture read from a file and drawn by the software renderer keeps one copy only: the renderer's
// copy lies in memory too, so once it is made the texture reads and edits the pixels there, and reads
// the file again should that renderer go.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    // Copies the surface, converted to 32-bit ARGB. Null on failure (logged).
    static std::shared_ptr<Texture> FromSurface(const SDL_Surface* surface, std::string name = {});
    // A PNG (or any format SDL_image reads). Null with a message on failure.
    static std::shared_ptr<Texture> Load(const std::string& path, std::string* error = nullptr);
    // Transparent pixels to be drawn into (glyph pages, baked art).
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // One colour (flat panels and stand-in art).
    static std::shared_ptr<Texture> Solid(Color color, int width = 4, int height = 4, std::string name = {});

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }
    FilterMode filterMode() const { return _filter; }
    void SetFilterMode(FilterMode mode);

    // The pixels (ARGB8888) to write to; a texture drawing from the renderer's copy takes its own again,
    // so the edit outlives the renderer. Call MarkChanged after writing, with the area written when it
    // is a part (a glyph added to a page): only that part is uploaded again.
    SDL_Surface* surface() const;
    // The pixels to read only (they may be the renderer's copy). Null only when a file's pixels can no
    // longer be read.
    SDL_Surface* pixels() const { return Readable() ? _surface : nullptr; }
    void MarkChanged() { MarkChanged(0, 0, _width, _height); }
    void MarkChanged(int x, int y, int w, int h);
    std::uint32_t PixelAt(int x, int y) const;  // 0xAARRGGBB, 0 outside

    // The texture on the open renderer, made or refreshed on demand; null without a renderer.
    SDL_Texture* Acquire();
    // Whether the renderer's copy is made.
    bool uploaded() const;
    // Making the renderer's copy of a large picture takes milliseconds, too many for the frame that
    // first shows it (a screen that opens shows several). So the textures read from files are put on
    // the renderer ahead, oldest first, and then the files decoded ahead that nothing has asked for
    // yet are made into textures there (Load finds them), in what is left of frames that have time to
    // spare: this goes on while the moment (seconds on Time's real clock) has not passed. With the
    // software renderer it costs no memory, as a texture then keeps the renderer's copy only. False
    // once it ran out of work before the moment.
    static bool UploadAhead(double deadline);
    // True when every pixel is fully opaque (worked out again after an edit): such a texture drawn
    // without a translucent tint covers what lies under it, so it needs no blending.
    bool opaque() const;
    // The same for one rectangle of pixels (a sprite of an atlas); false when it leaves the texture.
    bool OpaqueWithin(int x, int y, int w, int h) const;
    // The colour (ARGB) of every pixel of the rectangle when they are all the same (the plain middle of
    // a panel's frame): where such pixels land when they are scaled makes no difference. None when they
    // differ or the rectangle leaves the texture.
    std::optional<std::uint32_t> OneColourWithin(int x, int y, int w, int h) const;

    // A number no other texture of this run has, and one that changes with every edit of the pixels
    // (caches of drawn copies key on both).
    std::uint64_t id() const { return _id; }
    std::uint64_t revision() const { return _revision; }

private:
    Texture();
    // Takes the pixels read from a file.
    static std::shared_ptr<Texture> FromFile(SDL_Surface* pixels, const std::string& path);
    // Makes _surface usable: a view on the pixels of a renderer that went is replaced by the file's
    // pixels read again. False when there are no pixels.
    bool Readable() const;
    bool ViewValid() const;
    std::uint64_t _id = 0;
    // Owned pixels, or (_view) a surface over the renderer's copy that does not own them.
    mutable SDL_Surface* _surface = nullptr;
    mutable bool _view = false;
    std::string _file;  // where the pixels came from (read again when needed); empty when made here
    SDL_Texture* _gpu = nullptr;
    std::uint64_t _gpuGeneration = 0;
    std::uint64_t _revision = 1;
    std::uint64_t _gpuRevision = 0;
    mutable std::uint64_t _opaqueRevision = 0;
    mutable bool _opaque = false;
    // The rectangle last asked about, and its answer at that revision.
    mutable struct {
        std::uint64_t revision = 0;
        int x = 0, y = 0, w = 0, h = 0;
        bool opaque = false;
    } _opaqueWithin;
    // The rectangles last asked about for one colour, newest last, with their answers.
    struct OneColour {
        std::uint64_t revision = 0;
        int x = 0, y = 0, w = 0, h = 0;
        std::optional<std::uint32_t> colour;
    };
    mutable std::vector<OneColour> _oneColour;
    int _width = 0, _height = 0;
    // The areas of the latest edits, oldest first; each edit made the revision it names.
    struct Edit {
        std::uint64_t revision;
        int x, y, w, h;
    };
    std::vector<Edit> _edits;
    std::string _name;
    FilterMode _filter = FilterMode::Bilinear;
};

}  // namespace engine
