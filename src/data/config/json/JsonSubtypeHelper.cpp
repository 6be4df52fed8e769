/*
 * Holds the tables that turn a discriminator value into a concrete configuration record. Each
 * accessor builds its converter once, in a function-local static, and hands out a reference to
 * that one object, so a reader added with Register is seen by every later caller. A read finds the
 * discriminator, scans the table for its value and calls the reader there, which passes the same
 * JSON object to the concrete type's FromJson. The base reader, the third constructor argument,
 * decides what happens when no reader matches: with one, the base record is read; with nullptr,
 * the read fails.
 */
#include "data/config/json/JsonSubtypeHelper.h"

#include "data/config/ai/AIConfigData.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/PlayLimitConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"

using framework::Json;

// The base is concrete, so a round with no RoundType still reads as RoundConfigData. Under
// settings that list the family, a RoundType of "Sprint" or 2 matches the third entry and gives a
// SprintRoundConfigData held by a base pointer.
JsonSubtypeConverter<RoundConfigData, RoundType>& JsonSubtypeHelper::RoundConfigDataConverter() {
    // C++ runs this initialisation once, on the first call, even when threads arrive together.
    // Register and Unregister take no lock, so change a table before reads can run alongside.
    static JsonSubtypeConverter<RoundConfigData, RoundType> converter(
        "RoundConfigData", "RoundType", [](const Json& j) { return RoundConfigData::FromJson(j); },
        {{RoundType::Default, [](const Json& j) { return RoundConfigData::FromJson(j); }},
         {RoundType::Elimination,
          [](const Json& j) -> std::shared_ptr<RoundConfigData> {
              return EliminationRoundConfigData::FromJson(j);
          }},
         {RoundType::Sprint, [](const Json& j) -> std::shared_ptr<RoundConfigData> {
              return SprintRoundConfigData::FromJson(j);
          }}});
    // Callers should bind this to a reference: a copy would have its own table and miss later
    // registrations.
    return converter;
}

JsonSubtypeConverter<PlayLimitConfigData, PlayLimitType>& JsonSubtypeHelper::PlayLimitConfigDataConverter() {
    // The nullptr makes an empty Reader, which marks the base as abstract: a limit with a missing
    // or null PlayLimitType fails instead of yielding a record that is neither Move nor Time.
    static JsonSubtypeConverter<PlayLimitConfigData, PlayLimitType> converter(
        "PlayLimitConfigData", "PlayLimitType", nullptr,
        {{PlayLimitType::Move,
          [](const Json& j) -> std::shared_ptr<PlayLimitConfigData> {
              return MovePlayLimitConfigData::FromJson(j);
          }},
         {PlayLimitType::Time, [](const Json& j) -> std::shared_ptr<PlayLimitConfigData> {
              return TimePlayLimitConfigData::FromJson(j);
          }}});
    return converter;
}

JsonSubtypeConverter<AIConfigData, GameMode>& JsonSubtypeHelper::AIConfigDataConverter() {
    // GameMode also selects the derby records, but this is a separate table: a reader registered
    // here does not serve DerbyConfigData.
    static JsonSubtypeConverter<AIConfigData, GameMode> converter(
        "AIConfigData", "GameMode", nullptr,
        {{GameMode::Normal, [](const Json& j) -> std::shared_ptr<AIConfigData> {
              return AINormalModeConfigData::FromJson(j);
          }}});
    return converter;
}

JsonSubtypeConverter<DerbyConfigData, GameMode>& JsonSubtypeHelper::DerbyConfigDataConverter() {
    // With Normal as the one entry, a derby whose GameMode is Rush decodes as an enumeration
    // value, finds no reader and fails. At index 2 of a list read through ReadList, the message
    // gets the prefix "[2]: ".
    static JsonSubtypeConverter<DerbyConfigData, GameMode> converter(
        "DerbyConfigData", "GameMode", nullptr,
        {{GameMode::Normal, [](const Json& j) -> std::shared_ptr<DerbyConfigData> {
              return NormalModeDerbyConfigData::FromJson(j);
          }}});
    return converter;
}

