/*
 * Wraps assets of different types behind one interface, so that a group can keep them in uniform
 * lists and search them by name. The template holds the typed pointer and the descriptive data,
 * while the atlas item adds a callback through which it passes its sprites on during construction.
 * The function at the end maps an asset type to its kind at compile time.
 */
#pragma once
// One loaded asset of a group, with the group's key, its kind and its name. Atlases register their
// packed sprites with the group as soon as they are made, under the sprites' plain names.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRecords.h"
#include "engine/assets/ObjectTemplate.h"

namespace app {

struct AddressableAssetItemData {
    AddressableAssetItemData(std::string mainKey, engine::AssetKind type, std::optional<std::string> name)
        : MainKey(std::move(mainKey)), Type(type), Name(std::move(name)) {}
    std::string MainKey;
    engine::AssetKind Type;
    std::optional<std::string> Name;  // none when the asset itself is missing
};

class IAddressableAssetItem {
public:
    virtual ~IAddressableAssetItem() = default;
    virtual const AddressableAssetItemData& GetData() const = 0;
    // The same asset without its concrete type; the caller casts it back. Null when the item was
    // built without an asset.
    virtual engine::AssetPtr GetAssetBase() const = 0;
};

template <class TAsset>
class AddressableAssetItem : public IAddressableAssetItem {
public:
    AddressableAssetItem(std::shared_ptr<const TAsset> asset, AddressableAssetItemData data)
        : _asset(std::move(asset)), _data(std::move(data)) {}
    const std::shared_ptr<const TAsset>& GetAsset() const { return _asset; }
    const AddressableAssetItemData& GetData() const override { return _data; }
    engine::AssetPtr GetAssetBase() const override { return _asset; }
    // The base constructor does not call this, so an item type with work to do on registration
    // must call it itself.
    void RegisterAsset() { OnRegisterAsset(); }

protected:
    virtual void OnRegisterAsset() {}
    std::shared_ptr<const TAsset> _asset;
    AddressableAssetItemData _data;
};

using AddressableAssetItemSprite = AddressableAssetItem<engine::SpriteAsset>;
using AddressableAssetItemGameObject = AddressableAssetItem<engine::ObjectTemplate>;
using AddressableAssetItemMaterial = AddressableAssetItem<engine::MaterialAsset>;
using AddressableAssetItemTextAsset = AddressableAssetItem<engine::TextAsset>;
using AddressableAssetItemScriptableObject = AddressableAssetItem<engine::ScriptableAsset>;

class AddressableAssetItemSpriteAtlas : public AddressableAssetItem<engine::SpriteAtlasAsset> {
public:
    using InjectSprites = std::function<void(const std::vector<engine::SpritePtr>&)>;
    AddressableAssetItemSpriteAtlas(std::shared_ptr<const engine::SpriteAtlasAsset> asset,
                                    AddressableAssetItemData data, InjectSprites onInjectSprite)
        : AddressableAssetItem(std::move(asset), std::move(data)),
          _onInjectSprite(std::move(onInjectSprite)) {
        // Must run here and not in the base constructor: there the virtual call would reach the
        // empty base version, and the callback would not exist yet.
        RegisterAsset();
    }

protected:
    void OnRegisterAsset() override;

private:
    // May be empty, in which case the sprites are passed to nobody. It runs inside the
    // constructor, so its target must be ready by then.
    InjectSprites _onInjectSprite;
};

// The kind a lookup of assets of type T walks; none for types that are none of the six.
template <class T>
constexpr std::optional<engine::AssetKind> AddressableKindOf() {
    // Matches exact types only, so a class derived from one of these, or a const-qualified one,
    // yields none. Being constexpr, the result lets GetAsset drop the lookup at compile time.
    if constexpr (std::is_same_v<T, engine::SpriteAtlasAsset>)
        return engine::AssetKind::SpriteAtlas;
    else if constexpr (std::is_same_v<T, engine::SpriteAsset>)
        return engine::AssetKind::Sprite;
    else if constexpr (std::is_same_v<T, engine::ObjectTemplate>)
        return engine::AssetKind::GameObject;
    else if constexpr (std::is_same_v<T, engine::MaterialAsset>)
        return engine::AssetKind::Material;
    else if constexpr (std::is_same_v<T, engine::TextAsset>)
        return engine::AssetKind::TextAsset;
    else if constexpr (std::is_same_v<T, engine::ScriptableAsset>)
        return engine::AssetKind::ScriptableObject;
    else
        return std::nullopt;
}

}  // namespace app
