// Index of this file:
//   [SECTION] Helpers: folders, enum names, layout switches, names and colours
//   [SECTION] Problems, baked asset names and the run
//   [SECTION] Authored assets
//   [SECTION] Derbies
//   [SECTION] Computer racers
//   [SECTION] Boosters
//   [SECTION] Store
//   [SECTION] Trophy road
//   [SECTION] Rewards
//   [SECTION] Economy and profile
//   [SECTION] Notifications
//   [SECTION] Tutorial
//   [SECTION] Packaged defaults
#include "data/content/ContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "data/config/Config.h"
#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/ai/AIConfigDataRepository.h"
#include "data/config/asset/AvatarScriptableConfigDataRepository.h"
#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/asset/BoardTileScriptableConfigDataRepository.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/asset/RacerScriptableConfigDataRepository.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/economy/CurrencyConfigDataRepository.h"
#include "data/config/economy/EnergyConfigDataRepository.h"
#include "data/config/economy/MatchConfigDataRepository.h"
#include "data/config/economy/OpponentNameConfigDataRepository.h"
#include "data/config/economy/ProfileConfigDataRepository.h"
#include "data/config/economy/SlotConfigDataRepository.h"
#include "data/config/economy/TrophyConfigDataRepository.h"
#include "data/config/horse/HorseConfigDataRepository.h"
#include "data/config/notification/MobileNotificationConfigDataRepository.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/booster/BoosterDataRepository.h"
#include "data/save/horse/HorseDataRepository.h"
#include "data/save/profile/ProfileDataRepository.h"
#include "data/save/store/StoreDataRepository.h"
#include "data/save/trophy/TrophyDataRepository.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "engine/assets/AssetManifest.h"
#include "engine/render/Color.h"
#include "engine/ui/Font.h"

// [SECTION] Helpers: folders, enum names, layout switches, names and colours --------------------------------
namespace {

// These three prefixes build the file names that problems carry; nothing is opened through them
// here. Names are appended directly, so the closing slash belongs to the prefix: kSerializable +
// "AIConfig" gives "Data/Config/Serializable/AIConfig".
const std::string kSerializable = "Data/Config/Serializable/";
const std::string kScriptable = "Data/Config/Scriptable/";
const std::string kUser = "Data/User/";

// Turns an enum value into text by walking its table. A value without a row comes back as its
// number, so TutorialPartId::Core gives "Core" while a stray 9 gives "9". CheckDerby also builds
// sprite names from this text, so renaming a row changes which pictures are looked for.
template <framework::ZEnumWithTable E>
std::string Name(E value) {
    for (const auto& e : framework::ZEnumTable<E>::entries)
        if (e.value == value)
            return std::string(e.name);
    return std::to_string(static_cast<long long>(value));
}

// Lists the values in table order. The checks that want a record for each value of an enum loop
// over this, so a new enumerator is covered as soon as it has a table row and is passed over until
// then.
template <framework::ZEnumWithTable E>
std::vector<E> Values() {
    std::vector<E> out;
    for (const auto& e : framework::ZEnumTable<E>::entries)
        out.push_back(e.value);
    return out;
}

// Whether switching the two cells of an authored layout lines up at least `length` tiles of a colour
// through one of them.
bool SwitchMakesLine(const BoardScriptableConfigDataObject& board, const TutorialActionDataTileIndexData& a,
                     const TutorialActionDataTileIndexData& b, int length) {
    const int columns = board.DimensionsData.ColumnCount, rows = board.DimensionsData.RowCount;
    // Reads one cell of the authored layout. The outer array is indexed by column and the inner
    // one by row, whatever its name suggests. A place off the board, an array shorter than the
    // stated dimensions and an empty cell all give null, so callers can step outwards without a
    // bounds test.
    auto at = [&](int c, int r) -> const BoardTileScriptableConfigData* {
        if (c < 0 || r < 0 || c >= columns || r >= rows ||
            c >= static_cast<int>(board.BoardRowConfigDataArray.size()))
            return nullptr;
        const auto& column =
            board.BoardRowConfigDataArray[static_cast<std::size_t>(c)].BoardTileConfigDataArray;
        return r < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(r)].get() : nullptr;
    };
    // Gives the colour a place would have after the switch while leaving the board untouched:
    // asking for a reads b, asking for b reads a, and other places answer for themselves. A place
    // without a tile gives no value, which never equals a real colour.
    auto colour = [&](int c, int r) -> std::optional<BoardTileColorType> {
        // The two cells trade places.
        if (c == a.ColumnIndex && r == a.RowIndex)
            c = b.ColumnIndex, r = b.RowIndex;
        else if (c == b.ColumnIndex && r == b.RowIndex)
            c = a.ColumnIndex, r = a.RowIndex;
        const auto* tile = at(c, r);
        return tile ? std::optional(tile->TileColorType) : std::nullopt;
    };
    // Only the two moved cells are starting points, because a line that passes through neither of
    // them owes nothing to the switch.
    for (const auto* cell : {&a, &b}) {
        const auto own = colour(cell->ColumnIndex, cell->RowIndex);
        // This skip also keeps the scan below finite: an empty own would equal the empty result of
        // places beyond the edge, and the walk would have nothing to stop it.
        if (!own)
            continue;
        // One step along the row, then one along the column; diagonals do not count.
        for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
            // The cell itself counts as 1, then the walk goes forwards and backwards until the
            // colour changes. For red, red, [red], blue the forward walk adds nothing and the
            // backward walk adds two, so the run is 3.
            int run = 1;
            for (int k = 1; colour(cell->ColumnIndex + k * dc, cell->RowIndex + k * dr) == own; ++k)
                ++run;
            for (int k = 1; colour(cell->ColumnIndex - k * dc, cell->RowIndex - k * dr) == own; ++k)
                ++run;
            // The floor of 2 matters for a configured length of 0 or 1, where a lone tile would
            // otherwise pass as a line.
            if (run >= std::max(length, 2))
                return true;
        }
    }
    return false;
}

// The race view has starting boxes and tracks for these field sizes only.
constexpr int kRaceLayoutRacerCounts[] = {3, 5, 7};

// The round info overlay has start sounds for the first, second and final round only.
constexpr std::size_t kMostRoundsInADerby = 3;

// The line-up shows "{box}.{name}" cut to 13 characters: one digit and the point leave 11 for the name.
constexpr std::size_t kLongestRacerName = 11;

// Live standings draw names and times in white; their background must carry it (WCAG AA body text).
constexpr double kLeastStandingContrast = 4.5;

// Accepts one to nine digits and nothing else, so no sign and no blank. The largest text,
// 999999999, still fits a 32-bit int. The empty text needs its own test because std::all_of is
// true for an empty range.
bool IsDecimalInteger(const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A "#RRGGBB" colour, parsed; none for anything else (an alpha included).
std::optional<engine::Color> SixDigitColour(const std::string& code) {
    engine::Color colour;
    // The length is tested before parsing: "#336699" has 7 characters and goes on to the parser,
    // while "#336699FF" has 9 and is refused here.
    if (code.size() != 7 || !engine::Color::TryParseHex(code, colour))
        return std::nullopt;
    return colour;
}

// The contrast of white text on a background.
double ContrastWithWhite(const engine::Color& background) {
    // Undoes the sRGB curve, as the WCAG contrast formula asks, turning a channel from 0 to 1 into
    // linear light. Dark values lie on the straight part of the curve and are divided; the others
    // take the power.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The weights add up to 1, with green counting most, so black has luminance 0 and white has 1.
    const double luminance =
        0.2126 * channel(background.r) + 0.7152 * channel(background.g) + 0.0722 * channel(background.b);
    // White text has luminance 1, hence 1.05 on top. A black background gives 1.05 / 0.05 = 21 and
    // a white one gives 1.05 / 1.05 = 1, so a larger result is easier to read.
    return 1.05 / (luminance + 0.05);
}

// Whether the line-up shows the name whole: characters count, not bytes (a text that is not UTF-8 counts
// by its bytes).
bool FitsLineUp(const std::string& name) {
    // Decoding fills the characters before their number is read. A name of 11 letters, one of them
    // taking two bytes, has 12 bytes and still fits.
    std::vector<char32_t> characters;
    return (engine::DecodeUtf8(name, characters) ? characters.size() : name.size()) <= kLongestRacerName;
}

// Built from the limit itself, so the message cannot drift from the test. Horse default names and
// opponent names share it.
const std::string kNameCut =
    "the line-up cuts names longer than " + std::to_string(kLongestRacerName) + " characters";

}  // namespace

// [SECTION] Problems, baked asset names and the run ---------------------------------------------------------
std::string ContentProblem::ToString() const {
    // Joins the fields into one line, such as: Data/Config/Serializable/DerbyConfig: Round "2/1":
    // the race has no starting boxes for this many racers (3, 5 or 7) (reference "4").
    return File + ": " + RecordKind + " \"" + RecordId + "\": " + Problem + " (reference \"" + Reference +
           "\")";
}

// Gathers the sprite names of several asset groups into one set, from their manifests alone. It is
// all or nothing: the first manifest that cannot be read ends the call with no value and drops the
// names found so far. The error pointer may be null and is written only in that case.
std::optional<BakedAssetNames> BakedAssetNames::Read(const std::vector<std::string>& groupFolders,
                                                     std::string* error) {
    BakedAssetNames names;
    for (const auto& folder : groupFolders) {
        std::string why;
        auto manifest = engine::AssetManifest::Read(folder + "/" + engine::AssetManifest::kFileName, &why);
        if (!manifest) {
            if (error)
                *error = folder + ": " + why;
            return std::nullopt;
        }
        for (const auto& entry : manifest->entries) {
            // An atlas contributes the names of the sprites packed in it, not its own name,
            // because configurations refer to single pictures. A standalone sprite contributes its
            // location's name. Other kinds are passed over, so an asset of another type does not
            // satisfy a sprite reference.
            switch (entry.location.kind) {
                case engine::AssetKind::SpriteAtlas:
                    for (const auto& s : entry.sprites)
                        names.Sprites.insert(s.name);
                    break;
                case engine::AssetKind::Sprite:
                    names.Sprites.insert(entry.location.name);
                    break;
                default:
                    break;
            }
        }
    }
    // No folders at all gives an empty set, not a failure; a check run with it reports each sprite
    // name it meets.
    return names;
}

