/*
 * Builds the converter that turns a saved booster into the class matching its "BoosterType". Each
 * listed kind maps to an instance of ReadItem, which constructs that class from the common fields;
 * the base reader passed beside the table is BoosterItemData::FromJson.
 */
#include "data/save/json/SaveJsonSubtypeHelper.h"

#include "data/config/json/JsonSubtypeConverter.h"
#include "data/save/booster/BoosterItemData.h"

using framework::Json;

namespace {
// The typed item's reader: the kind comes from the type, the configuration link from the load.
template <class TItem>
std::shared_ptr<BoosterItemData> ReadItem(const Json& j) {
    framework::ZJson::RequireObject(j, "BoosterItemData");
    // Missing fields give an empty id, a count of 0 and a locked item. The null last argument
    // leaves the configuration unlinked.
    return std::make_shared<TItem>(framework::ZJson::ReadOr(j, "Id", std::string()),
                                   framework::ZJson::ReadOr(j, "Count", 0),
                                   framework::ZJson::ReadOr(j, "IsUnlocked", false), nullptr);
}
}  // namespace

JsonSubtypeConverter<BoosterItemData, BoosterType>& SaveJsonSubtypeHelper::BoosterItemDataConverter() {
    // A function-local static is built once, on the first call, and all callers share it. A new
    // booster kind needs its own entry in this table to be read as its own class.
    static JsonSubtypeConverter<BoosterItemData, BoosterType> converter(
        "BoosterItemData", "BoosterType", [](const Json& j) { return BoosterItemData::FromJson(j); },
        {{BoosterType::Firecrackers, ReadItem<FirecrackersBoosterItemData>},
         {BoosterType::Duck, ReadItem<DuckBoosterItemData>},
         {BoosterType::ColorHaze, ReadItem<ColorHazeBoosterItemData>},
         {BoosterType::Bomb, ReadItem<BombBoosterItemData>},
         {BoosterType::FantasyFour, ReadItem<FantasyFourBoosterItemData>},
         {BoosterType::TNT, ReadItem<TNTBoosterItemData>},
         {BoosterType::Storm, ReadItem<StormBoosterItemData>},
         {BoosterType::Arsenal, ReadItem<ArsenalBoosterItemData>},
         {BoosterType::BuffaloRush, ReadItem<BuffaloRushBoosterItemData>},
         {BoosterType::Paintball, ReadItem<PaintballBoosterItemData>},
         {BoosterType::DiceKing, ReadItem<DiceKingBoosterItemData>},
         {BoosterType::Kraken, ReadItem<KrakenBoosterItemData>}});
    return converter;
}
