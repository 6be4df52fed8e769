/*
 * Builds the rewards and carries them to and from JSON. Each constructor stores its arguments and
 * sets Type to its own kind, since the base starts every record as Currency. Writing starts at
 * to_json, which calls the virtual ToJson; each kind's override lets the base write "Type" and
 * then adds its own members. Reading runs the other way: a kind's FromJson asks for an object,
 * reads the members with a fallback for each, and hands them to the constructor, so Type comes
 * from the class built and not from the JSON.
 */
#include "data/config/reward/RewardData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
void RequireReward(const Json& j, const char* what) {
    ZJson::RequireObject(j, what);
}
}  // namespace

void RewardData::ToJson(Json& j) const {
    // An object keeps the members it already has and gains the reward's; any other value, null
    // included, is replaced by an empty object first.
    if (!j.is_object())
        j = Json::object();
    j["Type"] = ZJson::ByName(Type);
}

// Takes the base by reference but writes through the virtual ToJson, so a reward held as
// RewardData still gets its kind's members and not "Type" alone.
void to_json(Json& j, const RewardData& reward) {
    reward.ToJson(j);
}

// Inside the class the member CurrencyData hides the type of the same name, hence the leading ::
// on the type; the enum members named after their types need it too.
CurrencyRewardData::CurrencyRewardData(::CurrencyData currencyData) : CurrencyData(currencyData) {
    Type = RewardType::Currency;
}

void CurrencyRewardData::ToJson(Json& j) const {
    // The base call goes first because it makes j an object; the keyed write below would throw if
    // j still held, say, an array.
    RewardData::ToJson(j);
    j["CurrencyData"] = CurrencyData;
}

// "Type" is not looked at here, so the caller must already have chosen the kind: an object with
// "Type": "Horse" passed to this function still gives a Currency reward.
std::shared_ptr<CurrencyRewardData> CurrencyRewardData::FromJson(const Json& j) {
    RequireReward(j, "CurrencyRewardData");
    return std::make_shared<CurrencyRewardData>(ZJson::ReadOr(j, "CurrencyData", ::CurrencyData()));
}

EnergyRewardData::EnergyRewardData(::EnergyType energyType, int energyAmount)
    : EnergyType(energyType), EnergyAmount(energyAmount) {
    Type = RewardType::Energy;
}

void EnergyRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    // One object mixes two forms: "Type" is a name, "EnergyType" a number. Changing either form
    // changes the JSON this kind produces.
    j["EnergyType"] = ZJson::ByNumber(EnergyType);
    j["EnergyAmount"] = EnergyAmount;
}

std::shared_ptr<EnergyRewardData> EnergyRewardData::FromJson(const Json& j) {
    RequireReward(j, "EnergyRewardData");
    // The fallbacks repeat the initialisers in the class because the constructor overwrites those:
    // an object with no members but "Type" gives Slot energy with amount 0.
    return std::make_shared<EnergyRewardData>(ZJson::ReadOr(j, "EnergyType", ::EnergyType::Slot),
                                              ZJson::ReadOr(j, "EnergyAmount", 0));
}

HorseRewardData::HorseRewardData(std::string horseId) : HorseId(std::move(horseId)) {
    Type = RewardType::Horse;
}

void HorseRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    j["HorseId"] = HorseId;
}

std::shared_ptr<HorseRewardData> HorseRewardData::FromJson(const Json& j) {
    RequireReward(j, "HorseRewardData");
    return std::make_shared<HorseRewardData>(ZJson::ReadOr(j, "HorseId", std::string()));
}

HorsePurchaseRewardData::HorsePurchaseRewardData(std::string horseId) : HorseId(std::move(horseId)) {
    Type = RewardType::HorsePurchase;
}

// Writes the same members as HorseRewardData, so "Type" alone tells the right to buy a horse from
// the horse itself in JSON.
void HorsePurchaseRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    j["HorseId"] = HorseId;
}

std::shared_ptr<HorsePurchaseRewardData> HorsePurchaseRewardData::FromJson(const Json& j) {
    RequireReward(j, "HorsePurchaseRewardData");
    return std::make_shared<HorsePurchaseRewardData>(ZJson::ReadOr(j, "HorseId", std::string()));
}

