/*
 * Keeps the sprite and atlas records of a few groups and answers lookups by sprite name from them.
 * Open chooses a store and fills _assets, which Find searches for both Prefetch and Sprite.
 * Prefetch notes image paths in _paths, and Ready polls the decode queue for just those. Close
 * empties both lists, so Open has to come first and Prefetch has to be repeated after a reopen.
 */
#include "services/assets/EarlyArt.h"

#include <algorithm>

#include "engine/assets/ImageDecodeQueue.h"
#include "engine/render/AssetSprites.h"

namespace app {

bool EarlyArt::Open(const std::vector<std::string>& groups, std::string* error) {
    // Gives back the records of an earlier Open, so groups of two calls never mix.
    Close();
    _store = engine::AssetStore::Main();
    if (!_store) {
        _ownStore = std::make_unique<engine::AssetStore>(engine::AssetStore::DefaultSettings());
        _store = _ownStore.get();
    }
    bool ok = true;
    for (const std::string& group : groups) {
        std::string why;
        std::vector<engine::AssetLocation> locations;
        for (engine::AssetKind kind : {engine::AssetKind::Sprite, engine::AssetKind::SpriteAtlas}) {
            auto some = _store->LoadResourceLocations(group, kind, &why);
            locations.insert(locations.end(), some.begin(), some.end());
        }
        // One reason serves both kinds, so a failed lookup of either rejects the group. A group
        // with sprites but no atlas passes if no reason was given.
        if (!why.empty() || locations.empty()) {
            ok = false;
            // Later failures overwrite earlier ones: error names the last group that failed.
            if (error)
                *error = "the group " + group + " has no sprites to read" + (why.empty() ? "" : ": " + why);
            continue;
        }
        if (auto loaded = _store->LoadAssets(locations)) {
            _assets.insert(_assets.end(), loaded->begin(), loaded->end());
        } else {
            ok = false;
            if (error)
                *error = "the sprites of the group " + group + " do not load";
        }
    }
    return ok;
}

// Single sprites are searched first across the groups, so one wins over an atlas sprite of the
// same name.
engine::SpritePtr EarlyArt::Find(const std::string& name) const {
    for (const auto& a : _assets)
        if (a->name() == name)
            if (auto s = std::dynamic_pointer_cast<const engine::SpriteAsset>(a))
                return s;
    for (const auto& a : _assets)
        if (auto atlas = std::dynamic_pointer_cast<const engine::SpriteAtlasAsset>(a))
            if (auto s = atlas->GetSprite(name))
                return s;
    return nullptr;
}

void EarlyArt::Prefetch(const std::vector<std::string>& names) {
    std::vector<std::string> fresh;
    for (const std::string& name : names)
        if (auto s = Find(name); s && s->image()) {
            const std::string& path = s->image()->path();
            // An image that already has its texture needs no decode.
            if (!s->image()->rendererData() &&
                std::find(_paths.begin(), _paths.end(), path) == _paths.end()) {
                _paths.push_back(path);
                fresh.push_back(path);
            }
        }
    if (!fresh.empty())
        engine::ImageDecodeQueue::PrefetchMore(fresh);
}

bool EarlyArt::Ready() const {
    return std::none_of(_paths.begin(), _paths.end(),
                        [](const std::string& path) { return engine::ImageDecodeQueue::IsDecoding(path); });
}

std::shared_ptr<engine::Sprite> EarlyArt::Sprite(const std::string& name) const {
    return engine::AssetSprites::Get(Find(name));
}

void EarlyArt::Close() {
    // The records go back before _ownStore is reset, because _store may point to that very store.
    // A main store must still exist at this point. A second Close finds nothing left to do.
    if (_store && !_assets.empty())
        _store->Release(_assets);
    _assets.clear();
    _paths.clear();
    _ownStore.reset();
    _store = nullptr;
}

}  // namespace app
