/*
 * Reads and writes the store collection, links its groups to their items and answers lookups on
 * it. from_json fills the one item list and the groups, which at that point know their items by
 * id. OnInjectDataCollection then rejects a collection lacking a required group and resolves the
 * ids into pointers to the items of that same list, so the groups' linked lists are usable only
 * after it has run. Item getters scan the item list by id or by kind on every call, while group
 * getters hand out the stored groups themselves.
 */
#include "data/config/store/StoreConfigDataRepository.h"

#include "data/config/ConfigValidation.h"
#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;
using framework::ZJson;

namespace {
// The search ends at the first item with the id, whatever its class, and only then casts. With an
// offer "a" ahead of a product "a", asking for the product "a" gives null, because the later item
// is not tried. The entries are dereferenced unchecked, so the list must hold no null.
template <class T>
std::shared_ptr<const T> FirstOfKind(const std::vector<StoreItemConfigDataPtr>& items,
                                     const std::string& id) {
    for (const auto& item : items)
        if (item->ProductId == id)
            return std::dynamic_pointer_cast<const T>(item);
    return nullptr;
}

// An item must pass two tests: its StoreProductType field equals kind and its class is T. One
// whose field and class disagree is left out without a message. The pointers returned share
// ownership of the items, so they stay valid however long the caller keeps them.
template <class T>
std::vector<std::shared_ptr<const T>> AllOfKind(const std::vector<StoreItemConfigDataPtr>& items,
                                                StoreProductType kind) {
    std::vector<std::shared_ptr<const T>> out;
    for (const auto& item : items)
        if (item->StoreProductType == kind)
            if (auto typed = std::dynamic_pointer_cast<const T>(item))
                out.push_back(std::move(typed));
    return out;
}

// The items the ids name, in id order; an id naming no item, or an item of another kind, is logged and
// left out.
template <class T>
std::vector<std::shared_ptr<const T>> Resolve(ConfigValidation& check,
                                              const std::vector<StoreItemConfigDataPtr>& items,
                                              const std::vector<std::string>& ids, const std::string& group,
                                              const std::string& groupId, const char* kindName) {
    // May end up shorter than ids, so positions in the two need not match: ids "a", "x", "b" with
    // no item "x" give the items of "a" and "b", and "b" moves from index 2 to 1.
    std::vector<std::shared_ptr<const T>> out;
    for (const auto& id : ids) {
        // Looked up without regard to its class first, so that an unknown id and an item of the
        // wrong kind get different messages; FirstOfKind would return null for both.
        StoreItemConfigDataPtr found;
        for (const auto& item : items)
            if (item->ProductId == id) {
                found = item;
                // The first item of the id wins, as in FirstOfKind, so a group and a lookup by id
                // agree when an id is used twice.
                break;
            }
        if (!found) {
            check.Problem(group, groupId, "the id \"" + id + "\" names no store item; it is left out");
            continue;
        }
        auto typed = std::dynamic_pointer_cast<const T>(found);
        if (!typed) {
            check.Problem(group, groupId,
                          "the id \"" + id + "\" names a " +
                              std::string(framework::EnumCodec::NameOrNumber(found->StoreProductType)) +
                              " item, not a " + kindName + "; it is left out");
            continue;
        }
        out.push_back(std::move(typed));
    }
    return out;
}
}  // namespace

// The groups go out through their own to_json, which writes ids and not the linked items; the
// links are made again after the next read.
void to_json(Json& j, const StoreConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["StoreItemConfigDataList"] = ConfigJson::WriteAll(c.StoreItemConfigDataList);
    j["StoreBoosterOfferGroupConfigData"] = ConfigJson::Write(c.StoreBoosterOfferGroupConfigData);
    j["StoreDailyDealGroupConfigDataList"] = ConfigJson::WriteAll(c.StoreDailyDealGroupConfigDataList);
    j["StoreBoosterDailyDealBundleGroupConfigDataList"] =
        ConfigJson::WriteAll(c.StoreBoosterDailyDealBundleGroupConfigDataList);
    j["StoreBoosterBundleConfigData"] = ConfigJson::Write(c.StoreBoosterBundleConfigData);
}

void from_json(const Json& j, StoreConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    // The items are of several classes, so their list needs the converter that picks a class for
    // each entry; every group list below holds one class and is read directly.
    JsonSubtypeHelper::StoreItemConfigDataConverter().ReadList(j, "StoreItemConfigDataList",
                                                               c.StoreItemConfigDataList);
    // Whether this group and the booster bundle are present is not decided here:
    // OnInjectDataCollection tests both pointers and rejects the collection if one is null.
    ConfigJson::ReadRecord(j, "StoreBoosterOfferGroupConfigData", c.StoreBoosterOfferGroupConfigData);
    ConfigJson::ReadRecords(j, "StoreDailyDealGroupConfigDataList", c.StoreDailyDealGroupConfigDataList);
    ConfigJson::ReadRecords(j, "StoreBoosterDailyDealBundleGroupConfigDataList",
                            c.StoreBoosterDailyDealBundleGroupConfigDataList);
    ConfigJson::ReadRecord(j, "StoreBoosterBundleConfigData", c.StoreBoosterBundleConfigData);
}