// CheckTutorialConfig compares an active info bubble's PositionId with these by exact text, so a
// new place has to be added here before a step may use it. The list is built on the first call and
// lasts until the program ends, which keeps the returned reference valid.
const std::vector<std::string>& ContentCheck::TutorialInfoPositionIds() {
    static const std::vector<std::string> ids{"id_tutorial_info_position_lobby_top",
                                              "id_tutorial_info_position_lobby_middle",
                                              "id_tutorial_info_position_lobby_middle_right",
                                              "id_tutorial_info_position_lobby_middle_bottom",
                                              "id_tutorial_info_position_lobby_bottom",
                                              "id_tutorial_info_position_core_gameplay_top",
                                              "id_tutorial_info_position_core_gameplay_top_right",
                                              "id_tutorial_info_position_core_gameplay_middle",
                                              "id_tutorial_info_position_core_gameplay_bottom",
                                              "id_tutorial_info_position_core_game_end_top",
                                              "id_tutorial_info_position_core_game_end_bottom",
                                              "id_tutorial_info_position_multiplier_part"};
    return ids;
}

// The two pointers may be null: without packaged defaults the player data checks are left out, and
// without asset names the sprite checks are. Both are kept as pointers, so what they point to must
// outlive the calls to Run.
ContentCheck::ContentCheck(const ScriptableConfigRepositoryContainer& authored,
                           const ConfigRepositoryContainer& config,
                           const RepositoryContainer* packagedDefaults, const BakedAssetNames* assets)
    : _authored(authored), _config(config), _defaults(packagedDefaults), _assets(assets) {}

// Runs the checks in a fixed order and returns the problems in the order they were found. A
// content fault does not stop the run; only collections that fail to load do. Clearing the list
// first lets the same object be run again without repeating earlier problems.
std::vector<ContentProblem> ContentCheck::Run() {
    _problems.clear();
    // Every link below is read from loaded collections; one that did not load is the problem to fix first.
    for (const auto& folder : _authored.FailedRepositoryNames())
        Report(folder, "Asset set", folder, folder, "the authored assets do not load");
    for (const auto& key : _config.FailedRepositoryNames())
        Report(kSerializable + key, "Collection", key, key, "the configuration text does not load");
    // The checks below follow repository results without testing them for null, so they may start
    // only when both containers are ready.
    if (!_authored.Ready() || !_config.Ready())
        return _problems;
    CheckAuthored();
    CheckDerbies();
    CheckComputerRacers();
    CheckBoosters();
    CheckStore();
    CheckTrophyRoad();
    CheckEconomy();
    CheckNotifications();
    CheckTutorialConfig();
    // Defaults that did not load are named one by one, in place of the two checks that read them.
    // The configuration problems found above are kept either way.
    if (_defaults && !_defaults->Ready()) {
        for (const auto& entry : _defaults->RepositoryInfoList())
            if (entry.State != framework::ZRepositoryState::Succeeded)
                Report(kUser + entry.Repository->Config().Key(), "Packaged default",
                       entry.Repository->Config().Key(), entry.Repository->Config().Key(),
                       "the packaged default does not load");
    } else if (_defaults) {
        // Both checks compare player data with the configuration, so they come after the
        // configuration has been found ready.
        CheckPackagedDefaults();
        CheckTutorialProgress();
    }
    return _problems;
}

// The single way into the problem list. The texts are taken by value and moved on, so a caller may
// pass temporaries or literals; the order of the arguments is that of the fields of
// ContentProblem.
void ContentCheck::Report(std::string file, std::string kind, std::string id, std::string reference,
                          std::string problem) {
    _problems.push_back(
        {std::move(file), std::move(kind), std::move(id), std::move(reference), std::move(problem)});
}

// Checks one sprite reference; "what" opens the message, as in "its SmallIcon names no sprite".
// Without baked names there is nothing to compare with, so even an empty reference passes
// unreported.
void ContentCheck::Sprite(const std::string& file, const std::string& kind, const std::string& id,
                          const std::string& what, const std::string& sprite) {
    if (!_assets)
        return;
    // An empty name gets its own message, because "is not a sprite" with an empty reference would
    // not tell that the field was left blank.
    if (sprite.empty())
        Report(file, kind, id, sprite, what + " names no sprite");
    else if (!_assets->Sprites.count(sprite))
        Report(file, kind, id, sprite, what + " is not a sprite of the baked asset groups");
}

// [SECTION] Authored assets ---------------------------------------------------------------------------------

void ContentCheck::CheckAuthored() {
    // Checks the authored sets against each other and against the sprites. The colours in use are
    // collected from the boards first, and only then compared with the tile sets, so a colour that
    // no board uses may lack its special tiles.
    const auto* tiles = _authored.BoardTileScriptableConfig();
    const auto* boards = _authored.BoardScriptableConfig();
    const auto* horses = _authored.HorseScriptableConfig();
    const auto* avatars = _authored.AvatarScriptableConfig();
    const auto* racer = _authored.RacerScriptableConfig();

    const std::string tileFile = kScriptable + "BoardTile";
    // A generic lambda, since the tile lists it is given can differ in element type; it needs only
    // TileColorType and TileSprite of each element.
    auto tileSprite = [&](const auto& list, const std::string& kind) {
        for (const auto& tile : list)
            Sprite(tileFile, kind + " tile", Name(tile->TileColorType), "its TileSprite", tile->TileSprite);
    };
    tileSprite(tiles->GetDefaultTileConfigDataList(), "Default");
    tileSprite(tiles->GetArrowTileConfigDataList(BoardTileArrowType::Horizontal), "Horizontal arrow");
    tileSprite(tiles->GetArrowTileConfigDataList(BoardTileArrowType::Vertical), "Vertical arrow");
    tileSprite(tiles->GetBombTileConfigDataList(), "Bomb");
    tileSprite(tiles->GetThunderTileConfigDataList(), "Thunder");

    // A colour on a board needs its plain tile, and every special tile a match of it can make.
    std::set<BoardTileColorType> colours;
    const std::string boardFile = kScriptable + "Board";
    for (const auto& board : boards->DataCollection()->BoardConfigDataArray) {
        // A board made in the game states colours as shares, while an authored one is a layout of
        // tiles, so each kind yields its colours differently.
        if (board->BoardWillBeCreatedInGame) {
            float total = 0;
            for (const auto& [colour, share] : board->TileColorTypePercentage) {
                total += share;
                // A share of 0 puts no such tile on the board, so that colour asks for no tile
                // set.
                if (share > 0)
                    colours.insert(colour);
            }
            // The shares are floats, so the total is allowed a small rounding error. Shares of 40,
            // 35 and 25 pass, while 40, 35 and 20 are reported as 95 percent.
            if (std::fabs(total - 100.0f) > 0.01f)
                Report(boardFile, "Board", board->Id, std::to_string(total),
                       "the colour shares add up to " + std::to_string(static_cast<int>(std::lround(total))) +
                           " percent, not 100");
        } else {
            // Empty cells are allowed in an authored layout and add no colour.
            for (const auto& column : board->BoardRowConfigDataArray)
                for (const auto& tile : column.BoardTileConfigDataArray)
                    if (tile)
                        colours.insert(tile->TileColorType);
        }
    }
    // The set holds a colour once however many boards use it, so a missing tile is reported once
    // and not per board.
    for (auto colour : colours) {
        const std::string c = Name(colour);
        // The five tests are independent, so a colour without any tiles gives five problems, each
        // with the missing tile as its reference.
        if (!tiles->GetDefaultTileConfigData(colour))
            Report(tileFile, "Colour", c, "Default " + c, "a board uses the colour but it has no plain tile");
        if (!tiles->GetArrowTileConfigData(colour, BoardTileArrowType::Horizontal))
            Report(tileFile, "Colour", c, "Arrow Horizontal " + c,
                   "a board uses the colour but it has no horizontal arrow tile");
        if (!tiles->GetArrowTileConfigData(colour, BoardTileArrowType::Vertical))
            Report(tileFile, "Colour", c, "Arrow Vertical " + c,
                   "a board uses the colour but it has no vertical arrow tile");
        if (!tiles->GetBombTileConfigData(colour))
            Report(tileFile, "Colour", c, "Bomb " + c, "a board uses the colour but it has no bomb tile");
        if (!tiles->GetThunderTileConfigData(colour))
            Report(tileFile, "Colour", c, "Thunder " + c,
                   "a board uses the colour but it has no thunder tile");
    }

    const std::string horseFile = kScriptable + "Horse";
    // The number of starting horses can be judged only after the whole list has been walked, so it
    // is counted here and tested behind the loop.
    int defaults = 0;
    std::set<std::string> horseIds;
    for (const auto& horse : horses->GetHorseConfigDataList()) {
        // The insertion fails for an Id already seen, so the first horse with an Id passes and
        // each later one is reported.
        if (!horseIds.insert(horse->Id).second)
            Report(horseFile, "Horse", horse->Id, horse->Id, "another horse has the same Id");
        if (horse->IsDefault)
            ++defaults;
        if (!FitsLineUp(horse->DefaultName))
            Report(horseFile, "Horse", horse->Id, horse->DefaultName, kNameCut);
        Sprite(horseFile, "Horse", horse->Id, "its HorseSpriteSmall", horse->HorseSpriteSmall);
        Sprite(horseFile, "Horse", horse->Id, "its HorseSpriteLarge", horse->HorseSpriteLarge);
        // A horse needs an entry for each derby mode in the enum table, and below for each
        // statistic. Adding a mode therefore obliges the authored horses to gain a carrot cost.
        for (auto mode : Values<DerbyMode>()) {
            bool found =
                std::any_of(horse->HorseCarrotConsumeData.begin(), horse->HorseCarrotConsumeData.end(),
                            [&](const auto& c) { return c.DerbyMode == mode; });
            if (!found)
                Report(horseFile, "Horse", horse->Id, Name(mode), "it has no carrot cost for the derby mode");
        }
        for (auto stat : Values<HorseStatType>()) {
            bool found =
                std::any_of(horse->HorseStatisticsDataList.begin(), horse->HorseStatisticsDataList.end(),
                            [&](const auto& s) { return s.StatType == stat; });
            if (!found)
                Report(horseFile, "Horse", horse->Id, Name(stat), "it has no value of the statistic");
        }
        // The starting horse is exempt from this link; for the others the rarity must lead to a
        // list in HorseConfig, so the problem is filed there and not under the horse assets.
        if (!horse->IsDefault && !_config.HorseConfig()->GetHorseInitialConditionDataList(horse->Rarity))
            Report(kSerializable + "HorseConfig", "Horse", horse->Id, Name(horse->Rarity),
                   "no initial conditions are configured for the horse's rarity");
    }
    // Both none and several are wrong. The reference carries the count, so 0 and 2 can be told
    // apart in the report.
    if (defaults != 1)
        Report(horseFile, "Horses", "IsDefault", std::to_string(defaults),
               "exactly one horse must be the starting horse");

    // An avatar brings three pictures, and they are checked separately so that the message can
    // name the field at fault.
    const std::string avatarFile = kScriptable + "Avatar";
    for (const auto& avatar : avatars->GetAvatarConfigDataList()) {
        Sprite(avatarFile, "Avatar", avatar->Id, "its AvatarSprite", avatar->AvatarSprite);
        Sprite(avatarFile, "Avatar", avatar->Id, "its AvatarFrameSprite", avatar->AvatarFrameSprite);
        Sprite(avatarFile, "Avatar", avatar->Id, "its AvatarTrophyBgSprite", avatar->AvatarTrophyBgSprite);
    }
    // The racer set is a single record and not a list, so its presence is all there is to check.
    if (!racer->GetRacerConfigData())
        Report(kScriptable + "Racer", "Racer", "RacerConfigData", "RacerConfigData",
               "the racer motion is missing");
}

