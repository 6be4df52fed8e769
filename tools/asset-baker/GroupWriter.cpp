/*
 * Builds one asset group on disk. The constructor empties the folder, then the Add methods write
 * files below it and append entries with path, size and hash to _manifest; materials and data live
 * in the manifest alone. A failed write is noted in _errors and its entry left out, while later
 * calls carry on. Finish comes last and writes the manifest only if no error was noted.
 */
#include "GroupWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/PngFile.h"

namespace bake {
namespace fs = std::filesystem;

namespace {
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasMaxHeight = 2048;
constexpr int kPad = 2;  // one pixel of repeated edge, one transparent

// index points into the sprites given to AddAtlas; x and y are the image's own top-left corner,
// inside its padding.
struct Placed {
    std::size_t index;
    int x, y;
};
}  // namespace

// Deletes whatever the folder held, so give each group a folder of its own. Errors here are
// ignored; a folder that cannot be created shows up when the first file is written.
GroupWriter::GroupWriter(std::string folder, std::string group)
    : _folder(std::move(folder)), _group(std::move(group)) {
    _manifest.group = _group;
    std::error_code ec;
    fs::remove_all(_folder, ec);
    fs::create_directories(_folder, ec);
}

// Creates parent folders as needed and replaces an existing file, so two assets with the same
// relative path end up as one file.
bool GroupWriter::WriteFile(const std::string& relative, const void* data, std::size_t size) {
    fs::path p = fs::path(_folder) / relative;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size))) {
        _errors.push_back("cannot write " + p.string());
        return false;
    }
    return true;
}

