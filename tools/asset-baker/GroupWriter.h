#pragma once
// Writes one asset group's folder: atlases packed from many sprites, single sprites, audio, fonts,
// materials and data assets, and the manifest that lists them in the order they were added.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "engine/assets/AssetManifest.h"

namespace bake {

struct BakedSprite {
    std::string name;
    Canvas image;
    V2 pivot{0.5f, 0.5f};
    std::array<int, 4> border{0, 0, 0, 0};  // nine-slice: left, bottom, right, top
};

class GroupWriter {
public:
    GroupWriter(std::string folder, std::string group);
    const std::string& group() const { return _group; }

    // Packs the sprites into one or more images named atlasName (then atlasName_2, ...).
    void AddAtlas(const std::string& atlasName, std::vector<BakedSprite> sprites,
                  std::vector<std::string> labels = {});
    void AddSprite(const BakedSprite& sprite, std::vector<std::string> labels = {});
    void AddMaterial(const std::string& name, const std::string& shader,
                     std::vector<std::pair<std::string, engine::MaterialAsset::Value>> properties);
    void AddData(const std::string& name, const std::string& type, const std::string& json);
    void AddText(const std::string& name, const std::string& text);
    // Audio clips carry their mixer group as a label too ("Music", "SFX", "EnvironmentSFX").
    void AddAudio(const std::string& name, const std::vector<unsigned char>& wav, double seconds, bool loop,
                  const std::string& mixerGroup);
    void AddFont(const std::string& name, const std::string& sourcePath);
    // Writes the manifest; false (with the reason) when any file could not be written.
    bool Finish(std::string* error);
    std::size_t spriteCount() const { return _sprites; }

private:
    bool WriteFile(const std::string& relative, const void* data, std::size_t size);
    bool WritePng(const std::string& relative, const Canvas& c, engine::ManifestEntry& e);
    std::string _folder, _group;
    engine::AssetManifest _manifest;
    std::vector<std::string> _errors;
    std::size_t _sprites = 0;
};

}  // namespace bake