// [SECTION] Derbies -----------------------------------------------------------------------------------------

void ContentCheck::CheckDerby(const std::string& file, const DerbyConfigData& derby) {
    // Checks one derby in full. CheckDerbies calls this for the configured derbies and
    // CheckTutorialConfig for the tutorial's own, which is why the file to blame is a parameter.
    const auto* horses = _authored.HorseScriptableConfig();
    const auto& rounds = derby.RoundConfigDataList;
    // Only this kind of derby names a board. The link is empty when the BoardId found nothing, so
    // the Id goes into the report as written.
    if (const auto* normal = dynamic_cast<const NormalModeDerbyConfigData*>(&derby);
        normal && !normal->BoardConfigData)
        Report(file, "Derby", derby.Id, normal->BoardId, "its BoardId names no authored board");
    // The scenery's pictures, with the race view's stand-ins: no Sand sky, no Dawn matchmaking picture.
    const auto env = derby.EnvironmentType;
    Sprite(file, "Derby", derby.Id, "its sky",
           "Image_Sky_" + Name(env == EnvironmentType::Sand ? EnvironmentType::Day : env));
    // The exception differs from the sky's: here Dawn borrows the Day picture, and Sand has its
    // own.
    Sprite(file, "Derby", derby.Id, "its matchmaking background",
           "Image_Matchmaking_Bg_" + Name(env == EnvironmentType::Dawn ? EnvironmentType::Day : env));
    Sprite(file, "Derby", derby.Id, "its mode's logo", "Image_DerbyModeItem_Logo_" + Name(derby.DerbyMode));
    if (!derby.DerbyThemeConfigData)
        Report(file, "Derby", derby.Id, Name(derby.EnvironmentType),
               "no theme is configured for its scenery");
    // An empty list is reported as such; the loop below would have nothing to complain about.
    if (derby.AllowedHorseClassList.empty())
        Report(file, "Derby", derby.Id, "AllowedHorseClassList", "no horse class may enter it");
    // A class is useful only if some authored horse belongs to it, so each allowed class is looked
    // up on its own.
    for (auto horseClass : derby.AllowedHorseClassList) {
        const auto& list = horses->GetHorseConfigDataList();
        if (std::none_of(list.begin(), list.end(),
                         [&](const auto& h) { return h->HorseClass == horseClass; }))
            Report(file, "Derby", derby.Id, Name(horseClass), "no authored horse is of this allowed class");
    }

    // Counts the rounds before their contents are looked at. Rounds beyond the limit are still
    // checked below.
    if (rounds.size() > kMostRoundsInADerby)
        Report(file, "Derby", derby.Id, std::to_string(rounds.size()),
               "it has " + std::to_string(rounds.size()) + " rounds; the round start sounds serve at most " +
                   std::to_string(kMostRoundsInADerby));
    std::set<std::string> roundIds;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const auto& round = *rounds[i];
        // Round Ids need to be unique within their derby only, so the set starts empty for each
        // derby and "1" may occur in all of them.
        if (!roundIds.insert(round.Id).second)
            Report(file, "Derby", derby.Id, round.Id, "two of its rounds have the same Id");
        // The progress panel lists and compares the rounds by number.
        if (!IsDecimalInteger(round.Id))
            Report(file, "Round", derby.Id + "/" + round.Id, round.Id,
                   "its Id is not a round number (1, 2, 3 ...)");
        // The pictures below are named after the field size, so they are looked up only for a size
        // that has a layout. A field of 4 gives one problem here and not two more about sprites.
        if (std::find(std::begin(kRaceLayoutRacerCounts), std::end(kRaceLayoutRacerCounts),
                      round.RacerCount) == std::end(kRaceLayoutRacerCounts))
            Report(file, "Round", derby.Id + "/" + round.Id, std::to_string(round.RacerCount),
                   "the race has no starting boxes for this many racers (3, 5 or 7)");
        else {
            // The race view has no Dawn track; it runs Dawn derbies on the Day one.
            const std::string track =
                Name(derby.EnvironmentType == EnvironmentType::Dawn ? EnvironmentType::Day
                                                                    : derby.EnvironmentType);
            // A field of 5 asks for "Image_Gameplay_Race_StartingBox_5", and the track adds the
            // scenery, as in "Image_Gameplay_Race_Track_5_Day".
            Sprite(file, "Round", derby.Id + "/" + round.Id, "its starting boxes",
                   "Image_Gameplay_Race_StartingBox_" + std::to_string(round.RacerCount));
            Sprite(file, "Round", derby.Id + "/" + round.Id, "its track",
                   "Image_Gameplay_Race_Track_" + std::to_string(round.RacerCount) + "_" + track);
        }
        // Rewards are needed for at least as many entries as there are racers; a longer list
        // passes. Five racers with four rewards are reported.
        if (static_cast<int>(round.RewardDataList.size()) < round.RacerCount)
            Report(file, "Round", derby.Id + "/" + round.Id, std::to_string(round.RewardDataList.size()),
                   "it has fewer rewards than racers (" + std::to_string(round.RacerCount) + ")");
        // The last argument marks a round, the one place where a booster charge may be given as a
        // reward.
        CheckRewards(file, "Round", derby.Id + "/" + round.Id, round.RewardDataList, true);
        // Compares neighbouring rounds, so the last one has no partner and a derby of one round
        // skips this.
        if (i + 1 < rounds.size()) {
            const auto& next = *rounds[i + 1];
            // The field may stay the same or shrink from round to round. This holds for any kind
            // of round, while the test below concerns elimination rounds.
            if (next.RacerCount > round.RacerCount)
                Report(file, "Round", derby.Id + "/" + next.Id, std::to_string(next.RacerCount),
                       "it takes more racers than the round before it has");
            // An elimination round must pass on exactly the next field: with 5 qualified racers
            // the next round has to take 5, and a next field of 3 is reported although it is
            // smaller.
            if (const auto* elimination = dynamic_cast<const EliminationRoundConfigData*>(&round);
                elimination && elimination->QualifiedRacerCount != next.RacerCount)
                Report(file, "Round", derby.Id + "/" + round.Id,
                       std::to_string(elimination->QualifiedRacerCount),
                       "its qualified racers are not the next round's field (" +
                           std::to_string(next.RacerCount) + ")");
        }
    }
    if (!rounds.empty()) {
        const auto& last = rounds.back()->RewardDataList;
        // The sizes are compared first because this form of std::equal reads as many elements from
        // the second list as the first one has.
        bool same = derby.RewardDataList.size() == last.size() &&
                    std::equal(last.begin(), last.end(), derby.RewardDataList.begin());
        if (!same)
            Report(file, "Derby", derby.Id, rounds.back()->Id,
                   "the rewards its card shows are not its last round's rewards");
    }
    // The first round sets how many starting boxes are taken. Without rounds the field is 0, and
    // any start setting for a computer racer is reported.
    const int field = rounds.empty() ? 0 : rounds.front()->RacerCount;
    for (const auto& start : derby.RacerStartConfigDataList) {
        // Computer racers take the boxes from 2 up to the field size, so with 5 racers the
        // positions 2 to 5 pass while 1 and 6 are reported.
        if (start->RacerType == RacerType::AI &&
            (start->StartingBoxPosition < 2 || start->StartingBoxPosition > field))
            Report(file, "Derby", derby.Id, std::to_string(start->StartingBoxPosition),
                   "a racer start setting names a starting box no computer racer takes");
        // The booster is optional; a start setting without one has nothing to look up.
        if (start->BoosterData &&
            !_config.BoosterConfig()->GetBoosterConfigData(start->BoosterData->BoosterType))
            Report(file, "Derby", derby.Id, Name(start->BoosterData->BoosterType),
                   "a racer start setting names an unconfigured booster");
    }

    // Every computer racer that can be drawn must know when to use its booster in each round.
    for (const auto& racer : _config.AIConfig()->GetAINormalModeConfigDataList())
        for (const auto& round : rounds)
            if (!racer->GetAIRoundBasedBoosterUseConfigData(derby.DerbyMode, round->Id))
                Report(
                    kSerializable + "AIConfig", "Racer", racer->Id, Name(derby.DerbyMode) + "/" + round->Id,
                    "it has no booster plan for round \"" + round->Id + "\" of derby \"" + derby.Id + "\"");
}