// The cast to the base class cannot fail, so null here means just that no item has the id.
std::shared_ptr<const StoreItemConfigData> StoreConfigDataRepository::GetStoreItemConfigData(
    const std::string& id) const {
    return FirstOfKind<StoreItemConfigData>(DataCollection()->StoreItemConfigDataList, id);
}

StoreDailyDealConfigDataList StoreConfigDataRepository::GetStoreItemConfigDataList(
    RewardType rewardType) const {
    StoreDailyDealConfigDataList out;
    // The list is a temporary made for this call and the loop keeps it alive, so its pointers can
    // be moved out without touching the collection. Deals without a reward are skipped before Type
    // is read: of deals with Horse, no reward and Energy, asking for Energy returns the third
    // alone.
    for (auto& deal : GetStoreDailyDealConfigDataList())
        if (deal->RewardData && deal->RewardData->Type == rewardType)
            out.push_back(std::move(deal));
    return out;
}

std::shared_ptr<const StoreDailyDealConfigData> StoreConfigDataRepository::GetStoreDailyDealConfigData(
    const std::string& id) const {
    return FirstOfKind<StoreDailyDealConfigData>(DataCollection()->StoreItemConfigDataList, id);
}

// Null has two causes: no item has the id, or the first one that has it is of another class.
// GetStoreItemConfigData tells them apart, as it returns the item in the second case.
std::shared_ptr<const StoreProductConfigData> StoreConfigDataRepository::GetStoreProductConfigData(
    const std::string& id) const {
    return FirstOfKind<StoreProductConfigData>(DataCollection()->StoreItemConfigDataList, id);
}

std::shared_ptr<const StoreOfferConfigData> StoreConfigDataRepository::GetStoreOfferConfigData(
    const std::string& id) const {
    return FirstOfKind<StoreOfferConfigData>(DataCollection()->StoreItemConfigDataList, id);
}

// The class and the StoreProductType value must be given as a matching pair here and in the
// getters below; a mixed pair would compile and return an empty list.
std::vector<std::shared_ptr<const StoreProductConfigData>>
StoreConfigDataRepository::GetStoreProductConfigDataList() const {
    return AllOfKind<StoreProductConfigData>(DataCollection()->StoreItemConfigDataList,
                                             StoreProductType::Product);
}

std::vector<std::shared_ptr<const StoreOfferConfigData>>
StoreConfigDataRepository::GetStoreOfferConfigDataList() const {
    return AllOfKind<StoreOfferConfigData>(DataCollection()->StoreItemConfigDataList,
                                           StoreProductType::Offer);
}

// Takes the deals from the item list, so one that no daily deal group names is included as well.
StoreDailyDealConfigDataList StoreConfigDataRepository::GetStoreDailyDealConfigDataList() const {
    return AllOfKind<StoreDailyDealConfigData>(DataCollection()->StoreItemConfigDataList,
                                               StoreProductType::DailyDeal);
}

StoreBundleItemConfigDataList StoreConfigDataRepository::GetStoreBundleConfigDataList() const {
    return AllOfKind<StoreBundleItemConfigData>(DataCollection()->StoreItemConfigDataList,
                                                StoreProductType::Bundle);
}

// Follows the order of the item list and ignores the offer group; for the group's own order and
// selection, use the lists linked in GetStoreBoosterOfferGroupConfigData.
StoreBoosterOfferConfigDataList StoreConfigDataRepository::GetStoreBoosterOfferConfigDataList() const {
    return AllOfKind<StoreBoosterOfferConfigData>(DataCollection()->StoreItemConfigDataList,
                                                  StoreProductType::BoosterOffer);
}

// The reference points into the current collection and is good only while that collection lives;
// copy the pointers to hold on to the groups.
const std::vector<std::shared_ptr<StoreDailyDealGroupConfigData>>&
StoreConfigDataRepository::GetStoreDailyDealGroupConfigDataList() const {
    return DataCollection()->StoreDailyDealGroupConfigDataList;
}

// Matches the group's Index field, not its place in the list: with groups of Index 2 and 5, asking
// for 5 gives the second group and asking for 1 gives null.
std::shared_ptr<StoreDailyDealGroupConfigData> StoreConfigDataRepository::GetStoreDailyDealGroupConfigData(
    int index) const {
    for (const auto& group : DataCollection()->StoreDailyDealGroupConfigDataList)
        if (group->Index == index)
            return group;
    return nullptr;
}