JsonSubtypeConverter<RewardData, RewardType>& JsonSubtypeHelper::RewardDataConverter() {
    using Reward = std::shared_ptr<RewardData>;
    // The key is "Type", not the enumeration's name as in the other tables here. The converter
    // would not look at a "RewardType" key, and the read would fail as though the type were
    // missing.
    static JsonSubtypeConverter<RewardData, RewardType> converter(
        "RewardData", "Type", nullptr,
        {{RewardType::Currency, [](const Json& j) -> Reward { return CurrencyRewardData::FromJson(j); }},
         {RewardType::Energy, [](const Json& j) -> Reward { return EnergyRewardData::FromJson(j); }},
         {RewardType::Horse, [](const Json& j) -> Reward { return HorseRewardData::FromJson(j); }},
         {RewardType::HorsePurchase,
          [](const Json& j) -> Reward { return HorsePurchaseRewardData::FromJson(j); }},
         {RewardType::HorseCondition,
          [](const Json& j) -> Reward { return HorseConditionRewardData::FromJson(j); }},
         {RewardType::GameplayBooster,
          [](const Json& j) -> Reward { return GameplayBoosterRewardData::FromJson(j); }},
         {RewardType::BoosterItem,
          [](const Json& j) -> Reward { return BoosterItemRewardData::FromJson(j); }},
         {RewardType::DerbyMode, [](const Json& j) -> Reward { return DerbyModeRewardData::FromJson(j); }},
         {RewardType::Feature, [](const Json& j) -> Reward { return FeatureRewardData::FromJson(j); }},
         {RewardType::AvatarSet, [](const Json& j) -> Reward { return AvatarSetRewardData::FromJson(j); }}});
    return converter;
}

JsonSubtypeConverter<BoosterConfigData, BoosterType>& JsonSubtypeHelper::BoosterConfigDataConverter() {
    using Booster = std::shared_ptr<BoosterConfigData>;
    // An unregistered BoosterType falls back to the base, so a new kind without an entry loads
    // without error but as a plain BoosterConfigData. Add its table entry together with the
    // enumeration value. A name outside the enumeration still fails.
    static JsonSubtypeConverter<BoosterConfigData, BoosterType> converter(
        "BoosterConfigData", "BoosterType", [](const Json& j) { return BoosterConfigData::FromJson(j); },
        {{BoosterType::Firecrackers,
          [](const Json& j) -> Booster { return FirecrackersBoosterConfigData::FromJson(j); }},
         {BoosterType::Duck, [](const Json& j) -> Booster { return DuckBoosterConfigData::FromJson(j); }},
         {BoosterType::ColorHaze,
          [](const Json& j) -> Booster { return ColorHazeBoosterConfigData::FromJson(j); }},
         {BoosterType::Bomb, [](const Json& j) -> Booster { return BombBoosterConfigData::FromJson(j); }},
         {BoosterType::FantasyFour,
          [](const Json& j) -> Booster { return FantasyFourBoosterConfigData::FromJson(j); }},
         {BoosterType::TNT, [](const Json& j) -> Booster { return TNTBoosterConfigData::FromJson(j); }},
         {BoosterType::Storm, [](const Json& j) -> Booster { return StormBoosterConfigData::FromJson(j); }},
         {BoosterType::Arsenal,
          [](const Json& j) -> Booster { return ArsenalBoosterConfigData::FromJson(j); }},
         {BoosterType::BuffaloRush,
          [](const Json& j) -> Booster { return BuffaloRushBoosterConfigData::FromJson(j); }},
         {BoosterType::Paintball,
          [](const Json& j) -> Booster { return PaintballBoosterConfigData::FromJson(j); }},
         {BoosterType::DiceKing,
          [](const Json& j) -> Booster { return DiceKingBoosterConfigData::FromJson(j); }},
         {BoosterType::Kraken,
          [](const Json& j) -> Booster { return KrakenBoosterConfigData::FromJson(j); }}});
    return converter;
}

JsonSubtypeConverter<StoreItemConfigData, StoreProductType>&
JsonSubtypeHelper::StoreItemConfigDataConverter() {
    using Item = std::shared_ptr<StoreItemConfigData>;
    // Each StoreProductType in use needs an entry here, or its item fails and takes the whole list
    // with it, since ReadList assigns its output only after every element has been read.
    static JsonSubtypeConverter<StoreItemConfigData, StoreProductType> converter(
        "StoreItemConfigData", "StoreProductType", nullptr,
        {{StoreProductType::Product,
          [](const Json& j) -> Item { return StoreProductConfigData::FromJson(j); }},
         {StoreProductType::Offer, [](const Json& j) -> Item { return StoreOfferConfigData::FromJson(j); }},
         {StoreProductType::DailyDeal,
          [](const Json& j) -> Item { return StoreDailyDealConfigData::FromJson(j); }},
         {StoreProductType::Bundle,
          [](const Json& j) -> Item { return StoreBundleItemConfigData::FromJson(j); }},
         {StoreProductType::BoosterOffer,
          [](const Json& j) -> Item { return StoreBoosterOfferConfigData::FromJson(j); }}});
    return converter;
}