void ContentCheck::CheckDerbies() {
    // Checks the derbies one by one first, then what ties them together: modes, themes and the
    // mixes of computer racers. The tutorial's derby lives in TutorialConfig, so it joins here
    // only for the mixes.
    const auto* repo = _config.DerbyConfig();
    const auto& c = *repo->DataCollection();
    const std::string file = kSerializable + "DerbyConfig";
    std::set<std::string> ids;
    for (const auto& derby : c.DerbyConfigDataList) {
        // A repeated Id does not stop the check: the second derby is still examined, and its
        // problems carry the same Id.
        if (!ids.insert(derby->Id).second)
            Report(file, "Derby", derby->Id, derby->Id, "another derby has the same Id");
        CheckDerby(file, *derby);
    }
    // Walks the modes and not the derbies, so that a mode nobody configured is noticed.
    for (auto mode : Values<DerbyMode>())
        if (repo->GetDerbyConfigDataListWithDerbyMode(mode).empty())
            Report(file, "Derby mode", Name(mode), Name(mode), "no derby of the mode is configured");
    for (const auto& theme : c.DerbyThemeConfigDataList) {
        // The seven codes are paired with their field names, so one loop can report the very field
        // that is wrong.
        const auto& colours = theme->ThemeColorData;
        const std::string id = Name(theme->EnvironmentType);
        // The colour setter keeps the view's own alpha, so a code with one would not show as written.
        for (const auto& [field, code] : std::initializer_list<std::pair<const char*, const std::string&>>{
                 {"BaseColorCode", colours.BaseColorCode},
                 {"TileBackgroundDarkColorCode", colours.TileBackgroundDarkColorCode},
                 {"TileBackgroundLightColorCode", colours.TileBackgroundLightColorCode},
                 {"OverlayColorCode", colours.OverlayColorCode},
                 {"LiveStandingBackgroundColorCode", colours.LiveStandingBackgroundColorCode},
                 {"LiveStandingArrowColorCode", colours.LiveStandingArrowColorCode},
                 {"PrimaryTextColorCode", colours.PrimaryTextColorCode}})
            if (!SixDigitColour(code))
                Report(file, "Theme", id, code, std::string("its ") + field + " is not a #RRGGBB colour");
        // A code that does not parse was reported just above, so the contrast is measured only for
        // a valid one.
        if (const auto standing = SixDigitColour(colours.LiveStandingBackgroundColorCode)) {
            // The limit is a least value, so a contrast of 4.5 passes. A #777777 background comes
            // to about 4.48 and is reported, the slightly darker #767676 to about 4.54 and passes.
            const double contrast = ContrastWithWhite(*standing);
            if (contrast < kLeastStandingContrast)
                Report(file, "Theme", id, colours.LiveStandingBackgroundColorCode,
                       fmt::format("its LiveStandingBackgroundColorCode carries white text at {:.2f}:1, "
                                   "less than {}:1",
                                   contrast, kLeastStandingContrast));
        }
    }
    // The reward table can be absent or empty; the absence is tested first because the emptiness
    // is read through it.
    if (!c.TrophyRewardConfig || c.TrophyRewardConfig->empty())
        Report(file, "Collection", "DerbyConfig", "TrophyRewardConfig", "no standing earns trophies");

    // The field of a derby's first round is its mix of computer racers plus the player.
    const auto* core = _config.TutorialConfig()->GetCoreTutorialDerbyConfigData().get();
    // Tests one mix twice over: that each difficulty it draws from has a racer, and that its total
    // fills the first round of each derby it can serve. The caller chooses those derbies. The core
    // tutorial derby is captured as a raw pointer, which relies on the repository keeping it
    // alive.
    auto checkMix = [&](const DerbyDifficultyAIConfigData& mix, const std::string& list,
                        const std::vector<const DerbyConfigData*>& derbies) {
        // Without counts there is no total to compare, so the mix gets one problem and not one
        // more per derby.
        if (!mix.DifficultyAICount) {
            Report(file, list, mix.Id, "DifficultyAICount", "the mix has no racers");
            return;
        }
        int count = 0;
        // Adds up the mix before any derby is compared: 2 of one difficulty, 1 of a second and 1
        // of a third make 4 computer racers.
        for (const auto& [difficulty, n] : *mix.DifficultyAICount) {
            count += n;
            const auto racers = _config.AIConfig()->GetAINormalModeConfigDataList();
            // A count of 0 draws nobody, so its difficulty may be without racers.
            if (n > 0 && std::none_of(racers.begin(), racers.end(),
                                      [d = difficulty](const auto& r) { return r->Difficulty == d; }))
                Report(file, list, mix.Id, Name(difficulty), "no computer racer has the difficulty");
        }
        // One place in the field belongs to the player, so a first round of 5 needs a mix of 4. A
        // derby without rounds is left out, having no field to fill.
        for (const auto* derby : derbies)
            if (!derby->RoundConfigDataList.empty() &&
                derby->RoundConfigDataList.front()->RacerCount - 1 != count)
                Report(file, list, mix.Id, derby->Id,
                       "the mix gives " + std::to_string(count) +
                           " computer racers but the first round of \"" + derby->Id + "\" takes " +
                           std::to_string(derby->RoundConfigDataList.front()->RacerCount - 1));
    };
    // Scripted mixes are chosen by derby number and not by mode, so they have to suit all derbies,
    // the tutorial's among them.
    std::vector<const DerbyConfigData*> all;
    for (const auto& d : c.DerbyConfigDataList)
        all.push_back(d.get());
    if (core)
        all.push_back(core);
    std::set<std::string> mixIds;
    // The scripted list is optional; without it neither the numbering nor the totals are checked.
    if (c.ScriptedDerbyDifficultyAIConfigDataList) {
        const auto& scripted = *c.ScriptedDerbyDifficultyAIConfigDataList;
        // The lookup uses the position and not the Id stored in the entry. With three scripted
        // mixes the texts "1", "2" and "3" must each find one, so a gap in the Ids shows up here.
        for (std::size_t i = 0; i < scripted.size(); ++i) {
            // The mix of the n-th derby is looked up by the text of n.
            if (!repo->GetDerbyDifficultyAIConfigData(std::to_string(i + 1)))
                Report(file, "Scripted mix", std::to_string(i + 1), std::to_string(i + 1),
                       "no scripted mix serves derby number " + std::to_string(i + 1));
            checkMix(*scripted[i], "Scripted mix", all);
        }
    }
    // Ties each mode to its own member of the collection. Unlike the loops over the enum tables
    // this list is kept by hand, so a new mode needs a row here or its random mixes go unchecked.
    const std::pair<DerbyMode, const std::vector<DerbyDifficultyAIConfigDataPtr>*> random[] = {
        {DerbyMode::Sprint, &c.SprintRandomDerbyDifficultyAIConfigDataList},
        {DerbyMode::GrandPrix, &c.GrandPrixRandomDerbyDifficultyAIConfigDataList},
        {DerbyMode::Stake, &c.StakeRandomDerbyDifficultyAIConfigDataList},
        {DerbyMode::Furlong, &c.FurlongRandomDerbyDifficultyAIConfigDataList}};
    // A random mix is compared only with the derbies of its mode, so two modes may have first
    // rounds of different sizes.
    for (const auto& [mode, list] : random) {
        std::vector<const DerbyConfigData*> ofMode;
        for (const auto& d : c.DerbyConfigDataList)
            if (d->DerbyMode == mode)
                ofMode.push_back(d.get());
        // An empty list is reported once; the loop below then does nothing.
        if (list->empty())
            Report(file, "Random mixes", Name(mode), Name(mode), "the mode has no random mix");
        for (const auto& mix : *list)
            checkMix(*mix, Name(mode) + " random mix", ofMode);
    }
}

// [SECTION] Computer racers ---------------------------------------------------------------------------------

void ContentCheck::CheckComputerRacers() {
    // Follows the links that leave AIConfig: racers to horses and boosters, and booster plans to
    // racers and rounds. Names for opponents are a separate collection, checked at the end.
    const auto* ai = _config.AIConfig();
    const std::string file = kSerializable + "AIConfig";
    for (const auto& racer : ai->GetAINormalModeConfigDataList()) {
        if (!_authored.HorseScriptableConfig()->GetHorseConfigData(racer->HorseId))
            Report(file, "Racer", racer->Id, racer->HorseId, "its HorseId names no authored horse");
        // The allowed boosters are listed per band, so a type missing from BoosterConfig is
        // reported once for each band that allows it.
        for (const auto& band : racer->AIDerbyBasedConfigDataList)
            for (auto type : band->AllowedBoosterTypeList)
                if (!_config.BoosterConfig()->GetBoosterConfigData(type))
                    Report(file, "Racer", racer->Id, Name(type), "an allowed booster is not configured");
    }
    const auto* derbies = _config.DerbyConfig();
    for (const auto& plan : ai->GetAIBoosterUseConfigDataList()) {
        // A plan has no racer field of its own; it belongs to the racer with the same Id, so an
        // unmatched Id leaves the plan without a user.
        if (!ai->GetAINormalModeConfigData(plan->Id))
            Report(file, "Booster plan", plan->Id, plan->Id, "no computer racer has its Id");
        // Empty entries are skipped here, and empty rounds inside the test below.
        for (const auto& byMode : plan->AIDerbyBasedBoosterUseConfigDataList) {
            if (!byMode)
                continue;
            for (const auto& round : byMode->AIRoundBasedBoosterUseConfigDataList)
                for (const auto& derby : derbies->GetDerbyConfigDataListWithDerbyMode(byMode->DerbyMode)) {
                    // This is the reverse of the test in CheckDerby. There a round without a plan
                    // is reported, here a plan for a round the derby lacks. A plan names a mode
                    // and not a derby, so its rounds must exist in each derby of that mode: a plan
                    // for round "3" fails against one with two rounds.
                    const auto& rounds = derby->RoundConfigDataList;
                    if (round && std::none_of(rounds.begin(), rounds.end(),
                                              [&](const auto& r) { return r->Id == round->Id; }))
                        Report(file, "Booster plan", plan->Id, Name(byMode->DerbyMode) + "/" + round->Id,
                               "it plans round \"" + round->Id + "\", which derby \"" + derby->Id +
                                   "\" does not have");
                }
        }
    }
    // The name list is optional. Opponent names appear in the same line-up as the horses' default
    // names, so they obey the same limit.
    const std::string namesFile = kSerializable + "OpponentNameConfig";
    if (const auto names = _config.OpponentNameConfig()->GetOpponentHorseNameConfigData())
        for (const auto& name : names->NameList)
            if (!FitsLineUp(name))
                Report(namesFile, "Opponent name", name, name, kNameCut);
}

// [SECTION] Boosters ----------------------------------------------------------------------------------------