HorseConditionRewardData::HorseConditionRewardData(::HorseConditionType horseConditionType,
                                                   int horseConditionValue)
    : HorseConditionType(horseConditionType), HorseConditionValue(horseConditionValue) {
    Type = RewardType::HorseCondition;
}

void HorseConditionRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    j["HorseConditionType"] = ZJson::ByNumber(HorseConditionType);
    j["HorseConditionValue"] = HorseConditionValue;
}

std::shared_ptr<HorseConditionRewardData> HorseConditionRewardData::FromJson(const Json& j) {
    RequireReward(j, "HorseConditionRewardData");
    // With {"HorseConditionValue": 3} the condition falls back to Carrot, giving 3 of Carrot.
    return std::make_shared<HorseConditionRewardData>(
        ZJson::ReadOr(j, "HorseConditionType", ::HorseConditionType::Carrot),
        ZJson::ReadOr(j, "HorseConditionValue", 0));
}

GameplayBoosterRewardData::GameplayBoosterRewardData(int value) : Value(value) {
    Type = RewardType::GameplayBooster;
}

void GameplayBoosterRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    j["Value"] = Value;
}

std::shared_ptr<GameplayBoosterRewardData> GameplayBoosterRewardData::FromJson(const Json& j) {
    RequireReward(j, "GameplayBoosterRewardData");
    return std::make_shared<GameplayBoosterRewardData>(ZJson::ReadOr(j, "Value", 0));
}

BoosterItemRewardData::BoosterItemRewardData(::BoosterType boosterType, int boosterItemCount)
    : BoosterType(boosterType), BoosterItemCount(boosterItemCount) {
    Type = RewardType::BoosterItem;
}

void BoosterItemRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    // Written by name, unlike the enums of the energy and horse condition rewards, so renaming an
    // entry in the name table changes the JSON.
    j["BoosterType"] = ZJson::ByName(BoosterType);
    j["BoosterItemCount"] = BoosterItemCount;
}

std::shared_ptr<BoosterItemRewardData> BoosterItemRewardData::FromJson(const Json& j) {
    RequireReward(j, "BoosterItemRewardData");
    return std::make_shared<BoosterItemRewardData>(
        ZJson::ReadOr(j, "BoosterType", ::BoosterType::Firecrackers),
        ZJson::ReadOr(j, "BoosterItemCount", 0));
}

DerbyModeRewardData::DerbyModeRewardData(::DerbyMode derbyMode) : DerbyMode(derbyMode) {
    Type = RewardType::DerbyMode;
}

void DerbyModeRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    j["DerbyMode"] = ZJson::ByName(DerbyMode);
}

std::shared_ptr<DerbyModeRewardData> DerbyModeRewardData::FromJson(const Json& j) {
    RequireReward(j, "DerbyModeRewardData");
    // An object without "DerbyMode" gives Sprint, a real mode, and not an empty reward.
    return std::make_shared<DerbyModeRewardData>(ZJson::ReadOr(j, "DerbyMode", ::DerbyMode::Sprint));
}

FeatureRewardData::FeatureRewardData(::FeatureType featureType) : FeatureType(featureType) {
    Type = RewardType::Feature;
}

void FeatureRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    j["FeatureType"] = ZJson::ByName(FeatureType);
}

std::shared_ptr<FeatureRewardData> FeatureRewardData::FromJson(const Json& j) {
    RequireReward(j, "FeatureRewardData");
    // As with the derby mode, the fallback is a real feature: leaving out "FeatureType" means
    // Multiplier.
    return std::make_shared<FeatureRewardData>(ZJson::ReadOr(j, "FeatureType", ::FeatureType::Multiplier));
}

AvatarSetRewardData::AvatarSetRewardData(std::string avatarSetId) : AvatarSetId(std::move(avatarSetId)) {
    Type = RewardType::AvatarSet;
}

void AvatarSetRewardData::ToJson(Json& j) const {
    RewardData::ToJson(j);
    j["AvatarSetId"] = AvatarSetId;
}

std::shared_ptr<AvatarSetRewardData> AvatarSetRewardData::FromJson(const Json& j) {
    RequireReward(j, "AvatarSetRewardData");
    return std::make_shared<AvatarSetRewardData>(ZJson::ReadOr(j, "AvatarSetId", std::string()));
}
