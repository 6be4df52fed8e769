/*
 * Converts booster records to and from JSON and defines the constructors that fix each kind's type
 * and usual effect. Reading a kind starts in its FromJson, which reads the kind's own members and
 * hands them to Build; Build adds the shared members from ReadArgs, constructs the object and then
 * applies an effect given in the text. Writing runs the same split the other way: the base ToJson
 * writes the shared keys and a kind with members of its own adds them after. Key names are
 * repeated in the reader and the writer, so they must be changed together.
 */
#include "data/config/booster/BoosterConfigData.h"

#include <utility>

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

namespace {
using RankPtr = std::shared_ptr<BoosterRankConfigData>;
using ActivationPtr = std::shared_ptr<BoosterActivationRequirementsConfigData>;

// The constructor's parameters shared by every kind, each from the member of the same name.
struct BoosterArgs {
    RankPtr rank;
    std::string id, play, add, name;
    ActivationPtr activation;
};

// Reads what the general reader and Build have in common. The effect is left out because the two
// treat it differently: FromJson of the base passes it to the constructor with Blast as fallback,
// while Build sets it after construction so that the kind's own default can stand. `what` names
// the record for the object check.
BoosterArgs ReadArgs(const Json& j, const char* what) {
    ZJson::RequireObject(j, what);
    BoosterArgs a;
    ConfigJson::ReadRecord(j, "RankConfigData", a.rank);
    ZJson::Read(j, "Id", a.id);
    ZJson::Read(j, "PlayStoreProductId", a.play);
    ZJson::Read(j, "AddStoreProductId", a.add);
    ZJson::Read(j, "Name", a.name);
    ConfigJson::ReadRecord(j, "ActivationRequirementsConfig", a.activation);
    return a;
}

// The kind's own members follow the shared ones in the constructor; an effect in the text replaces the
// one the kind's constructor set.
template <class T, class... Own>
std::shared_ptr<T> Build(const Json& j, const char* what, Own&&... own) {
    // By now `own` holds finished values, not keys; just the shared members are still to be read
    // from the text.
    BoosterArgs a = ReadArgs(j, what);
    // The order here is a contract with every kind's constructor: rank, id, play, add, name, the
    // own values, then activation. The four strings have the same type, so swapping two of them in
    // a constructor would still compile and put the ids in the wrong members.
    auto booster =
        std::make_shared<T>(std::move(a.rank), std::move(a.id), std::move(a.play), std::move(a.add),
                            std::move(a.name), std::forward<Own>(own)..., std::move(a.activation));
    // BoosterType is not read on this path: the kind is settled by T, whatever type the text
    // names.
    ZJson::Read(j, "BoosterEffectType", booster->BoosterEffectType);
    return booster;
}

// A template because the bomb, TNT and storm kinds each declare these two members themselves. The
// keys are the ones their FromJson functions read.
template <class T>
void WriteArea(Json& j, const T& booster) {
    j["AffectedVerticalAreaSize"] = booster.AffectedVerticalAreaSize;
    j["AffectedHorizontalAreaSize"] = booster.AffectedHorizontalAreaSize;
}
}  // namespace

// Compares Rank first and lets Tier decide only between equal ranks, so the result rests on the
// declared order of StarRank. With equal ranks, tier 2 against tier 3 is false and tier 3 against
// tier 3 is true; a higher rank with tier 0 still beats a lower rank with tier 3.
bool BoosterRankConfigData::IsHigherOrSameRank(const BoosterRankConfigData& other) const {
    if (Rank < other.Rank)
        return false;
    if (Rank == other.Rank && Tier < other.Tier)
        return false;
    return true;
}

void to_json(Json& j, const BoosterRankConfigData& rank) {
    j = Json::object();
    j["Rank"] = ZJson::ByName(rank.Rank);
    j["Tier"] = rank.Tier;
}

void from_json(const Json& j, BoosterRankConfigData& rank) {
    ZJson::RequireObject(j, "BoosterRankConfigData");
    // The whole value is replaced, so a missing key resets its member to Bronze or 0 instead of
    // keeping what `rank` held before.
    rank = BoosterRankConfigData(ZJson::ReadOr(j, "Rank", StarRank::Bronze), ZJson::ReadOr(j, "Tier", 0));
}

