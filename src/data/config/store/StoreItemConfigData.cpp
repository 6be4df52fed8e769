/*
 * Builds store items from JSON and writes them back. On reading, each kind's FromJson gets the
 * shared members from ReadArgs as an ItemArgs and passes them to the kind's constructor, most
 * through Make, which leaves the reward to be set on the finished item; a bundle item takes its
 * rewards in the constructor instead. On writing, to_json calls the virtual ToJson, where the base
 * writes the shared members and the kind then adds its own reward member. A single reward goes
 * under "RewardData" and several under "RewardDataList", so the reading and writing halves of a
 * kind must use the same key.
 */
#include "data/config/store/StoreItemConfigData.h"

#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;
using framework::ZJson;

namespace {
// The constructor's parameters, each from the member of the same name.
struct ItemArgs {
    // Held by value, so that Make and the bundle item's FromJson can move the strings into the
    // item without touching the JSON.
    std::string productId;
    StoreProductType storeProductType = StoreProductType::Product;
    ProductPurchaseType productPurchaseType = ProductPurchaseType::VC;
    std::string name, description;
    CurrencyData priceData;
};

// Refuses a value that is not an object before reading any member; what names the kind for that
// check, so each FromJson passes its own class name.
ItemArgs ReadArgs(const Json& j, const char* what) {
    ZJson::RequireObject(j, what);
    ItemArgs a;
    ZJson::Read(j, "ProductId", a.productId);
    ZJson::Read(j, "StoreProductType", a.storeProductType);
    ZJson::Read(j, "ProductPurchaseType", a.productPurchaseType);
    ZJson::Read(j, "Name", a.name);
    ZJson::Read(j, "Description", a.description);
    ZJson::Read(j, "PriceData", a.priceData);
    return a;
}

// Works for the kinds whose constructor takes exactly these six arguments in this order. The
// bundle item needs a seventh, its rewards, and so calls make_shared itself.
template <class T>
std::shared_ptr<T> Make(ItemArgs a) {
    return std::make_shared<T>(std::move(a.productId), a.storeProductType, a.productPurchaseType,
                               std::move(a.name), std::move(a.description), a.priceData);
}

// One reward member, read through the reward family; absent or null gives none.
std::shared_ptr<const RewardData> ReadReward(const Json& j) {
    // Both cases must be caught before the converter runs: a missing member gives a null pointer
    // that cannot be dereferenced, and a written null stands for an item without a reward.
    const Json* m = ZJson::Find(j, "RewardData");
    if (!m || m->is_null())
        return nullptr;
    try {
        return JsonSubtypeHelper::RewardDataConverter().Read(*m);
    } catch (const std::exception& e) {
        // Puts the member's name before the converter's message, so that a reason "X" is reported
        // as "RewardData": X, with the name in quotes. Fail must not return, since no value is
        // returned after it.
        ZJson::Fail(std::string("\"RewardData\": ") + e.what());
    }
}

// An item without a reward still gets the member, as null, which ReadReward turns back into no
// reward.
Json WriteReward(const std::shared_ptr<const RewardData>& reward) {
    return reward ? Json(*reward) : Json(nullptr);
}

// Takes the whole item, not the list: ReadList is given the key and finds the member itself.
std::vector<RewardDataPtr> ReadRewards(const Json& j) {
    std::vector<RewardDataPtr> rewards;
    JsonSubtypeHelper::RewardDataConverter().ReadList(j, "RewardDataList", rewards);
    return rewards;
}
}  // namespace

// The enum types need the leading :: because the class has members of the same names, which would
// hide the types inside its scope.
StoreItemConfigData::StoreItemConfigData(std::string productId, ::StoreProductType storeProductType,
                                         ::ProductPurchaseType productPurchaseType, std::string name,
                                         std::string description, CurrencyData priceData)
    : ProductId(std::move(productId)),
      StoreProductType(storeProductType),
      ProductPurchaseType(productPurchaseType),
      Name(std::move(name)),
      Description(std::move(description)),
      PriceData(priceData) {}

void StoreItemConfigData::ToJson(Json& j) const {
    // Anything but an object is replaced by an empty one, while an existing object keeps its other
    // members. The kinds rely on this when they call here first and then add their reward to the
    // same j.
    if (!j.is_object())
        j = Json::object();
    j["ProductId"] = ProductId;
    j["StoreProductType"] = ZJson::ByName(StoreProductType);
    j["ProductPurchaseType"] = ZJson::ByName(ProductPurchaseType);
    j["Name"] = Name;
    j["Description"] = Description;
    j["PriceData"] = PriceData;
}

// Takes the base by reference and dispatches virtually, so an item held through a base pointer is
// written with its kind's reward member too.
void to_json(Json& j, const StoreItemConfigData& item) {
    item.ToJson(j);
}

// The second argument is ignored but must keep its place, since Make passes the kind it read
// there. An item built here from a text saying "Offer" still becomes a Product and is written back
// as one.
StoreProductConfigData::StoreProductConfigData(std::string productId, ::StoreProductType /*storeProductType*/,
                                               ::ProductPurchaseType productPurchaseType, std::string name,
                                               std::string description, CurrencyData priceData)
    : StoreItemConfigData(std::move(productId), ::StoreProductType::Product, productPurchaseType,
                          std::move(name), std::move(description), priceData) {}

