#pragma once
// The object templates of the special-tile blasts in the game scene's group: an arrow beam, a bomb
// explosion and a thunder bolt per tile colour, and one thunder discharge for all colours. Each is drawn
// from the baked effect sprites of the group; a sprite the group lacks leaves its piece empty (logged by
// the lookup), so a template always builds.
#include <functional>
#include <string>

#include "data/config/board/BoardTileEnums.h"
#include "engine/assets/AssetRecords.h"

namespace engine {
class GameObject;
}

namespace presentation {

struct BoardSpecialTileBlastTemplates {
    static std::string ArrowTemplateName(BoardTileColorType color);
    static std::string BombTemplateName(BoardTileColorType color);
    static std::string ThunderTemplateName();
    static std::string BoltTemplateName(BoardTileColorType color);

    static engine::GameObject* BuildArrow(BoardTileColorType color);
    static engine::GameObject* BuildBomb(BoardTileColorType color);
    static engine::GameObject* BuildThunder();
    static engine::GameObject* BuildBolt(BoardTileColorType color);

    // Registers every template once; registering again changes nothing.
    static void Register();

    // Where the templates find their sprites: by default the game scene's group.
    using SpriteLookup = std::function<engine::SpritePtr(const std::string& spriteName)>;
    static void SetSpriteLookup(SpriteLookup lookup);
};

}  // namespace presentation