void to_json(Json& j, const BoosterActivationRequirementsConfigData& requirements) {
    j = Json::object();
    j["TileColorType"] = ZJson::ByName(requirements.TileColorType);
    j["Count"] = requirements.Count;
}

void from_json(const Json& j, BoosterActivationRequirementsConfigData& requirements) {
    ZJson::RequireObject(j, "BoosterActivationRequirementsConfigData");
    // As with the rank, missing keys give Red and 0, not the earlier contents of `requirements`.
    requirements = BoosterActivationRequirementsConfigData(
        ZJson::ReadOr(j, "TileColorType", BoardTileColorType::Red), ZJson::ReadOr(j, "Count", 0));
}

// The leading :: is needed: the members BoosterType and BoosterEffectType carry the same names as
// their enumerations and hide them inside the class. The rank and activation pointers are stored
// as given, without a null check.
BoosterConfigData::BoosterConfigData(::BoosterType boosterType, RankPtr rankConfigData,
                                     ::BoosterEffectType boosterEffectType, std::string id,
                                     std::string playStoreProductId, std::string addStoreProductId,
                                     std::string name, ActivationPtr activationRequirementsConfig)
    : BoosterType(boosterType),
      RankConfigData(std::move(rankConfigData)),
      BoosterEffectType(boosterEffectType),
      Id(std::move(id)),
      PlayStoreProductId(std::move(playStoreProductId)),
      AddStoreProductId(std::move(addStoreProductId)),
      Name(std::move(name)),
      ActivationRequirementsConfig(std::move(activationRequirementsConfig)) {}

void BoosterConfigData::ToJson(Json& j) const {
    // An object passed in is kept and added to, so keys it already holds under other names
    // survive; any other value, such as the null of a fresh Json, becomes an empty object first.
    if (!j.is_object())
        j = Json::object();
    j["BoosterType"] = ZJson::ByName(BoosterType);
    j["RankConfigData"] = ConfigJson::Write(RankConfigData);
    j["BoosterEffectType"] = ZJson::ByName(BoosterEffectType);
    j["Id"] = Id;
    j["PlayStoreProductId"] = PlayStoreProductId;
    j["AddStoreProductId"] = AddStoreProductId;
    j["Name"] = Name;
    j["ActivationRequirementsConfig"] = ConfigJson::Write(ActivationRequirementsConfig);
}

// The general reader, and the one place where BoosterType comes from the text, with Firecrackers
// as fallback. It makes a plain BoosterConfigData even when the type names a special kind, so
// members such as TileCount are not carried over; the kind's own FromJson is needed for those.
std::shared_ptr<BoosterConfigData> BoosterConfigData::FromJson(const Json& j) {
    BoosterArgs a = ReadArgs(j, "BoosterConfigData");
    // Each field of `a` is moved from once and the other arguments only read `j`, so the order in
    // which the compiler evaluates them does not matter.
    auto booster = std::make_shared<BoosterConfigData>(
        ZJson::ReadOr(j, "BoosterType", ::BoosterType::Firecrackers), std::move(a.rank),
        ZJson::ReadOr(j, "BoosterEffectType", ::BoosterEffectType::Blast), std::move(a.id), std::move(a.play),
        std::move(a.add), std::move(a.name), std::move(a.activation));
    return booster;
}

// Free-function form for conversions that look for to_json; the writing itself stays in the member
// function.
void to_json(Json& j, const BoosterConfigData& booster) {
    booster.ToJson(j);
}

// ---- The twelve kinds ----------------------------------------------------------------------------------

FirecrackersBoosterConfigData::FirecrackersBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                             std::string add, std::string name, int tileCount,
                                                             ActivationPtr activation)
    : BoosterConfigData(::BoosterType::Firecrackers, std::move(rank), ::BoosterEffectType::Blast,
                        std::move(id), std::move(play), std::move(add), std::move(name),
                        std::move(activation)),
      TileCount(tileCount) {}