const std::vector<std::shared_ptr<StoreDailyDealBundleGroupConfigData>>&
StoreConfigDataRepository::GetStoreBoosterDailyDealBundleConfigDataList() const {
    return DataCollection()->StoreBoosterDailyDealBundleGroupConfigDataList;
}

// Searches by the Index field like GetStoreDailyDealGroupConfigData, but among the bundle groups,
// so the same index can name a group in each list.
std::shared_ptr<StoreDailyDealBundleGroupConfigData>
StoreConfigDataRepository::GetStoreBoosterDailyDealBundleConfigData(int index) const {
    for (const auto& group : DataCollection()->StoreBoosterDailyDealBundleGroupConfigDataList)
        if (group->Index == index)
            return group;
    return nullptr;
}

// Not null for a collection that has passed OnInjectDataCollection, which rejects one without this
// group; the same holds for the booster bundle below.
std::shared_ptr<StoreBoosterOfferGroupConfigData>
StoreConfigDataRepository::GetStoreBoosterOfferGroupConfigData() const {
    return DataCollection()->StoreBoosterOfferGroupConfigData;
}

std::shared_ptr<StoreBundleConfigData> StoreConfigDataRepository::GetStoreBoosterBundleConfigData() const {
    return DataCollection()->StoreBoosterBundleConfigData;
}

void StoreConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    const auto& items = collection->StoreItemConfigDataList;
    // Compares each item with those before it and stops at the first match, so each repeat is
    // reported once: ids a, b, a, a give two reports. The repeats stay in the list, so the getters
    // by kind still return them although a lookup by id does not.
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (items[k]->ProductId == items[i]->ProductId) {
                check.Problem("Store item", items[i]->ProductId,
                              "the id is used by an earlier item; lookups find that one");
                break;
            }
    if (!collection->StoreBoosterOfferGroupConfigData)
        check.Reject("Collection", collection->FileName, "StoreBoosterOfferGroupConfigData is missing");
    if (!collection->StoreBoosterBundleConfigData)
        check.Reject("Collection", collection->FileName, "StoreBoosterBundleConfigData is missing");
    // Comes after both tests so that two missing groups are reported together, and before the
    // linking so that the dereferences of both pointers further down never meet null.
    check.ThrowIfRejected();

    for (const auto& group : collection->StoreDailyDealGroupConfigDataList) {
        // This function empties the horse list and does not fill it; clearing drops whatever an
        // earlier run or user left there.
        group->StoreDailyDealHorseConfigDataList.clear();
        // Assigned and not appended, so linking the same collection again does not double the
        // entries.
        group->StoreDailyDealConfigDataList =
            Resolve<StoreDailyDealConfigData>(check, items, group->StoreItemConfigIdList, "Daily deal group",
                                              std::to_string(group->Index), "daily deal");
    }
    for (const auto& group : collection->StoreBoosterDailyDealBundleGroupConfigDataList)
        group->StoreBundleItemConfigDataList =
            Resolve<StoreBundleItemConfigData>(check, items, group->StoreItemConfigIdList, "Bundle group",
                                               std::to_string(group->Index), "bundle item");

    // A single record, so its messages carry the collection's file name where the groups above
    // give their Index.
    auto& bundle = *collection->StoreBoosterBundleConfigData;
    bundle.StoreBundleItemConfigDataList =
        Resolve<StoreBundleItemConfigData>(check, items, bundle.StoreBundleItemConfigIdList, "Booster bundle",
                                           collection->FileName, "bundle item");

    auto& offers = *collection->StoreBoosterOfferGroupConfigData;
    offers.StoreBoosterOfferConfigDataList =
        Resolve<StoreBoosterOfferConfigData>(check, items, offers.StoreItemConfigIdList,
                                             "Booster offer group", collection->FileName, "booster offer");
    // Resolved on its own, so an id may stand in both lists and is then linked in both.
    offers.StoreBoosterOfferConfigDataListAfterTrophyTreeCompletes = Resolve<StoreBoosterOfferConfigData>(
        check, items, offers.StoreItemConfigIdListAfterTrophyTreeCompletes, "Booster offer group",
        collection->FileName, "booster offer");
    // Needs both lists finished. Starts as a copy of the first, which also discards an older
    // result, then takes the second at its end; nothing is merged, so offers a, b and b, c give a,
    // b, b, c.
    offers.AllStoreBoosterOfferConfigDataList = offers.StoreBoosterOfferConfigDataList;
    offers.AllStoreBoosterOfferConfigDataList.insert(
        offers.AllStoreBoosterOfferConfigDataList.end(),
        offers.StoreBoosterOfferConfigDataListAfterTrophyTreeCompletes.begin(),
        offers.StoreBoosterOfferConfigDataListAfterTrophyTreeCompletes.end());
}