// Fills in the file, size, hash and dimensions of e, and leaves e untouched on failure. Name, kind
// and labels are the caller's job.
bool GroupWriter::WritePng(const std::string& relative, const Canvas& c, engine::ManifestEntry& e) {
    fs::path p = fs::path(_folder) / relative;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    SDL_Surface* s = c.ToSurface();
    // This text is reported when ToSurface returns null, since Save is then not called.
    std::string why = "no image";
    bool ok = s && engine::PngFile::Save(s, p.string(), &why);
    if (s)
        SDL_FreeSurface(s);
    if (!ok) {
        _errors.push_back(why);
        return false;
    }
    // The file is read back because size and hash must describe the encoded PNG, not the canvas
    // pixels.
    std::string bytes;
    {
        std::ifstream in(p, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    e.location.file = relative;
    e.location.bytes = static_cast<std::int64_t>(bytes.size());
    e.location.hash = engine::HashBytes(bytes.data(), bytes.size());
    e.width = c.w();
    e.height = c.h();
    return true;
}

// Works in two stages: first every sprite gets a page and position, then each page is drawn,
// described and saved.
void GroupWriter::AddAtlas(const std::string& atlasName, std::vector<BakedSprite> sprites,
                           std::vector<std::string> labels) {
    // Tallest first (names break ties), packed on shelves; a page that is full starts the next.
    std::vector<std::size_t> order(sprites.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Similar heights end up side by side, which wastes less of each shelf. Sorting ties by name
    // keeps the layout the same when differently named sprites arrive in another order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sprites[a].image.h() != sprites[b].image.h())
            return sprites[a].image.h() > sprites[b].image.h();
        return sprites[a].name < sprites[b].name;
    });
    std::vector<std::vector<Placed>> pages(1);
    // x and y are the next free corner; shelf is the height of the tallest cell in the current
    // row.
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i : order) {
        // Padding goes on all sides: a 100 by 60 image takes a cell of 104 by 64. To fit a page,
        // an image may be at most 2044 pixels on a side.
        int w = sprites[i].image.w() + 2 * kPad, h = sprites[i].image.h() + 2 * kPad;
        // With x = 2000 a cell 104 wide would end at 2104, past 2048, so a new shelf starts. This
        // must come before the height test, which needs the new y.
        if (x + w > kAtlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > kAtlasMaxHeight) {
            pages.emplace_back();
            x = y = shelf = 0;
        }
        pages.back().push_back({i, x + kPad, y + kPad});
        x += w;
        shelf = std::max(shelf, h);
    }
    for (std::size_t page = 0; page < pages.size(); ++page) {
        int width = 0, height = 0;
        for (auto& pl : pages[page]) {
            width = std::max(width, pl.x + sprites[pl.index].image.w() + kPad);
            height = std::max(height, pl.y + sprites[pl.index].image.h() + kPad);
        }
        // The page is trimmed to what it holds, then each side is rounded up to a multiple of 4:
        // 513 becomes 516.
        width = (width + 3) / 4 * 4;
        height = (height + 3) / 4 * 4;
        Canvas atlas(width, height);
        engine::ManifestEntry e;
        // A single page keeps the plain name. With two pages, "ui" becomes "ui_1" and "ui_2", so
        // the first page is numbered as well.
        e.location.name = pages.size() == 1 ? atlasName : atlasName + "_" + std::to_string(page + 1);
        e.location.kind = engine::AssetKind::SpriteAtlas;
        e.location.labels = labels;
        // Manifest order follows the order the sprites were given, not the packing order.
        std::vector<Placed> byInput = pages[page];
        std::sort(byInput.begin(), byInput.end(),
                  [](const Placed& a, const Placed& b) { return a.index < b.index; });
        for (auto& pl : byInput) {
            const Canvas& img = sprites[pl.index].image;
            // The page is still transparent here, so drawing at full alpha keeps the sprite's
            // pixel values as they are.
            atlas.Draw(img, pl.x, pl.y);
            // Repeat the edge pixels into the padding so filtering at the border never pulls in a neighbour.
            for (int yy = -1; yy <= img.h(); ++yy)
                for (int xx = -1; xx <= img.w(); ++xx) {
                    if (xx >= 0 && xx < img.w() && yy >= 0 && yy < img.h())
                        continue;
                    // Clamping picks the nearest edge pixel; the corner at (-1, -1) repeats pixel
                    // (0, 0). The ring is one pixel wide and kPad is 2, so it stays within the
                    // sprite's own cell.
                    int sx = std::clamp(xx, 0, img.w() - 1), sy = std::clamp(yy, 0, img.h() - 1);
                    const float* s = img.pixel(sx, sy);
                    float* d = atlas.pixel(pl.x + xx, pl.y + yy);
                    // Copied rather than blended: both canvases hold premultiplied values, and a
                    // half-transparent edge must be repeated exactly.
                    std::copy(s, s + 4, d);
                }
            engine::ManifestSprite ms;
            ms.name = sprites[pl.index].name;
            // The rectangle leaves out the padding, so the repeated edge is not part of the
            // sprite.
            ms.rect = {pl.x, pl.y, img.w(), img.h()};
            ms.pivot = {sprites[pl.index].pivot.x, sprites[pl.index].pivot.y};
            ms.border = sprites[pl.index].border;
            e.sprites.push_back(ms);
            ++_sprites;
        }
        // WritePng completes the entry, so it has to run before the entry is moved into the
        // manifest.
        if (WritePng("Atlases/" + e.location.name + ".png", atlas, e))
            _manifest.entries.push_back(std::move(e));
    }
}

// The sprite is listed and counted only once its image has been saved. Its name also forms the
// file name.
void GroupWriter::AddSprite(const BakedSprite& sprite, std::vector<std::string> labels) {
    engine::ManifestEntry e;
    e.location.name = sprite.name;
    e.location.kind = engine::AssetKind::Sprite;
    e.location.labels = std::move(labels);
    e.pivot = {sprite.pivot.x, sprite.pivot.y};
    e.border = sprite.border;
    if (WritePng("Sprites/" + sprite.name + ".png", sprite.image, e)) {
        _manifest.entries.push_back(std::move(e));
        ++_sprites;
    }
}