// The pattern for every kind with own members: the base call makes `j` an object and fills in the
// shared keys, then the own key is added.
void FirecrackersBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    j["TileCount"] = TileCount;
}

std::shared_ptr<FirecrackersBoosterConfigData> FirecrackersBoosterConfigData::FromJson(const Json& j) {
    // For a text with TileCount 5 and no effect, ReadOr yields 5, Build places it between name and
    // activation, and the effect stays the Blast set by the constructor. Without TileCount the
    // value is 0.
    return Build<FirecrackersBoosterConfigData>(j, "FirecrackersBoosterConfigData",
                                                ZJson::ReadOr(j, "TileCount", 0));
}

DuckBoosterConfigData::DuckBoosterConfigData(RankPtr rank, std::string id, std::string play, std::string add,
                                             std::string name, int rowIndex, ActivationPtr activation)
    : BoosterConfigData(::BoosterType::Duck, std::move(rank), ::BoosterEffectType::Blast, std::move(id),
                        std::move(play), std::move(add), std::move(name), std::move(activation)),
      RowIndex(rowIndex) {}

// RowIndex is written even when it is 0, so the written text does not depend on the reader's
// fallback.
void DuckBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    j["RowIndex"] = RowIndex;
}

std::shared_ptr<DuckBoosterConfigData> DuckBoosterConfigData::FromJson(const Json& j) {
    // A missing RowIndex becomes 0, which cannot be told apart afterwards from an authored 0.
    return Build<DuckBoosterConfigData>(j, "DuckBoosterConfigData", ZJson::ReadOr(j, "RowIndex", 0));
}

// Together with the paintball kind, one of the two whose usual effect is ColorChange; the other
// ten start with Blast.
ColorHazeBoosterConfigData::ColorHazeBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                       std::string add, std::string name, int tileCount,
                                                       ActivationPtr activation)
    : BoosterConfigData(::BoosterType::ColorHaze, std::move(rank), ::BoosterEffectType::ColorChange,
                        std::move(id), std::move(play), std::move(add), std::move(name),
                        std::move(activation)),
      TileCount(tileCount) {}

void ColorHazeBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    j["TileCount"] = TileCount;
}

// Uses the same TileCount key as the firecrackers kind, so the text alone does not show which is
// meant unless BoosterType is looked at; the caller picks the reader.
std::shared_ptr<ColorHazeBoosterConfigData> ColorHazeBoosterConfigData::FromJson(const Json& j) {
    return Build<ColorHazeBoosterConfigData>(j, "ColorHazeBoosterConfigData",
                                             ZJson::ReadOr(j, "TileCount", 0));
}

// Vertical comes before horizontal, and both are int, so a call with the two swapped compiles
// without complaint.
BombBoosterConfigData::BombBoosterConfigData(RankPtr rank, std::string id, std::string play, std::string add,
                                             std::string name, int affectedVerticalAreaSize,
                                             int affectedHorizontalAreaSize, ActivationPtr activation)
    : BoosterConfigData(::BoosterType::Bomb, std::move(rank), ::BoosterEffectType::Blast, std::move(id),
                        std::move(play), std::move(add), std::move(name), std::move(activation)),
      AffectedVerticalAreaSize(affectedVerticalAreaSize),
      AffectedHorizontalAreaSize(affectedHorizontalAreaSize) {}

void BombBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    WriteArea(j, *this);
}

std::shared_ptr<BombBoosterConfigData> BombBoosterConfigData::FromJson(const Json& j) {
    // The two sizes must be passed in the constructor's order, vertical first, as Build forwards
    // them by position.
    return Build<BombBoosterConfigData>(j, "BombBoosterConfigData",
                                        ZJson::ReadOr(j, "AffectedVerticalAreaSize", 0),
                                        ZJson::ReadOr(j, "AffectedHorizontalAreaSize", 0));
}

// Has no members beyond the shared ones, so it needs no ToJson of its own here; its type is what
// sets it apart.
FantasyFourBoosterConfigData::FantasyFourBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                           std::string add, std::string name,
                                                           ActivationPtr activation)
    : BoosterConfigData(::BoosterType::FantasyFour, std::move(rank), ::BoosterEffectType::Blast,
                        std::move(id), std::move(play), std::move(add), std::move(name),
                        std::move(activation)) {}