void ContentCheck::CheckBoosters() {
    // Checks each booster's own record and the two store products that must sell it. Store items
    // are looked up here only from the booster's side; CheckStore covers them from the other.
    const auto* boosters = _config.BoosterConfig();
    const auto* store = _config.StoreConfig();
    const std::string file = kSerializable + "BoosterConfig";
    for (auto type : Values<BoosterType>())
        if (!boosters->GetBoosterConfigData(type))
            Report(file, "Booster", Name(type), Name(type), "the booster has no configuration record");
    // Counts the records per kind. The report comes when the count reaches exactly 2, so a third
    // record of the same kind does not repeat it.
    std::map<BoosterType, int> seen;
    for (const auto& booster : boosters->GetBoosterConfigDataArray()) {
        if (++seen[booster->BoosterType] == 2)
            Report(file, "Booster", booster->Id, Name(booster->BoosterType),
                   "a second record of the same kind");
        // The rank is read later as well: the bundle test in CheckStore takes a booster without
        // one as not being Diamond.
        if (!booster->RankConfigData)
            Report(file, "Booster", booster->Id, "RankConfigData", "the booster has no rank");
        // The order of this chain matters: the count and the colour are read through the
        // requirement, so its absence has to be settled first. At most one of the three problems
        // is reported for a booster.
        if (!booster->ActivationRequirementsConfig)
            Report(file, "Booster", booster->Id, "ActivationRequirementsConfig",
                   "the booster has no activation colour");
        else if (booster->ActivationRequirementsConfig->Count <= 0)
            Report(file, "Booster", booster->Id, std::to_string(booster->ActivationRequirementsConfig->Count),
                   "its full charge takes no tiles");
        else if (!_authored.BoardTileScriptableConfig()->GetDefaultTileConfigData(
                     booster->ActivationRequirementsConfig->TileColorType))
            Report(file, "Booster", booster->Id, Name(booster->ActivationRequirementsConfig->TileColorType),
                   "its activation colour has no tile");
        // Both product fields are held to the same rule, and the field's name travels along for
        // the message.
        for (const auto& [what, id] :
             {std::pair<std::string, std::string>{"PlayStoreProductId", booster->PlayStoreProductId},
              {"AddStoreProductId", booster->AddStoreProductId}}) {
            auto product = store->GetStoreProductConfigData(id);
            // Without the product there is no reward to compare, so the check moves on to the
            // other field.
            if (!product) {
                Report(file, "Booster", booster->Id, id, "its " + what + " names no store product");
                continue;
            }
            // The cast gives null for a missing reward and for one of another type, so both end in
            // the same problem as a product that sells a different booster.
            auto reward = std::dynamic_pointer_cast<const BoosterItemRewardData>(product->RewardData);
            if (!reward || reward->BoosterType != booster->BoosterType)
                Report(file, "Booster", booster->Id, id, "its " + what + " does not sell this booster");
        }
    }
    // The gift is reached through two pointers, tested in that order, before its booster is looked
    // up.
    auto gift = boosters->GetBoosterGiftData();
    if (!gift || !gift->BoosterItemRewardData)
        Report(file, "Collection", "BoosterConfig", "BoosterGiftData", "the booster gift is missing");
    else if (!boosters->GetBoosterConfigData(gift->BoosterItemRewardData->BoosterType))
        Report(file, "Booster gift", "BoosterGiftData", Name(gift->BoosterItemRewardData->BoosterType),
               "the gift's booster is not configured");
}

// [SECTION] Store -------------------------------------------------------------------------------------------

void ContentCheck::CheckStore() {
    // Walks the items first and the groups afterwards. The groups refer to items by ProductId, and
    // the helpers below answer for one aspect each, so they can be combined according to the kind
    // of group.
    const auto* store = _config.StoreConfig();
    const auto& c = *store->DataCollection();
    const std::string file = kSerializable + "StoreConfig";
    std::set<std::string> ids;
    for (const auto& item : c.StoreItemConfigDataList) {
        if (!ids.insert(item->ProductId).second)
            Report(file, "Store item", item->ProductId, item->ProductId,
                   "another item has the same ProductId");
        // Only the free kind is held to a price of 0; a paid item priced at 0 is not reported by
        // this test.
        if (item->ProductPurchaseType == ProductPurchaseType::Free && item->PriceData.Value != 0)
            Report(file, "Store item", item->ProductId, std::to_string(item->PriceData.Value),
                   "a free item has a price");
        // The currency is looked up for free items too, since they carry a price record like the
        // others.
        if (!_config.CurrencyConfig()->GetCurrencyConfigData(item->PriceData.Type))
            Report(file, "Store item", item->ProductId, Name(item->PriceData.Type),
                   "its price is in an unconfigured currency");
        // The item kinds store their rewards differently, some as one pointer and some as a list.
        // They are brought into one list here so that a single test and CheckRewards can serve
        // them all. The const casts only fit the element type of that list; the rewards are not
        // changed.
        std::vector<RewardDataPtr> rewards;
        if (const auto* p = dynamic_cast<const StoreProductConfigData*>(item.get()))
            rewards = {std::const_pointer_cast<RewardData>(p->RewardData)};
        else if (const auto* o = dynamic_cast<const StoreOfferConfigData*>(item.get()))
            rewards = o->RewardDataList;
        else if (const auto* d = dynamic_cast<const StoreDailyDealConfigData*>(item.get()))
            rewards = {std::const_pointer_cast<RewardData>(d->RewardData)};
        else if (const auto* b = dynamic_cast<const StoreBundleItemConfigData*>(item.get()))
            rewards = b->RewardDataList;
        else if (const auto* bo = dynamic_cast<const StoreBoosterOfferConfigData*>(item.get()))
            rewards = {std::const_pointer_cast<RewardData>(bo->RewardData)};
        // The list stays empty for an item of none of these kinds, and holds a null for one with a
        // missing reward. Both count as granting nothing, and the contents are examined only
        // otherwise.
        if (rewards.empty() || std::any_of(rewards.begin(), rewards.end(), [](const auto& r) { return !r; }))
            Report(file, "Store item", item->ProductId, "RewardData", "the item grants nothing");
        else
            CheckRewards(file, "Store item", item->ProductId, rewards, false);
    }

    // A group names items of its own kind.
    auto names = [&](const std::string& kind, const std::string& id, const std::vector<std::string>& list,
                     StoreProductType type) {
        // An unknown Id and an item of the wrong kind are told apart, because the first is usually
        // mended in the group's list and the second may point to a mistaken item.
        for (const auto& productId : list) {
            auto item = store->GetStoreItemConfigData(productId);
            if (!item)
                Report(file, kind, id, productId, "it names no store item");
            else if (item->StoreProductType != type)
                Report(file, kind, id, productId,
                       "it names a " + Name(item->StoreProductType) + " item, not a " + Name(type) + " item");
        }
    };
    // A deal card draws gold, energy and horses; any other reward would leave it with only a price.
    auto dealShows = [&](const std::string& id, const std::vector<std::string>& list) {
        for (const auto& productId : list) {
            // A deal that is missing or has no reward is taken as Currency, so it raises nothing
            // here. The names helper reports an Id that leads nowhere, and the item loop a deal
            // that grants nothing.
            const auto deal = store->GetStoreDailyDealConfigData(productId);
            const auto type = deal && deal->RewardData ? deal->RewardData->Type : RewardType::Currency;
            if (type != RewardType::Currency && type != RewardType::Energy && type != RewardType::Horse)
                Report(file, "Daily deal group", id, productId,
                       "its reward (" + Name(type) + ") is one a deal card cannot show");
        }
    };
    // A bundle holding a Diamond booster shows its pack picture, any other its title picture.
    auto bundleShows = [&](const std::string& kind, const std::string& id,
                           const std::vector<std::string>& list) {
        for (const auto& productId : list) {
            // Yields null both for an unknown Id and for an item that is not a bundle; the names
            // helper has reported these already, so they are skipped.
            const auto bundle = std::dynamic_pointer_cast<const StoreBundleItemConfigData>(
                store->GetStoreItemConfigData(productId));
            if (!bundle)
                continue;
            // One Diamond booster is enough to decide the picture, whatever else the bundle holds.
            // Rewards of other types, unconfigured boosters and boosters without a rank do not
            // count.
            const bool diamond =
                std::any_of(bundle->RewardDataList.begin(), bundle->RewardDataList.end(), [&](const auto& r) {
                    const auto* b = dynamic_cast<const BoosterItemRewardData*>(r.get());
                    const auto config =
                        b ? _config.BoosterConfig()->GetBoosterConfigData(b->BoosterType) : nullptr;
                    return config && config->RankConfigData &&
                           config->RankConfigData->Rank == StarRank::Diamond;
                });
            // Selects the map the card will use, and only that one is searched: a Diamond bundle
            // listed among the title pictures alone is still reported.
            const auto& pictures =
                diamond ? Config::BoosterBundlePackAssetMap : Config::BoosterDailyDealBundleTitleAssetMap;
            if (std::none_of(pictures.begin(), pictures.end(),
                             [&](const auto& p) { return p.first == productId; }))
                Report(
                    file, kind, id, productId,
                    diamond
                        ? "it holds a Diamond booster, so its card shows a pack picture, and it has none"
                        : "it holds no Diamond booster, so its card shows a title picture, and it has none");
        }
    };
    // Each rotation has its own numbering, so a daily deal group and a bundle group may share an
    // Index. The sets are used again below to ask for the groups 0 and 1.
    std::set<int> dailyIndexes, bundleIndexes;
    for (const auto& group : c.StoreDailyDealGroupConfigDataList) {
        const std::string id = std::to_string(group->Index);
        if (!dailyIndexes.insert(group->Index).second)
            Report(file, "Daily deal group", id, id, "another group has the same Index");
        // The two helpers go together: the first makes sure that the Ids lead to daily deals, the
        // second that a deal card can draw them.
        names("Daily deal group", id, group->StoreItemConfigIdList, StoreProductType::DailyDeal);
        dealShows(id, group->StoreItemConfigIdList);
        // A duration of zero or less leaves no time in which the group could be bought.
        if (group->ActiveDuration <= 0)
            Report(file, "Daily deal group", id, std::to_string(group->ActiveDuration),
                   "it is never on sale");
        // A group can also ask for horses by class. The search goes over the horse deals of the
        // whole store, not over the Ids of this group.
        for (auto horseClass : group->StoreItemConfigHorseClassList) {
            bool any = false;
            for (const auto& deal : store->GetStoreItemConfigDataList(RewardType::Horse)) {
                auto horse = std::dynamic_pointer_cast<const HorseRewardData>(deal->RewardData);
                auto config =
                    horse ? _authored.HorseScriptableConfig()->GetHorseConfigData(horse->HorseId) : nullptr;
                // Keeps a match once found. A deal whose reward is no horse, or whose horse is not
                // authored, cannot satisfy the class.
                any = any || (config && config->HorseClass == horseClass);
            }
            if (!any)
                Report(file, "Daily deal group", id, Name(horseClass),
                       "no horse deal sells a horse of the class");
        }
    }
    // Bundle groups follow the rules of the daily deal groups, except that the picture test
    // replaces the reward test and there are no horse classes.
    for (const auto& group : c.StoreBoosterDailyDealBundleGroupConfigDataList) {
        const std::string id = std::to_string(group->Index);
        if (!bundleIndexes.insert(group->Index).second)
            Report(file, "Bundle group", id, id, "another group has the same Index");
        names("Bundle group", id, group->StoreItemConfigIdList, StoreProductType::Bundle);
        bundleShows("Bundle group", id, group->StoreItemConfigIdList);
        if (group->ActiveDuration <= 0)
            Report(file, "Bundle group", id, std::to_string(group->ActiveDuration), "it is never on sale");
    }
    // The rotations start at 0 (the tutorial's group) and wrap to 1.
    for (int index : {0, 1}) {
        // Other indexes are not demanded here, so a gap such as 0, 1, 3 goes unreported.
        if (!dailyIndexes.count(index))
            Report(file, "Daily deal groups", "StoreDailyDealGroupConfigDataList", std::to_string(index),
                   "the rotation needs a group of this Index");
        if (!bundleIndexes.count(index))
            Report(file, "Bundle groups", "StoreBoosterDailyDealBundleGroupConfigDataList",
                   std::to_string(index), "the rotation needs a group of this Index");
    }
    // This block is optional; when present its Ids face the same two tests as those of a bundle
    // group.
    if (c.StoreBoosterBundleConfigData) {
        names("Booster bundle", "StoreBoosterBundleConfigData",
              c.StoreBoosterBundleConfigData->StoreBundleItemConfigIdList, StoreProductType::Bundle);
        bundleShows("Booster bundle", "StoreBoosterBundleConfigData",
                    c.StoreBoosterBundleConfigData->StoreBundleItemConfigIdList);
    }
    // The offer group has two lists, one for the time before the trophy road is finished and one
    // for after. Both must hold booster offers, so a wrong Id in either is reported.
    if (const auto& offers = c.StoreBoosterOfferGroupConfigData) {
        names("Booster offer group", "StoreBoosterOfferGroupConfigData", offers->StoreItemConfigIdList,
              StoreProductType::BoosterOffer);
        names("Booster offer group", "StoreBoosterOfferGroupConfigData",
              offers->StoreItemConfigIdListAfterTrophyTreeCompletes, StoreProductType::BoosterOffer);
        if (offers->ActiveDuration <= 0)
            Report(file, "Booster offer group", "StoreBoosterOfferGroupConfigData",
                   std::to_string(offers->ActiveDuration), "an offer is never on show");
    }
}

