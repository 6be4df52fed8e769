/*
 * Translates asset kinds to and from their manifest names, decodes image files into surfaces, and
 * searches or copies the contents of loaded atlases and materials. Sprites refer to a shared image
 * record, so copying one never copies pixels.
 */
#include "engine/assets/AssetRecords.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Console.h"

namespace engine {

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::SpriteAtlas:
            return "SpriteAtlas";
        case AssetKind::Sprite:
            return "Sprite";
        case AssetKind::GameObject:
            return "GameObject";
        case AssetKind::Material:
            return "Material";
        case AssetKind::TextAsset:
            return "TextAsset";
        case AssetKind::ScriptableObject:
            return "ScriptableObject";
        case AssetKind::AudioClip:
            return "AudioClip";
        case AssetKind::Font:
            return "Font";
    }
    // Reached only by a value outside the enumeration. ParseAssetKind never returns a kind for
    // this text.
    return "?";
}

// Compares exactly, including case, against the names from AssetKindName. A new kind has to be
// added to this list as well as to that switch, or manifests naming it are refused.
std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (AssetKind k :
         {AssetKind::SpriteAtlas, AssetKind::Sprite, AssetKind::GameObject, AssetKind::Material,
          AssetKind::TextAsset, AssetKind::ScriptableObject, AssetKind::AudioClip, AssetKind::Font})
        if (AssetKindName(k) == name)
            return k;
    return std::nullopt;
}

SDL_Surface* ImageFile::LoadSurface() const {
    SDL_Surface* loaded = IMG_Load(_path.c_str());
    if (!loaded) {
        Console::Error("Cannot read image '" + _path + "': " + IMG_GetError());
        return nullptr;
    }
    // Gives callers one pixel layout whatever the file holds. The conversion makes a new surface,
    // so the loaded one is freed whether or not it succeeds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        Console::Error("Cannot convert image '" + _path + "': " + SDL_GetError());
    return rgba;
}

std::shared_ptr<SpriteAsset> SpriteAsset::Renamed(std::string newName) const {
    return std::make_shared<SpriteAsset>(std::move(newName), group(), _image, _rect, _pivot, _border,
                                         _pixelsPerUnit);
}

std::vector<SpritePtr> SpriteAtlasAsset::GetSprites() const {
    std::vector<SpritePtr> out;
    out.reserve(_sprites.size());
    // Each call builds new sprite objects; GetSprite returns the packed object itself under its
    // plain name.
    for (auto& s : _sprites)
        out.push_back(s->Renamed(s->name() + "(Clone)"));
    return out;
}

SpritePtr SpriteAtlasAsset::GetSprite(const std::string& spriteName) const {
    for (auto& s : _sprites)
        if (s->name() == spriteName)
            return s;
    return nullptr;
}

// The pointer refers into this material's own list, so it must not outlive the material. With a
// repeated name the first one wins.
const MaterialAsset::Value* MaterialAsset::Find(const std::string& property) const {
    for (auto& [k, v] : _properties)
        if (k == property)
            return &v;
    return nullptr;
}

}  // namespace engine
