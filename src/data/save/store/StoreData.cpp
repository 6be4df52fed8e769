/*
 * Turns the store's timed groups and their items into JSON and back, and works out how long a
 * group still runs. Groups write their items through the item converters, and dates pass through
 * one helper that marks them as UTC. Links to configuration are neither written nor read, so they
 * have to be set again after reading.
 */
#include "data/save/store/StoreData.h"

#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::UtcDateTime;
using framework::ZJson;

namespace {
// The game's timestamps are UTC instants: a date read without a zone is written back as UTC too.
Json WriteUtc(const UtcDateTime& date) {
    // Keeps the ticks and changes only the kind, so the clock reading is not shifted: 10:00
    // without a zone goes out as 10:00 UTC.
    return UtcDateTime::FromTicks(date.TicksValue(), UtcDateTime::Kind::Utc).ToIso8601();
}

// The count is cast before the division, which keeps fractions: a gap of half TicksPerSecond gives
// 0.5, and a date that far in the past gives -0.5.
double SecondsUntil(const UtcDateTime& date) {
    return static_cast<double>((date - UtcDateTime::UtcNow()).count()) / UtcDateTime::TicksPerSecond;
}
}  // namespace

// Measured against the clock on each call and independent of State, so a group can still say
// Active when the result is already negative.
double StoreDailyDealGroupData::GetRemainingDuration() const {
    return SecondsUntil(ExpirationDate);
}

double StoreDailyDealBundleGroupData::GetRemainingDuration() const {
    return SecondsUntil(ExpirationDate);
}

double StoreBoosterOfferGroupData::GetRemainingDuration() const {
    return SecondsUntil(ExpirationDate);
}

void to_json(Json& j, const StoreDailyDealItemData& deal) {
    j = Json::object();
    j["ProductId"] = deal.ProductId;
    j["IsPurchased"] = deal.IsPurchased;
}

void from_json(const Json& j, StoreDailyDealItemData& deal) {
    ZJson::RequireObject(j, "StoreDailyDealItemData");
    ZJson::Read(j, "ProductId", deal.ProductId);
    ZJson::Read(j, "IsPurchased", deal.IsPurchased);
}

void to_json(Json& j, const StoreDailyDealGroupData& group) {
    j = Json::object();
    j["Index"] = group.Index;
    j["StoreDailyDealItemDataList"] = ConfigJson::WriteAll(group.StoreDailyDealItemDataList);
    // As a number, so Expired goes out as 1; the bundle group below writes the same state as text.
    // The two forms are part of the saved format and must not be evened out.
    j["State"] = ZJson::ByNumber(group.State);
    j["ActivationDate"] = WriteUtc(group.ActivationDate);
    j["ExpirationDate"] = WriteUtc(group.ExpirationDate);
}

void from_json(const Json& j, StoreDailyDealGroupData& group) {
    // The shape is checked before any member is read, and the type name passed says which record
    // was concerned.
    ZJson::RequireObject(j, "StoreDailyDealGroupData");
    ZJson::Read(j, "Index", group.Index);
    ConfigJson::ReadRecords(j, "StoreDailyDealItemDataList", group.StoreDailyDealItemDataList);
    ZJson::Read(j, "State", group.State);
    ZJson::Read(j, "ActivationDate", group.ActivationDate);
    ZJson::Read(j, "ExpirationDate", group.ExpirationDate);
}

void to_json(Json& j, const StoreDailyDealBundleData& bundle) {
    j = Json::object();
    j["ProductId"] = bundle.ProductId;
    j["IsPurchased"] = bundle.IsPurchased;
}

void from_json(const Json& j, StoreDailyDealBundleData& bundle) {
    ZJson::RequireObject(j, "StoreDailyDealBundleData");
    ZJson::Read(j, "ProductId", bundle.ProductId);
    ZJson::Read(j, "IsPurchased", bundle.IsPurchased);
}

void to_json(Json& j, const StoreDailyDealBundleGroupData& group) {
    j = Json::object();
    j["Index"] = group.Index;
    // By name here, so Expired goes out as "Expired".
    j["State"] = ZJson::ByName(group.State);
    j["ActivationDate"] = WriteUtc(group.ActivationDate);
    j["ExpirationDate"] = WriteUtc(group.ExpirationDate);
    j["BundleDataList"] = ConfigJson::WriteAll(group.BundleDataList);
}

void from_json(const Json& j, StoreDailyDealBundleGroupData& group) {
    ZJson::RequireObject(j, "StoreDailyDealBundleGroupData");
    ZJson::Read(j, "Index", group.Index);
    ZJson::Read(j, "State", group.State);
    ZJson::Read(j, "ActivationDate", group.ActivationDate);
    ZJson::Read(j, "ExpirationDate", group.ExpirationDate);
    ConfigJson::ReadRecords(j, "BundleDataList", group.BundleDataList);
}

// Only the offer's id is stored, with no item list and no purchase flag.
void to_json(Json& j, const StoreBoosterOfferGroupData& group) {
    j = Json::object();
    j["ActiveBoosterOfferId"] = group.ActiveBoosterOfferId;
    j["State"] = ZJson::ByNumber(group.State);
    j["ActivationDate"] = WriteUtc(group.ActivationDate);
    j["ExpirationDate"] = WriteUtc(group.ExpirationDate);
}

void from_json(const Json& j, StoreBoosterOfferGroupData& group) {
    ZJson::RequireObject(j, "StoreBoosterOfferGroupData");
    ZJson::Read(j, "ActiveBoosterOfferId", group.ActiveBoosterOfferId);
    ZJson::Read(j, "State", group.State);
    ZJson::Read(j, "ActivationDate", group.ActivationDate);
    ZJson::Read(j, "ExpirationDate", group.ExpirationDate);
}