// [SECTION] Trophy road -------------------------------------------------------------------------------------

void ContentCheck::CheckTrophyRoad() {
    // Goes over the road twice: once for each level by itself, and once in order of the levels,
    // because whether a booster counts as an unlock depends on what earlier levels granted.
    const auto& road = *_config.TrophyConfig()->GetTrophyConfigData();
    const std::string file = kSerializable + "TrophyConfig";
    std::set<std::string> ids;
    // Without levels the two loops below have nothing to do, so this is the only problem such a
    // road yields.
    if (road.TrophyLevelConfigDataList.empty())
        Report(file, "Collection", "TrophyConfig", "TrophyLevelConfigDataList", "the road has no level");
    for (const auto& level : road.TrophyLevelConfigDataList) {
        if (!ids.insert(level->Id).second)
            Report(file, "Trophy level", level->Id, level->Id, "another level has the same Id");
        // The count is what a single level takes, so it must be positive; the counts of two levels
        // are not compared.
        if (level->RequiredTrophyCount <= 0)
            Report(file, "Trophy level", level->Id, std::to_string(level->RequiredTrophyCount),
                   "the level takes no trophies");
        // A level is no round, so a booster charge among its rewards is reported.
        CheckRewards(file, "Trophy level", level->Id, level->RewardDataList, false);
    }

    // The road and the progress widget show a level's first reward only, so a level unlocks at most one
    // thing and shows it first. A booster unlocks where the road first grants it (the gift's is owned).
    const auto gift = _config.BoosterConfig()->GetBoosterGiftData();
    // Remembers the boosters the player already has at this point of the road. It starts with the
    // gift and lives across the levels, so the loop below has to follow the road's order.
    std::set<BoosterType> granted;
    if (gift && gift->BoosterItemRewardData)
        granted.insert(gift->BoosterItemRewardData->BoosterType);
    for (const auto& level : road.TrophyLevelConfigDataList) {
        // Holds positions and not rewards, since the question is both how many unlocks there are
        // and whether the only one comes first.
        std::vector<std::size_t> unlocks;
        for (std::size_t i = 0; i < level->RewardDataList.size(); ++i) {
            const auto* reward = level->RewardDataList[i].get();
            if (!reward)
                continue;
            bool unlock = false;
            // These four types open something new each time they occur. A booster does so once,
            // and currency, energy and the rest do not.
            switch (reward->Type) {
                case RewardType::DerbyMode:
                case RewardType::Feature:
                case RewardType::HorsePurchase:
                case RewardType::AvatarSet:
                    unlock = true;
                    break;
                case RewardType::BoosterItem:
                    // The insertion succeeds for a booster not granted before, which is exactly
                    // when it unlocks. If the gift's booster comes on level 2 it is no unlock;
                    // another booster first given on level 3 is one there and none on level 5.
                    if (const auto* b = dynamic_cast<const BoosterItemRewardData*>(reward))
                        unlock = granted.insert(b->BoosterType).second;
                    break;
                default:
                    break;
            }
            if (unlock)
                unlocks.push_back(i);
        }
        // Unlocks at positions 0 and 2 are reported as 2 things, with the second one as the
        // reference. A single unlock at position 1 fails the other branch, and at position 0
        // passes.
        if (unlocks.size() > 1)
            Report(
                file, "Trophy level", level->Id, Name(level->RewardDataList[unlocks[1]]->Type),
                "it unlocks " + std::to_string(unlocks.size()) + " things but shows only its first reward");
        else if (unlocks.size() == 1 && unlocks.front() != 0)
            Report(file, "Trophy level", level->Id, Name(level->RewardDataList[unlocks.front()]->Type),
                   "its unlock is not its first reward, which is the only one the road shows");
    }
}

// [SECTION] Rewards -----------------------------------------------------------------------------------------

void ContentCheck::CheckRewards(const std::string& file, const std::string& kind, const std::string& id,
                                const std::vector<RewardDataPtr>& rewards, bool inRound) {
    // Applies the same owner and file to each reward, so several bad rewards of one record differ
    // only in their references.
    for (const auto& reward : rewards)
        CheckReward(file, kind, id, reward.get(), inRound);
}

// Finds out the concrete type of a reward and looks its target up in the matching collection.
// Rounds, trophy levels and store items share it. A type that is not tested here passes, as its
// reward has no link to follow in these collections.
void ContentCheck::CheckReward(const std::string& file, const std::string& kind, const std::string& id,
                               const RewardData* reward, bool inRound) {
    // Empty entries are ignored here; a caller that minds them, as CheckStore does, has to test
    // for them itself.
    if (!reward)
        return;
    const auto* horses = _authored.HorseScriptableConfig();
    if (const auto* r = dynamic_cast<const CurrencyRewardData*>(reward)) {
        if (!_config.CurrencyConfig()->GetCurrencyConfigData(r->CurrencyData.Type))
            Report(file, kind, id, Name(r->CurrencyData.Type), "a reward pays an unconfigured currency");
    } else if (const auto* e = dynamic_cast<const EnergyRewardData*>(reward)) {
        if (!_config.EnergyConfig()->GetEnergyConfigData(e->EnergyType))
            Report(file, kind, id, Name(e->EnergyType), "a reward gives an unconfigured energy");
    } else if (const auto* h = dynamic_cast<const HorseRewardData*>(reward)) {
        // Horses are authored assets, so this link leaves the configuration text, unlike those for
        // currency, energy, boosters and avatar sets.
        if (!horses->GetHorseConfigData(h->HorseId))
            Report(file, kind, id, h->HorseId, "a horse reward names no authored horse");
    } else if (const auto* p = dynamic_cast<const HorsePurchaseRewardData*>(reward)) {
        if (!horses->GetHorseConfigData(p->HorseId))
            Report(file, kind, id, p->HorseId, "a horse purchase reward names no authored horse");
    } else if (const auto* b = dynamic_cast<const BoosterItemRewardData*>(reward)) {
        if (!_config.BoosterConfig()->GetBoosterConfigData(b->BoosterType))
            Report(file, kind, id, Name(b->BoosterType), "a booster reward names an unconfigured booster");
    } else if (const auto* a = dynamic_cast<const AvatarSetRewardData*>(reward)) {
        if (!_config.ProfileConfig()->GetAvatarSetConfigData(a->AvatarSetId))
            Report(file, kind, id, a->AvatarSetId, "an avatar set reward names no configured avatar set");
    } else if (dynamic_cast<const GameplayBoosterRewardData*>(reward)) {
        // This type is judged by where it stands and not by a link, which is what inRound is
        // passed along for.
        if (!inRound)
            Report(file, kind, id, "GameplayBooster", "a booster charge is only given by a round");
    }
}

// [SECTION] Economy and profile -----------------------------------------------------------------------------