// Writes no file: shader and properties travel in the manifest entry itself.
void GroupWriter::AddMaterial(const std::string& name, const std::string& shader,
                              std::vector<std::pair<std::string, engine::MaterialAsset::Value>> properties) {
    engine::ManifestEntry e;
    e.location.name = name;
    e.location.kind = engine::AssetKind::Material;
    e.shader = shader;
    e.properties = std::move(properties);
    _manifest.entries.push_back(std::move(e));
}

// The JSON is stored as given, without being parsed here.
void GroupWriter::AddData(const std::string& name, const std::string& type, const std::string& json) {
    engine::ManifestEntry e;
    e.location.name = name;
    e.location.kind = engine::AssetKind::ScriptableObject;
    e.type = type;
    e.data = json;
    _manifest.entries.push_back(std::move(e));
}

void GroupWriter::AddText(const std::string& name, const std::string& text) {
    engine::ManifestEntry e;
    e.location.name = name;
    e.location.kind = engine::AssetKind::TextAsset;
    const std::string rel = "Texts/" + name + ".txt";
    // An entry is added only after its file is written, so the manifest does not list a text that
    // failed.
    if (!WriteFile(rel, text.data(), text.size()))
        return;
    e.location.file = rel;
    e.location.bytes = static_cast<std::int64_t>(text.size());
    e.location.hash = engine::HashBytes(text.data(), text.size());
    _manifest.entries.push_back(std::move(e));
}

// wav must be a complete file, header included, because it is written unchanged. seconds is taken
// from the caller, not measured from the data.
void GroupWriter::AddAudio(const std::string& name, const std::vector<unsigned char>& wav, double seconds,
                           bool loop, const std::string& mixerGroup) {
    engine::ManifestEntry e;
    e.location.name = name;
    e.location.kind = engine::AssetKind::AudioClip;
    const std::string rel = "Audio/" + name + ".wav";
    if (!WriteFile(rel, wav.data(), wav.size()))
        return;
    e.location.file = rel;
    e.location.bytes = static_cast<std::int64_t>(wav.size());
    // Hashing the bytes in memory is enough here, as they are written in binary mode without any
    // encoding.
    e.location.hash = engine::HashBytes(wav.data(), wav.size());
    e.seconds = seconds;
    e.loop = loop;
    e.mixerGroup = mixerGroup;
    e.location.labels = {mixerGroup};
    _manifest.entries.push_back(std::move(e));
}

void GroupWriter::AddFont(const std::string& name, const std::string& sourcePath) {
    std::ifstream in(sourcePath, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // A missing file and an empty one both give no bytes and are reported alike.
    if (bytes.empty()) {
        _errors.push_back("cannot read the font " + sourcePath);
        return;
    }
    // The copy keeps the source's file name, not the asset name: "fonts/Foo.ttf" becomes
    // "Fonts/Foo.ttf". Sources with the same file name would share one target.
    const std::string rel = "Fonts/" + fs::path(sourcePath).filename().string();
    if (!WriteFile(rel, bytes.data(), bytes.size()))
        return;
    engine::ManifestEntry e;
    e.location.name = name;
    e.location.kind = engine::AssetKind::Font;
    e.location.file = rel;
    e.location.bytes = static_cast<std::int64_t>(bytes.size());
    e.location.hash = engine::HashBytes(bytes.data(), bytes.size());
    _manifest.entries.push_back(std::move(e));
}

// Errors are kept, so once a write has failed every later call returns false as well.
bool GroupWriter::Finish(std::string* error) {
    std::string why;
    if (_errors.empty() &&
        !_manifest.Write((fs::path(_folder) / engine::AssetManifest::kFileName).string(), &why))
        _errors.push_back(why);
    if (_errors.empty())
        return true;
    // Only the first error is passed on, and error may be null if the reason is not wanted.
    if (error)
        *error = _errors.front();
    return false;
}

}  // namespace bake
