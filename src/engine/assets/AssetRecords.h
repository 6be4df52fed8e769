#pragma once
// What a loaded asset is, kept free of any renderer: sprites and atlases name their image file and
// pixel rectangles, and the render layer turns those into textures (it may hang its texture on the
// image record, so the texture goes when the last sprite of the image is released).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

// One manifest entry: where an asset of a group lies and how big its file is.
struct AssetLocation {
    std::string group;
    std::string name;
    AssetKind kind = AssetKind::Sprite;
    std::string file;        // relative to the group's folder; empty for assets without a file
    std::int64_t bytes = 0;  // size of the file
    std::string hash;        // content hash of the file (lower-case hex), checked after a download
    std::vector<std::string> labels;
    std::size_t entry = 0;  // index in the group's manifest
};

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return _name; }
    AssetKind kind() const { return _kind; }
    const std::string& group() const { return _group; }

protected:
    Asset(std::string name, AssetKind kind, std::string group)
        : _name(std::move(name)), _kind(kind), _group(std::move(group)) {}

private:
    std::string _name;
    AssetKind _kind;
    std::string _group;
};
using AssetPtr = std::shared_ptr<const Asset>;

struct RectInt {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectInt&) const = default;
};

// A PNG on disk that one or more sprites cut their pixels from.
class ImageFile {
public:
    ImageFile(std::string path, int width, int height)
        : _path(std::move(path)), _width(width), _height(height) {}
    const std::string& path() const { return _path; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Reads the pixels (RGBA32); the caller frees the surface. Null, with a console error, on failure.
    SDL_Surface* LoadSurface() const;
    // A slot for the render layer's texture of this image; lives and dies with the image.
    const std::shared_ptr<void>& rendererData() const { return _rendererData; }
    void SetRendererData(std::shared_ptr<void> data) const { _rendererData = std::move(data); }

private:
    std::string _path;
    int _width, _height;
    mutable std::shared_ptr<void> _rendererData;
};

class SpriteAsset : public Asset {
public:
    SpriteAsset(std::string name, std::string group, std::shared_ptr<const ImageFile> image, RectInt rect,
                Vec2 pivot, std::array<int, 4> border = {0, 0, 0, 0}, float pixelsPerUnit = 100.0f)
        : Asset(std::move(name), AssetKind::Sprite, std::move(group)),
          _image(std::move(image)),
          _rect(rect),
          _pivot(pivot),
          _border(border),
          _pixelsPerUnit(pixelsPerUnit) {}
    const std::shared_ptr<const ImageFile>& image() const { return _image; }
    // Pixels of the image this sprite shows; x, y from the image's top-left corner.
    RectInt rect() const { return _rect; }
    // Normalised pivot, (0, 0) the bottom-left corner of the rect, (0.5, 0.5) its centre.
    Vec2 pivot() const { return _pivot; }
    // Nine-slice borders in pixels: left, bottom, right, top (all 0: plain sprite).
    std::array<int, 4> border() const { return _border; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units (100 pixels = 1 unit).
    Vec2 size() const { return {_rect.w / _pixelsPerUnit, _rect.h / _pixelsPerUnit}; }
    // The same sprite under another name (atlases hand out renamed copies).
    std::shared_ptr<SpriteAsset> Renamed(std::string name) const;

private:
    std::shared_ptr<const ImageFile> _image;
    RectInt _rect;
    Vec2 _pivot;
    std::array<int, 4> _border;
    float _pixelsPerUnit;
};
using SpritePtr = std::shared_ptr<const SpriteAsset>;

// Many sprites packed into one image.
class SpriteAtlasAsset : public Asset {
public:
    SpriteAtlasAsset(std::string name, std::string group, std::shared_ptr<const ImageFile> image,
                     std::vector<SpritePtr> sprites)
        : Asset(std::move(name), AssetKind::SpriteAtlas, std::move(group)),
          _image(std::move(image)),
          _sprites(std::move(sprites)) {}
    const std::shared_ptr<const ImageFile>& image() const { return _image; }
    int spriteCount() const { return static_cast<int>(_sprites.size()); }
    // Copies of the packed sprites, each named "<name>(Clone)", in packing order (what the game's
    // atlas registration expects to receive and strips).
    std::vector<SpritePtr> GetSprites() const;
    // The packed sprite of that exact name, or null.
    SpritePtr GetSprite(const std::string& name) const;
    const std::vector<SpritePtr>& sprites() const { return _sprites; }

private:
    std::shared_ptr<const ImageFile> _image;
    std::vector<SpritePtr> _sprites;
};

// A named shader set-up: the shader the render layer should use and its named properties.
class MaterialAsset : public Asset {
public:
    using Vector = std::array<float, 4>;
    using Value = std::variant<float, int, Vector, std::string>;  // float, int, vector, texture name
    MaterialAsset(std::string name, std::string group, std::string shader,
                  std::vector<std::pair<std::string, Value>> properties)
        : Asset(std::move(name), AssetKind::Material, std::move(group)),
          _shader(std::move(shader)),
          _properties(std::move(properties)) {}
    const std::string& shader() const { return _shader; }
    // In manifest order.
    const std::vector<std::pair<std::string, Value>>& properties() const { return _properties; }
    const Value* Find(const std::string& property) const;

private:
    std::string _shader;
    std::vector<std::pair<std::string, Value>> _properties;
};

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string group, std::string text)
        : Asset(std::move(name), AssetKind::TextAsset, std::move(group)), _text(std::move(text)) {}
    const std::string& text() const { return _text; }

private:
    std::string _text;
};

// An authored data asset: a type name and its JSON content (the reader of that type parses it).
class ScriptableAsset : public Asset {
public:
    ScriptableAsset(std::string name, std::string group, std::string type, std::string json)
        : Asset(std::move(name), AssetKind::ScriptableObject, std::move(group)),
          _type(std::move(type)),
          _json(std::move(json)) {}
    const std::string& type() const { return _type; }
    const std::string& json() const { return _json; }

private:
    std::string _type;
    std::string _json;
};

class AudioClipAsset : public Asset {
public:
    AudioClipAsset(std::string name, std::string group, std::string path, double seconds, bool loop,
                   std::string mixerGroup)
        : Asset(std::move(name), AssetKind::AudioClip, std::move(group)),
          _path(std::move(path)),
          _seconds(seconds),
          _loop(loop),
          _mixerGroup(std::move(mixerGroup)) {}
    const std::string& path() const { return _path; }  // a WAV file
    double lengthSeconds() const { return _seconds; }
    bool loop() const { return _loop; }
    // The mixer group the clip is meant for ("Music", "SFX", "EnvironmentSFX").
    const std::string& mixerGroup() const { return _mixerGroup; }

private:
    std::string _path;
    double _seconds;
    bool _loop;
    std::string _mixerGroup;
};

class FontAsset : public Asset {
public:
    FontAsset(std::string name, std::string group, std::string path)
        : Asset(std::move(name), AssetKind::Font, std::move(group)), _path(std::move(path)) {}
    const std::string& path() const { return _path; }  // a TrueType file

private:
    std::string _path;
};

}  // namespace engine