void ContentCheck::CheckEconomy() {
    // Checks the single records the game's economy stands on: gold, slot energy, the slot
    // machine's tables and the avatar sets.
    if (!_config.CurrencyConfig()->GetCurrencyConfigData(CurrencyType::Gold))
        Report(kSerializable + "CurrencyConfig", "Currency", "Gold", "Gold", "the gold is not configured");
    // The refill test comes behind the test for null. Duration and value must both be positive: a
    // refill of 0 units each hour is as useless as one without a duration.
    const auto energy = _config.EnergyConfig()->GetEnergyConfigData(EnergyType::Slot);
    if (!energy)
        Report(kSerializable + "EnergyConfig", "Energy", "Slot", "Slot", "the slot energy is not configured");
    else if (energy->RefreshConfig.Duration <= 0 || energy->RefreshConfig.Value <= 0)
        Report(kSerializable + "EnergyConfig", "Energy", "Slot",
               std::to_string(energy->RefreshConfig.Duration), "the energy never refills");

    const std::string slotFile = kSerializable + "SlotConfig";
    const auto& slot = *_config.SlotConfig()->GetSlotConfigData();
    // A missing entry would silently fall back to the first one.
    for (auto status : Values<HorseStatusType>()) {
        // Searched once per horse form, so the problem names the form that lacks a row.
        const auto& rows = slot.StatusBasedSlotResultRatioConfigDataList;
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const auto& r) { return r->HorseStatusType == status; }))
            Report(slotFile, "Slot odds", Name(status), Name(status),
                   "no outcome weights for the horse form");
    }
    // A spin draws one number below 1 and walks the weights, so they share out exactly 1.
    for (const auto& row : slot.StatusBasedSlotResultRatioConfigDataList) {
        // Summed as a double and compared with a small tolerance, since decimal weights are seldom
        // exact in binary. Weights of 0.5, 0.3 and 0.2 pass, while 0.5, 0.3 and 0.1 are reported
        // as 0.9.
        double total = 0;
        for (const auto& [result, weight] : row->ResultRatioDict)
            total += weight;
        if (std::fabs(total - 1.0) > 0.001)
            Report(slotFile, "Slot odds", Name(row->HorseStatusType), fmt::format("{:g}", total),
                   "the outcome weights add up to " + fmt::format("{:g}", total) + ", not 1");
    }
    for (auto result : Values<SlotResultType>()) {
        // The odds above tell how often an outcome comes up, this list what it pays, so an outcome
        // needs an entry here as well.
        const auto& values = slot.SlotResultValueConfigDataList;
        if (std::none_of(values.begin(), values.end(),
                         [&](const auto& v) { return v->SlotResultType == result; }))
            Report(slotFile, "Slot prize", Name(result), Name(result), "no prize for the outcome");
    }

    const std::string profileFile = kSerializable + "ProfileConfig";
    std::set<std::string> sets;
    for (const auto& set : _config.ProfileConfig()->GetProfileConfigData()->AvatarSetConfigDataList) {
        // CheckReward and the packaged profile refer to a set by its Id, so two sets with one Id
        // could not be told apart.
        if (!sets.insert(set->Id).second)
            Report(profileFile, "Avatar set", set->Id, set->Id, "another set has the same Id");
        // One avatar may appear in several sets; only its existence among the authored avatars is
        // asked for.
        for (const auto& avatar : set->AvatarIdList)
            if (!_authored.AvatarScriptableConfig()->GetAvatarConfigData(avatar))
                Report(profileFile, "Avatar set", set->Id, avatar, "it names no authored avatar");
    }
}

// [SECTION] Notifications -----------------------------------------------------------------------------------

void ContentCheck::CheckNotifications() {
    // Checks the icons only, by way of the Sprite method, so without baked asset names this yields
    // no problems.
    const auto* repo = _config.MobileNotificationConfig();
    const std::string file = kSerializable + "MobileNotificationConfig";
    for (const auto& n : repo->DataCollection()->MobileNotificationConfigDataList) {
        // Empty entries are skipped before the Id is read from them.
        if (!n)
            continue;
        const std::string id = Name(n->NotificationId);
        Sprite(file, "Notification", id, "its SmallIcon", n->SmallIcon);
        Sprite(file, "Notification", id, "its LargeIcon", n->LargeIcon);
    }
}

// [SECTION] Tutorial ----------------------------------------------------------------------------------------

void ContentCheck::CheckTutorialConfig() {
    // Checks the fixed script of the tutorial; what the player's progress stores about it is the
    // business of CheckTutorialProgress.
    const auto* repo = _config.TutorialConfig();
    const std::string file = kSerializable + "TutorialConfig";
    const auto& order = repo->GetOrderList();
    for (auto part : Values<TutorialPartId>()) {
        // Counting catches both faults with one test: a part left out gives 0 and a part listed
        // twice gives 2.
        auto n = std::count(order.begin(), order.end(), part);
        if (n != 1)
            Report(file, "Part order", "TutorialPartOrderList", Name(part),
                   "every part is listed once, this one " + std::to_string(n) + " times");
        if (!repo->GetPartConfigData(part))
            Report(file, "Tutorial part", Name(part), Name(part), "the part has no configuration");
    }
    const auto& positions = TutorialInfoPositionIds();
    for (const auto& part : repo->DataCollection()->TutorialPartConfigDataList) {
        const auto& steps = part->StepConfigDataList;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The position names the step in the report, as in "Core/3". It does not use the
            // stored Id, which may be the very thing that is wrong.
            const std::string id = Name(part->Id) + "/" + std::to_string(i + 1);
            // Ids start at 1 while the index starts at 0, so the third step must carry Id 3. If a
            // step is removed from the middle, each step behind it is reported until renumbered.
            if (steps[i]->Id != static_cast<int>(i + 1))
                Report(file, "Tutorial step", id, std::to_string(steps[i]->Id),
                       "steps are numbered 1, 2, 3 ... in order");
            const auto& ui = steps[i]->UIData;
            // The tests below read through this pointer, so a step without it ends here.
            if (!ui) {
                Report(file, "Tutorial step", id, "UIData", "the step has no presentation");
                continue;
            }
            // An inactive bubble is not shown, so it may keep a text or an unknown place. The same
            // holds for the test below.
            if (const auto* info = ui->InfoData.get();
                info && info->IsActive && info->InfoType == TutorialInfoType::Booster && !info->Info.empty())
                Report(file, "Tutorial step", id, info->Info,
                       "the booster-info place shows its own content, never a step's text");
            // The place is a member of the default kind of bubble only. The cast gives null for
            // other kinds and for a missing bubble, and both are then left alone.
            if (const auto* info = dynamic_cast<const TutorialDefaultInfoData*>(ui->InfoData.get());
                info && info->IsActive &&
                std::find(positions.begin(), positions.end(), info->PositionId) == positions.end())
                Report(file, "Tutorial step", id, info->PositionId, "its info bubble names no known place");
        }
    }

    const auto core = repo->GetCoreTutorialDerbyConfigData();
    // The tutorial's derby obeys the same rules as the configured ones, but its problems are filed
    // under TutorialConfig.
    if (core)
        CheckDerby(file, *core);
    // A raw pointer into the derby, valid while the core variable above holds it. It is null when
    // there is no derby or its BoardId found no board.
    const auto* board = core ? core->BoardConfigData.get() : nullptr;
    // The steps name tiles by column and row, which has meaning only if the layout is the same
    // each time.
    if (board && board->BoardWillBeCreatedInGame)
        Report(file, "Derby", core->Id, core->BoardId, "the tutorial's board must be an authored layout");

    // The reel result is optional. The size has to be tested along with the symbols, since
    // std::all_of alone would accept an empty list or two carrots.
    if (const auto reel = repo->GetHorseConditionTutorialSlotReelData()) {
        bool allCarrots = reel->SlotReelTypeList.size() == 3 &&
                          std::all_of(reel->SlotReelTypeList.begin(), reel->SlotReelTypeList.end(),
                                      [](auto r) { return r == SlotReelType::Carrot; });
        if (reel->SlotResultType != SlotResultType::HorseCondition || !allCarrots)
            Report(file, "Slot result", "HorseConditionTutorialSlotReelData", Name(reel->SlotResultType),
                   "the horse condition tutorial must pay carrots on three carrot reels");
    }
}

