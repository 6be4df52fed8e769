#pragma once
// The sprite recipes, by family. Each family hands out jobs; a job draws one sprite (jobs run side by
// side on several threads, and each draws only into its own canvas, so the bake stays deterministic).
#include <functional>
#include <string>
#include <vector>

#include "GroupWriter.h"

namespace bake {

using SpriteJob = std::function<BakedSprite()>;
using Jobs = std::vector<SpriteJob>;

// The names the game's data uses for its enumerations.
extern const std::vector<std::string> kTileColors;    // Red, Green, Blue, Yellow, Purple, Orange
extern const std::vector<std::string> kBoosters;      // Firecrackers ... Kraken
extern const std::vector<std::string> kRanks;         // Bronze, Silver, Gold, Diamond
extern const std::vector<std::string> kRarities;      // Common, Rare, Epic, Legendary
extern const std::vector<std::string> kHorseNames;    // the fifteen horses' default names
extern const std::vector<std::string> kEnvironments;  // Day, Sand, Dawn, Night
Color TileColor(const std::string& name);

// Board (group "Game" and the small tiles of "Remote_Common").
Jobs BoardTileJobs();  // medium default and special tiles, cell backgrounds, selection, board frame
Jobs SmallTileJobs();  // "Image_BoardTile_Default_{c}_Small"
Jobs BoardFxJobs();    // the board effects' white glows, ring, twinkle and trail head, tinted in the game
// The special-tile blasts' glows, beams, sparks, bursts and crackles; the thunder bolt's strand per
// colour, each a picture of its own.
Jobs BoardSpecialJobs();
Jobs BoardSpecialLineJobs();
// Boosters ("Remote_Common").
Jobs BoosterJobs();
// The booster overlays' cannon, bomb, buffalo, bucket, paint and effect pieces (group "Game").
Jobs BoosterFxJobs();
// The die, duck, rockets, firecracker, bubbles and water the throwing overlays use (group "Game").
Jobs BoosterThrowFxJobs();
// The kraken, paint gun, storm and TNT pieces of the second set of overlays (group "Game").
Jobs BoosterFxBJobs();
// Icons of the common group ("Remote_Common").
Jobs CommonIconJobs();
Jobs HorseInfoJobs();  // status faces, rating, class badges, condition icon
Jobs AvatarJobs();
// The derby modes' emblems "Image_DerbyModeItem_Logo_{mode}" and the feature badges.
Jobs DerbyModeLogoJobs();
// Interface kit ("Local_Common"), lobby and game screens.
Jobs UiKitJobs();
Jobs KitJobs();  // the kit screens are built from (presentation/common/KitSprites.h)
Jobs InitJobs();
Jobs LobbyJobs();
Jobs SlotJobs();      // the slot machine and the booster page's carousel arrows
Jobs StoreDotJobs();  // the store carousel's page dots
Jobs GameHudJobs();
Jobs GameSceneJobs();  // line-up card, name plate, condition bars, booster badge, spectator frame and tag

// The horse page (group "Lobby").
Jobs HorsePageJobs();  // the panel's pencil and condition bars, the cards' rim and shade

// Horses.
Jobs HorsePortraitJobs();  // "Image_Horse_{Name}_Small/_Large", "Image_Horse_Head_{Name}"
Jobs HorsePartJobs();      // skeleton parts per skin, group "Game"
std::string HorseRigJson();
// Scenery.
Jobs RaceJobs();                                                  // tracks, starting boxes, scenery pieces
Jobs RacePieceJobs();                                             // racer shadow, fire, stamina bar parts
std::vector<SpriteJob> BackgroundJobs(const std::string& group);  // full-screen single sprites

// Runs jobs on `threads` threads; results in job order.
std::vector<BakedSprite> RunJobs(const Jobs& jobs, int threads);

}  // namespace bake

namespace bake {
// A glossy nine-slice button in a colour (dark: the deep purple store style).
BakedSprite Button(const std::string& name, Color color, int w, int h, bool dark = false);
// Big title lettering: gradient face, thick outline, drop shadow.
BakedSprite Title(const std::string& name, const std::string& text, int w, int h, Color top, Color bottom,
                  Color outline, const std::string& font = "DejaVuSans-Bold.ttf");
}  // namespace bake
