#include "services/assets/AddressableAssetItem.h"

namespace app {

void AddressableAssetItemSpriteAtlas::OnRegisterAsset() {
    if (!_asset)
        return;
    // The atlas hands out copies named "<name>(Clone)"; the game finds sprites by their plain names.
    static constexpr std::string_view kClone = "(Clone)";
    std::vector<engine::SpritePtr> sprites = _asset->GetSprites();
    for (engine::SpritePtr& sprite : sprites) {
        if (!sprite)
            continue;
        std::string name = sprite->name();
        if (auto at = name.find(kClone); at != std::string::npos) {
            name.erase(at, kClone.size());
            sprite = sprite->Renamed(name);
        }
    }
    if (_onInjectSprite)
        _onInjectSprite(sprites);
}

}  // namespace app