void StoreProductConfigData::ToJson(Json& j) const {
    // The base goes first: it may replace j with a fresh object, which would drop a reward written
    // before it.
    StoreItemConfigData::ToJson(j);
    j["RewardData"] = WriteReward(RewardData);
}

std::shared_ptr<StoreProductConfigData> StoreProductConfigData::FromJson(const Json& j) {
    auto item = Make<StoreProductConfigData>(ReadArgs(j, "StoreProductConfigData"));
    // Set after construction because the constructor has no reward parameter; a reward that cannot
    // be read ends the load of this item before it is returned.
    item->RewardData = ReadReward(j);
    return item;
}

StoreOfferConfigData::StoreOfferConfigData(std::string productId, ::StoreProductType /*storeProductType*/,
                                           ::ProductPurchaseType productPurchaseType, std::string name,
                                           std::string description, CurrencyData priceData)
    : StoreItemConfigData(std::move(productId), ::StoreProductType::Offer, productPurchaseType,
                          std::move(name), std::move(description), priceData) {}

// Unlike a product, an offer writes its rewards as a list, in the order they are held.
void StoreOfferConfigData::ToJson(Json& j) const {
    StoreItemConfigData::ToJson(j);
    j["RewardDataList"] = ConfigJson::WriteAll(RewardDataList);
}

std::shared_ptr<StoreOfferConfigData> StoreOfferConfigData::FromJson(const Json& j) {
    auto item = Make<StoreOfferConfigData>(ReadArgs(j, "StoreOfferConfigData"));
    // Replaces the empty list the constructor left; until this line the offer has no rewards.
    item->RewardDataList = ReadRewards(j);
    return item;
}

StoreDailyDealConfigData::StoreDailyDealConfigData(std::string productId,
                                                   ::StoreProductType /*storeProductType*/,
                                                   ::ProductPurchaseType productPurchaseType,
                                                   std::string name, std::string description,
                                                   CurrencyData priceData)
    : StoreItemConfigData(std::move(productId), ::StoreProductType::DailyDeal, productPurchaseType,
                          std::move(name), std::move(description), priceData) {}

// Shares the product's layout, one "RewardData" member that is null when there is no reward; only
// the fixed kind tells the two texts apart.
void StoreDailyDealConfigData::ToJson(Json& j) const {
    StoreItemConfigData::ToJson(j);
    j["RewardData"] = WriteReward(RewardData);
}

std::shared_ptr<StoreDailyDealConfigData> StoreDailyDealConfigData::FromJson(const Json& j) {
    auto item = Make<StoreDailyDealConfigData>(ReadArgs(j, "StoreDailyDealConfigData"));
    // A missing reward is not refused here, so code that uses the deal's reward has to check it
    // for null.
    item->RewardData = ReadReward(j);
    return item;
}

// Takes the list by value and moves it in, so the item owns its own vector while the rewards
// themselves stay shared with other holders of the pointers.
StoreBundleItemConfigData::StoreBundleItemConfigData(std::string productId,
                                                     ::StoreProductType /*storeProductType*/,
                                                     ::ProductPurchaseType productPurchaseType,
                                                     std::string name, std::string description,
                                                     CurrencyData priceData,
                                                     std::vector<RewardDataPtr> rewardDataList)
    : StoreItemConfigData(std::move(productId), ::StoreProductType::Bundle, productPurchaseType,
                          std::move(name), std::move(description), priceData),
      RewardDataList(std::move(rewardDataList)) {}

void StoreBundleItemConfigData::ToJson(Json& j) const {
    StoreItemConfigData::ToJson(j);
    j["RewardDataList"] = ConfigJson::WriteAll(RewardDataList);
}

std::shared_ptr<StoreBundleItemConfigData> StoreBundleItemConfigData::FromJson(const Json& j) {
    ItemArgs a = ReadArgs(j, "StoreBundleItemConfigData");
    // The order in which these arguments are evaluated does not matter: each move empties a
    // different member of a, and ReadRewards works from j alone.
    return std::make_shared<StoreBundleItemConfigData>(std::move(a.productId), a.storeProductType,
                                                       a.productPurchaseType, std::move(a.name),
                                                       std::move(a.description), a.priceData, ReadRewards(j));
}

StoreBoosterOfferConfigData::StoreBoosterOfferConfigData(std::string productId,
                                                         ::StoreProductType /*storeProductType*/,
                                                         ::ProductPurchaseType productPurchaseType,
                                                         std::string name, std::string description,
                                                         CurrencyData priceData)
    : StoreItemConfigData(std::move(productId), ::StoreProductType::BoosterOffer, productPurchaseType,
                          std::move(name), std::move(description), priceData) {}

void StoreBoosterOfferConfigData::ToJson(Json& j) const {
    StoreItemConfigData::ToJson(j);
    j["RewardData"] = WriteReward(RewardData);
}

// Follows the same two steps as the product and the daily deal: build from the shared members,
// then attach the one optional reward.
std::shared_ptr<StoreBoosterOfferConfigData> StoreBoosterOfferConfigData::FromJson(const Json& j) {
    auto item = Make<StoreBoosterOfferConfigData>(ReadArgs(j, "StoreBoosterOfferConfigData"));
    item->RewardData = ReadReward(j);
    return item;
}
