#pragma once
// The kinds of asset a group's manifest lists. The first six are the kinds the game walks, always in
// this order (lookups, downloads, loads and releases follow it); audio clips and fonts ride along in
// the same manifests for the audio and text layers.
#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class AssetKind {
    SpriteAtlas,
    Sprite,
    GameObject,
    Material,
    TextAsset,
    ScriptableObject,
    AudioClip,
    Font
};

inline constexpr std::array<AssetKind, 6> kGroupItemKinds{
    AssetKind::SpriteAtlas, AssetKind::Sprite,    AssetKind::GameObject,
    AssetKind::Material,    AssetKind::TextAsset, AssetKind::ScriptableObject};

// The name used in manifests and log lines ("SpriteAtlas", "Sprite", ...).
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

// The five groups the game delivers its assets in, in registration order.
inline constexpr std::array<std::string_view, 5> kAssetGroupKeys{"Local_Common", "Remote_Common", "Init",
                                                                 "Lobby", "Game"};

}  // namespace engine
