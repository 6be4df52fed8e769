#pragma once
// Sprites of the shipped groups for what shows before the game's resource service is up (the loading
// screen and the curtain of the first scene change): Open reads only the sprite and atlas records of the
// groups (no pixels), Prefetch starts decoding the images of the sprites a screen wants on worker threads,
// and Ready says when every one of them can become a texture without a wait, so no frame stalls on a decode.
// Close gives the records back; the textures go with the last sprite that uses them.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRecords.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"

namespace app {

class EarlyArt {
public:
    EarlyArt() = default;
    EarlyArt(const EarlyArt&) = delete;
    EarlyArt& operator=(const EarlyArt&) = delete;
    ~EarlyArt() { Close(); }

    // From the game's main store, else from the groups baked next to the executable. False (with the
    // reason) when a group's records cannot be read; what was read stays usable.
    bool Open(const std::vector<std::string>& groups, std::string* error = nullptr);
    bool IsOpen() const { return _store != nullptr; }
    // The record of a sprite (single or packed in an atlas), or null.
    engine::SpritePtr Find(const std::string& name) const;
    // Starts decoding the images of those sprites (names not found are passed over).
    void Prefetch(const std::vector<std::string>& names);
    // Every image asked for is decoded (true when nothing was asked for).
    bool Ready() const;
    // The render sprite (makes its texture on first use).
    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) const;
    void Close();

private:
    std::unique_ptr<engine::AssetStore> _ownStore;
    engine::AssetStore* _store = nullptr;
    std::vector<engine::AssetPtr> _assets;
    std::vector<std::string> _paths;
};

}  // namespace app