std::shared_ptr<FantasyFourBoosterConfigData> FantasyFourBoosterConfigData::FromJson(const Json& j) {
    // With no own values the pack in Build is empty and activation directly follows name.
    return Build<FantasyFourBoosterConfigData>(j, "FantasyFourBoosterConfigData");
}

// Same shape as the bomb kind, with its own type value; a change to the area members has to be
// made in bomb, TNT and storm alike, as WriteArea expects the same names in all three.
TNTBoosterConfigData::TNTBoosterConfigData(RankPtr rank, std::string id, std::string play, std::string add,
                                           std::string name, int affectedVerticalAreaSize,
                                           int affectedHorizontalAreaSize, ActivationPtr activation)
    : BoosterConfigData(::BoosterType::TNT, std::move(rank), ::BoosterEffectType::Blast, std::move(id),
                        std::move(play), std::move(add), std::move(name), std::move(activation)),
      AffectedVerticalAreaSize(affectedVerticalAreaSize),
      AffectedHorizontalAreaSize(affectedHorizontalAreaSize) {}

void TNTBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    WriteArea(j, *this);
}

std::shared_ptr<TNTBoosterConfigData> TNTBoosterConfigData::FromJson(const Json& j) {
    // Each size falls back to 0 on its own, so a text with only one of them still gives a record.
    return Build<TNTBoosterConfigData>(j, "TNTBoosterConfigData",
                                       ZJson::ReadOr(j, "AffectedVerticalAreaSize", 0),
                                       ZJson::ReadOr(j, "AffectedHorizontalAreaSize", 0));
}

// The third kind with an area, again taking vertical before horizontal.
StormBoosterConfigData::StormBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                               std::string add, std::string name,
                                               int affectedVerticalAreaSize, int affectedHorizontalAreaSize,
                                               ActivationPtr activation)
    : BoosterConfigData(::BoosterType::Storm, std::move(rank), ::BoosterEffectType::Blast, std::move(id),
                        std::move(play), std::move(add), std::move(name), std::move(activation)),
      AffectedVerticalAreaSize(affectedVerticalAreaSize),
      AffectedHorizontalAreaSize(affectedHorizontalAreaSize) {}

// The area keys go through WriteArea so that they stay the same for all three area kinds.
void StormBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    WriteArea(j, *this);
}

std::shared_ptr<StormBoosterConfigData> StormBoosterConfigData::FromJson(const Json& j) {
    return Build<StormBoosterConfigData>(j, "StormBoosterConfigData",
                                         ZJson::ReadOr(j, "AffectedVerticalAreaSize", 0),
                                         ZJson::ReadOr(j, "AffectedHorizontalAreaSize", 0));
}

// The range is taken and kept by value, so later changes to the caller's copy do not reach the
// booster. Its two ends are not compared here.
ArsenalBoosterConfigData::ArsenalBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                   std::string add, std::string name,
                                                   MinMaxComponent cannonballCountRange,
                                                   ActivationPtr activation)
    : BoosterConfigData(::BoosterType::Arsenal, std::move(rank), ::BoosterEffectType::Blast, std::move(id),
                        std::move(play), std::move(add), std::move(name), std::move(activation)),
      CannonballCountRange(cannonballCountRange) {}

void ArsenalBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    // The range is stored as one nested value under a single key, in the form its own JSON
    // conversion gives it.
    j["CannonballCountRange"] = CannonballCountRange;
}

std::shared_ptr<ArsenalBoosterConfigData> ArsenalBoosterConfigData::FromJson(const Json& j) {
    // Without the key the range is a default-constructed MinMaxComponent, so that type's defaults
    // decide the outcome.
    return Build<ArsenalBoosterConfigData>(j, "ArsenalBoosterConfigData",
                                           ZJson::ReadOr(j, "CannonballCountRange", MinMaxComponent()));
}