void ContentCheck::CheckTutorialProgress() {
    // Compares the tutorial progress shipped with the game against the script in TutorialConfig.
    // Most of it follows the chain of actions: the action that completes a step has to start the
    // next one, or the player would be stuck between them.
    const auto* repo = _defaults->Tutorial();
    const auto* config = _config.TutorialConfig();
    const std::string file = kUser + "Tutorial";
    const auto core = config->GetCoreTutorialDerbyConfigData();
    const auto* board = core ? core->BoardConfigData.get() : nullptr;
    const auto& parts = repo->DataCollection()->TutorialPartDataList;
    for (auto id : Values<TutorialPartId>()) {
        // As with the part order, both a missing part and a doubled one show as a count other than
        // 1.
        auto n = std::count_if(parts.begin(), parts.end(), [&](const auto& p) { return p->Id == id; });
        if (n != 1)
            Report(file, "Tutorial part", Name(id), Name(id),
                   "every part is stored once, this one " + std::to_string(n) + " times");
    }
    for (const auto& part : parts) {
        const std::string partId = Name(part->Id);
        // The progress holds a link to its configuration. Without it the step counts cannot be
        // compared, so the part is left after this problem.
        if (!part->ConfigData) {
            Report(file, "Tutorial part", partId, partId, "the part has no configuration in TutorialConfig");
            continue;
        }
        // A difference in number is reported, and the stored steps are still walked one by one.
        if (part->ConfigData->StepConfigDataList.size() != part->StepDataList.size())
            Report(file, "Tutorial part", partId, std::to_string(part->StepDataList.size()),
                   "it stores " + std::to_string(part->StepDataList.size()) +
                       " steps but TutorialConfig has " +
                       std::to_string(part->ConfigData->StepConfigDataList.size()));
        // Points at the action that completed the step before, or is null when there is none to
        // compare with. Both variables start afresh with each part, because parts do not continue
        // one another.
        const TutorialActionData* previous = nullptr;
        bool firstSwitch = true;
        for (std::size_t i = 0; i < part->StepDataList.size(); ++i) {
            const auto& step = *part->StepDataList[i];
            const std::string id = partId + "/" + std::to_string(i + 1);
            if (step.Id != static_cast<int>(i + 1))
                Report(file, "Tutorial step", id, std::to_string(step.Id),
                       "steps are numbered 1, 2, 3 ... in order");
            if (!step.ConfigData)
                Report(file, "Tutorial step", id, std::to_string(step.Id),
                       "the step has no configuration in TutorialConfig");
            // Both actions are read below, so a step lacking either one is left here. Clearing the
            // previous action keeps the next step from being compared with one that is not its
            // neighbour.
            if (!step.ActionDataStart || !step.ActionDataComplete) {
                Report(file, "Tutorial step", id, "ActionDataStart", "the step lacks a trigger");
                previous = nullptr;
                continue;
            }
            // The first step starts with its part; each later one is offered the action that completed
            // the step before it, and must take it as its start.
            const auto& start = *step.ActionDataStart;
            if (!previous) {
                // The index is tested too, because the previous action is also null behind a step
                // that was left out. A first step passes when its count has already reached its
                // target.
                if (i == 0 && start.ActionCount < start.ActionCountTarget)
                    Report(file, "Tutorial step", id, Name(start.Type),
                           "the first step cannot start with its part");
            } else {
                // Works on copies, so the packaged data is not changed. The offered action is
                // given the count it has at the moment it completes, which is its target.
                auto offered = previous->Copy();
                offered->ActionCount = offered->ActionCountTarget;
                auto probe = start.Copy();
                probe->IncreaseActionCount(offered->ActionCount);
                // Two things must hold: the start must be the same action as the one offered, and
                // the offered count must bring it to its target. The first fails when a step waits
                // for another action, the second when it asks for more of the same one.
                if (!start.IsEqual(*offered) || probe->ActionCount < probe->ActionCountTarget)
                    Report(file, "Tutorial step", id, Name(start.Type),
                           "its start does not follow the completion of the step before it (" +
                               Name(previous->Type) + ")");
            }
            // Taken from the stored step and not from the copy above, which ends with its block.
            previous = step.ActionDataComplete.get();

            // A step that waits for a button points the hand at it, or the player may not find it under
            // the tutorial's dim.
            if (const auto* click =
                    dynamic_cast<const TutorialActionDataButtonClick*>(step.ActionDataComplete.get());
                click && step.ConfigData) {
                // The presentation is tested link by link, so a step without any is reported as
                // showing no hand.
                const auto& ui = step.ConfigData->UIData;
                if (!ui || !ui->HandData || !ui->HandData->AllowShow)
                    Report(file, "Tutorial step", id, click->ButtonName,
                           "it waits for this button but shows no hand on it");
            }

            if (const auto* blast =
                    dynamic_cast<const TutorialActionDataBlastTiles*>(step.ActionDataComplete.get());
                blast && board) {
                // Gathers all the tiles the step names, the two to switch and the highlighted
                // ones, so that one loop can test them. Entries may be null and are kept, so that
                // the loop reports them.
                std::vector<const TutorialActionDataTileIndexData*> cells;
                if (blast->BlastTilesData) {
                    cells.push_back(blast->BlastTilesData->SelectedBlastTileIndexData.get());
                    cells.push_back(blast->BlastTilesData->SwitchedBlastTileIndexData.get());
                }
                if (blast->HighlightedTileIndexDataList)
                    for (const auto& c : *blast->HighlightedTileIndexDataList)
                        cells.push_back(c.get());
                // Only the switch is required; a missing list of highlighted tiles is accepted.
                if (!blast->BlastTilesData)
                    Report(file, "Tutorial step", id, "BlastTilesData", "the switch to make is missing");
                // Valid indexes run from 0 to one below the dimension: with 7 columns, column 6 is
                // on the board and column 7 is reported. A null entry has no numbers to show, so
                // its reference is empty.
                for (const auto* cell : cells)
                    if (!cell || cell->ColumnIndex < 0 || cell->RowIndex < 0 ||
                        cell->ColumnIndex >= board->DimensionsData.ColumnCount ||
                        cell->RowIndex >= board->DimensionsData.RowCount)
                        Report(file, "Tutorial step", id,
                               cell ? std::to_string(cell->ColumnIndex) + "," + std::to_string(cell->RowIndex)
                                    : "",
                               "a tile it names is off the board \"" + board->Id + "\"");
                // The first switch of the part meets the authored layout as it is: it must make a line.
                if (firstSwitch && part->Id == TutorialPartId::Core && blast->BlastTilesData &&
                    std::all_of(cells.begin(), cells.end(),
                                [&](const auto* c) {
                                    // SwitchMakesLine dereferences the two cells, so they have to
                                    // be known as present before it is called. With a tile off the
                                    // board the problem above is enough, and the line is not
                                    // judged.
                                    return c && c->ColumnIndex >= 0 && c->RowIndex >= 0 &&
                                           c->ColumnIndex < board->DimensionsData.ColumnCount &&
                                           c->RowIndex < board->DimensionsData.RowCount;
                                }) &&
                    !SwitchMakesLine(*board, *blast->BlastTilesData->SelectedBlastTileIndexData,
                                     *blast->BlastTilesData->SwitchedBlastTileIndexData,
                                     _config.MatchConfig()->GetMatchConfigData()->MinTileCountToBlast))
                    Report(file, "Tutorial step", id,
                           std::to_string(blast->BlastTilesData->SelectedBlastTileIndexData->ColumnIndex) +
                               "," +
                               std::to_string(blast->BlastTilesData->SelectedBlastTileIndexData->RowIndex),
                           "its switch makes no line on the board \"" + board->Id + "\"");
                // Cleared after the first step of this kind, whether it passed or not. Later
                // switches meet a board that play has changed, which the authored layout can no
                // longer describe.
                firstSwitch = false;
            }
        }
    }
}

// [SECTION] Packaged defaults -------------------------------------------------------------------------------

void ContentCheck::CheckPackagedDefaults() {
    // Checks the data a new player starts with: profile, stable, boosters, trophies and store.
    // Each link must lead to a configured or authored record.
    const auto* horses = _authored.HorseScriptableConfig();

    const auto profile = _defaults->Profile()->GetProfileData();
    const std::string profileFile = kUser + "Profile";
    if (profile) {
        // A profile without an avatar and one with an unknown avatar give the same problem, the
        // first with an empty reference.
        if (!profile->AvatarData ||
            !_authored.AvatarScriptableConfig()->GetAvatarConfigData(profile->AvatarData->AvatarId))
            Report(profileFile, "Profile", "AvatarData",
                   profile->AvatarData ? profile->AvatarData->AvatarId : "",
                   "the avatar names no authored avatar");
        const auto settings = profile->GameSettingsData;
        // Leads through optional settings to a map that can itself be absent. The pointer is null
        // if a link is missing, and the tests below check the pointer, then the map, before
        // searching.
        const auto* modes = settings && settings->DerbyModeSettingsData
                                ? &settings->DerbyModeSettingsData->DerbyModeStateMap
                                : nullptr;
        // If the map is missing altogether, each mode is reported, so the list shows what has to
        // be filled in.
        for (auto mode : Values<DerbyMode>())
            if (!modes || !*modes || std::none_of((*modes)->begin(), (*modes)->end(), [&](const auto& e) {
                    return e.first == mode;
                }))
                Report(profileFile, "Profile", "DerbyModeStateMap", Name(mode),
                       "the derby mode has no state");
        // Same way of reaching the map as for the derby modes, this time for the features.
        const auto* features = settings && settings->FeatureSettingsData
                                   ? &settings->FeatureSettingsData->FeatureStateMap
                                   : nullptr;
        for (auto feature : Values<FeatureType>())
            if (!features || !*features ||
                std::none_of((*features)->begin(), (*features)->end(),
                             [&](const auto& e) { return e.first == feature; }))
                Report(profileFile, "Profile", "FeatureStateMap", Name(feature), "the feature has no state");
        // An avatar set can only be unlocked when the map already holds it.
        const auto* sets = settings && settings->AvatarSetSettingsData
                               ? &settings->AvatarSetSettingsData->AvatarSetUnlockStateDict
                               : nullptr;
        for (const auto& set : _config.ProfileConfig()->GetProfileConfigData()->AvatarSetConfigDataList)
            if (!sets || !*sets || std::none_of((*sets)->begin(), (*sets)->end(), [&](const auto& e) {
                    return e.first == set->Id;
                }))
                Report(profileFile, "Profile", "AvatarSetUnlockStateDict", set->Id,
                       "the configured avatar set is missing, so it can never be unlocked");
        // The reverse of the loop above: there a configured set must be in the map, here an Id in
        // the map must be configured. A misspelt Id thus shows up twice, once in each direction.
        if (sets && *sets)
            for (const auto& [id, unlocked] : **sets)
                if (!_config.ProfileConfig()->GetAvatarSetConfigData(id))
                    Report(profileFile, "Profile", "AvatarSetUnlockStateDict", id,
                           "it names no configured avatar set");
    }

    const auto* horseRepo = _defaults->Horse();
    // An empty Id passes the first test, as it names no wrong horse. The second test asks what the
    // stable really yields, so an empty or unknown Id is caught there if no active horse results.
    const auto& activeId = horseRepo->DataCollection()->ActiveHorseId;
    if (!activeId.empty() && !horses->GetHorseConfigData(activeId))
        Report(kUser + "Horse", "Stable", "ActiveHorseId", activeId, "the active horse is not authored");
    if (!horseRepo->GetActiveHorseData())
        Report(kUser + "Horse", "Stable", "ActiveHorseId", activeId,
               "the stable loads without an active horse");
    // A horse whose right to buy the trophy road grants is not for sale before it.
    for (const auto& level : _config.TrophyConfig()->GetTrophyConfigData()->TrophyLevelConfigDataList)
        for (const auto& reward : level->RewardDataList)
            if (const auto* right = dynamic_cast<const HorsePurchaseRewardData*>(reward.get())) {
                // Three things must hold before the road grants the right: the horse is listed in
                // the stable, it is not yet for sale, and the player does not own it. The level's
                // Id is the reference, to show where the right is granted.
                const auto horse = horseRepo->GetHorseData(right->HorseId);
                if (!horse || horse->AllowPurchase || horse->IsOwned)
                    Report(
                        kUser + "Horse", "Stable", right->HorseId, level->Id,
                        "the trophy road grants the right to buy it, so it starts listed, not for sale and "
                        "not owned");
            }

    // The stored active type has to lead to an item in the inventory; the type by itself would
    // name a booster the player does not have.
    const auto* boosterRepo = _defaults->Booster();
    if (!boosterRepo->GetActiveBoosterItemData())
        Report(kUser + "Booster", "Inventory", "ActiveBoosterType",
               Name(boosterRepo->DataCollection()->ActiveBoosterType), "the active booster has no item");

    // Only levels that are stored but not configured are reported. A configured level missing from
    // the stored progress passes this test.
    const auto trophy = _defaults->Trophy()->GetTrophyData();
    if (trophy)
        for (const auto& level : trophy->TrophyLevelDataList)
            if (!_config.TrophyConfig()->GetTrophyConfigData()->GetTrophyLevelConfigData(level->Id))
                Report(kUser + "Trophy", "Trophy level", level->Id, level->Id,
                       "the level is not on the configured road");

    const auto* storeRepo = _defaults->Store();
    // Each of these groups may be absent from the defaults, in which case there is nothing to
    // compare.
    if (const auto deals = storeRepo->GetStoreDailyDealGroupData())
        for (const auto& deal : deals->StoreDailyDealItemDataList)
            if (!_config.StoreConfig()->GetStoreDailyDealConfigData(deal->ProductId))
                Report(kUser + "Store", "Daily deal", deal->ProductId, deal->ProductId,
                       "it names no configured daily deal");
    // An empty offer Id means that none is active yet, so it is not looked up.
    if (const auto offer = storeRepo->GetStoreBoosterOfferGroupData();
        offer && !offer->ActiveBoosterOfferId.empty() &&
        !_config.StoreConfig()->GetStoreItemConfigData(offer->ActiveBoosterOfferId))
        Report(kUser + "Store", "Booster offer", offer->ActiveBoosterOfferId, offer->ActiveBoosterOfferId,
               "it names no configured booster offer");
}
