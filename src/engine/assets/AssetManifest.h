#pragma once
// The manifest of one asset group: a JSON file "manifest.json" at the top of the group's folder that
// lists the group's assets in a fixed order, each with its kind, labels, file, size and content hash.
// The baker writes manifests with this type and the asset store reads them back with it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetRecords.h"

namespace engine {

struct ManifestSprite {
    std::string name;
    RectInt rect;
    Vec2 pivot{0.5f, 0.5f};
    std::array<int, 4> border{0, 0, 0, 0};
};

struct ManifestEntry {
    AssetLocation location;  // group and entry index are filled in when read
    // Images (atlases and single sprites).
    int width = 0, height = 0;
    std::vector<ManifestSprite> sprites;  // an atlas's packed sprites
    Vec2 pivot{0.5f, 0.5f};               // a single sprite's pivot and borders
    std::array<int, 4> border{0, 0, 0, 0};
    // Materials.
    std::string shader;
    std::vector<std::pair<std::string, MaterialAsset::Value>> properties;
    // Authored data assets: type name and JSON content.
    std::string type;
    std::string data;
    // Audio clips.
    double seconds = 0;
    bool loop = false;
    std::string mixerGroup;
};

struct AssetManifest {
    static constexpr const char* kFileName = "manifest.json";

    std::string group;
    int version = 1;
    std::vector<ManifestEntry> entries;

    // Checks the text: unknown kinds, missing names, and file paths that would leave the group's folder
    // (absolute, or with "..") are refused with a message naming the entry.
    static std::optional<AssetManifest> Parse(const std::string& text, std::string* error = nullptr);
    static std::optional<AssetManifest> Read(const std::string& path, std::string* error = nullptr);
    std::string ToJson() const;
    bool Write(const std::string& path, std::string* error = nullptr) const;
};

// FNV-1a, 64 bits, as 16 lower-case hex digits: a cheap check that a downloaded file is the one listed.
std::string HashBytes(const void* data, std::size_t size);
std::optional<std::string> HashFile(const std::string& path);
// True for a relative path that stays inside its folder.
bool IsSafeRelativePath(const std::string& path);

}  // namespace engine