// Holds a list of rows where the duck kind holds one index. The list is moved in as it is: order
// and duplicates are kept.
BuffaloRushBoosterConfigData::BuffaloRushBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                           std::string add, std::string name,
                                                           std::vector<int> rowIndexList,
                                                           ActivationPtr activation)
    : BoosterConfigData(::BoosterType::BuffaloRush, std::move(rank), ::BoosterEffectType::Blast,
                        std::move(id), std::move(play), std::move(add), std::move(name),
                        std::move(activation)),
      RowIndexList(std::move(rowIndexList)) {}

void BuffaloRushBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    j["RowIndexList"] = RowIndexList;
}

std::shared_ptr<BuffaloRushBoosterConfigData> BuffaloRushBoosterConfigData::FromJson(const Json& j) {
    // A missing list reads as empty, meaning no rows, unlike the duck kind, where a missing index
    // turns into row 0.
    return Build<BuffaloRushBoosterConfigData>(j, "BuffaloRushBoosterConfigData",
                                               ZJson::ReadOr(j, "RowIndexList", std::vector<int>()));
}

// Changes colour by default like the colour haze kind, but takes a range of tile counts instead of
// a fixed number.
PaintballBoosterConfigData::PaintballBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                       std::string add, std::string name,
                                                       MinMaxComponent tileCountRange,
                                                       ActivationPtr activation)
    : BoosterConfigData(::BoosterType::Paintball, std::move(rank), ::BoosterEffectType::ColorChange,
                        std::move(id), std::move(play), std::move(add), std::move(name),
                        std::move(activation)),
      TileCountRange(tileCountRange) {}

void PaintballBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    j["TileCountRange"] = TileCountRange;
}

std::shared_ptr<PaintballBoosterConfigData> PaintballBoosterConfigData::FromJson(const Json& j) {
    return Build<PaintballBoosterConfigData>(j, "PaintballBoosterConfigData",
                                             ZJson::ReadOr(j, "TileCountRange", MinMaxComponent()));
}

// Shares the TileCountRange key and member with the paintball kind but starts with the Blast
// effect.
DiceKingBoosterConfigData::DiceKingBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                     std::string add, std::string name,
                                                     MinMaxComponent tileCountRange, ActivationPtr activation)
    : BoosterConfigData(::BoosterType::DiceKing, std::move(rank), ::BoosterEffectType::Blast, std::move(id),
                        std::move(play), std::move(add), std::move(name), std::move(activation)),
      TileCountRange(tileCountRange) {}

void DiceKingBoosterConfigData::ToJson(Json& j) const {
    BoosterConfigData::ToJson(j);
    j["TileCountRange"] = TileCountRange;
}

std::shared_ptr<DiceKingBoosterConfigData> DiceKingBoosterConfigData::FromJson(const Json& j) {
    // An effect in the text still overrides Blast, since Build applies it after this constructor
    // has run.
    return Build<DiceKingBoosterConfigData>(j, "DiceKingBoosterConfigData",
                                            ZJson::ReadOr(j, "TileCountRange", MinMaxComponent()));
}

// Like the fantasy four kind, it adds nothing to the shared members and leaves writing to the base
// ToJson.
KrakenBoosterConfigData::KrakenBoosterConfigData(RankPtr rank, std::string id, std::string play,
                                                 std::string add, std::string name, ActivationPtr activation)
    : BoosterConfigData(::BoosterType::Kraken, std::move(rank), ::BoosterEffectType::Blast, std::move(id),
                        std::move(play), std::move(add), std::move(name), std::move(activation)) {}

std::shared_ptr<KrakenBoosterConfigData> KrakenBoosterConfigData::FromJson(const Json& j) {
    return Build<KrakenBoosterConfigData>(j, "KrakenBoosterConfigData");
}

void to_json(Json& j, const BoosterGiftData& gift) {
    j = Json::object();
    // The key is written in either case: a gift without a reward gets an explicit null, and the
    // pointer is followed only when it is set. Both branches are wrapped in Json because the
    // conditional needs one common type.
    j["BoosterItemRewardData"] =
        gift.BoosterItemRewardData ? Json(*gift.BoosterItemRewardData) : Json(nullptr);
}
