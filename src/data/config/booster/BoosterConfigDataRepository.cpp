/*
 * Carries the booster collection between JSON and memory, then checks and orders it for use.
 * Reading lets an absent gift through; injection rejects that, along with records lacking a rank
 * or charge requirements, and only then sorts the array. The lookups keep no state of their own:
 * they scan or hand out the collection's array, so they give ladder order only once injection has
 * run.
 */
#include "data/config/booster/BoosterConfigDataRepository.h"

#include <algorithm>

#include "data/config/ConfigValidation.h"
#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "framework/core/ZExtensions.h"

using framework::Json;
using framework::ZJson;

namespace {
// Ladder order: rank ascending, then tier ascending; records of equal rank and tier keep their order.
void SortByRank(std::vector<BoosterConfigDataPtr>& boosters) {
    // Stability decides which of two equals a lookup finds: tiers 2, 1, 2 within one rank come out
    // as 1, 2, 2, the two 2s still in file order.
    std::stable_sort(boosters.begin(), boosters.end(),
                     [](const BoosterConfigDataPtr& a, const BoosterConfigDataPtr& b) {
                         // Both ranks are dereferenced unchecked, so the sort may run only on
                         // records that passed the RankConfigData check.
                         if (a->RankConfigData->Rank != b->RankConfigData->Rank)
                             return a->RankConfigData->Rank < b->RankConfigData->Rank;
                         return a->RankConfigData->Tier < b->RankConfigData->Tier;
                     });
}
}  // namespace

void to_json(Json& j, const BoosterConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["BoosterConfigDataArray"] = ConfigJson::WriteAll(c.BoosterConfigDataArray);
    j["BoosterGiftData"] = ConfigJson::Write(c.BoosterGiftData);
}

void from_json(const Json& j, BoosterConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    JsonSubtypeHelper::BoosterConfigDataConverter().ReadList(j, "BoosterConfigDataArray",
                                                             c.BoosterConfigDataArray);
    // An absent or null gift leaves the pointer empty without an error here; injection turns that
    // into a rejection.
    if (const Json* gift = ZJson::Find(j, "BoosterGiftData"); gift && !gift->is_null()) {
        try {
            ZJson::RequireObject(*gift, "BoosterGiftData");
            std::shared_ptr<const BoosterItemRewardData> reward;
            // A gift object without its reward still becomes a BoosterGiftData, holding a null
            // reward. That is why injection tests both pointers.
            if (const Json* r = ZJson::Find(*gift, "BoosterItemRewardData"); r && !r->is_null()) {
                try {
                    reward = BoosterItemRewardData::FromJson(*r);
                } catch (const std::exception& e) {
                    // Puts the member's name before the reader's message, so the text tells where
                    // inside the gift reading failed.
                    ZJson::Fail(std::string("\"BoosterItemRewardData\": ") + e.what());
                }
            }
            c.BoosterGiftData = std::make_shared<BoosterGiftData>(std::move(reward));
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"BoosterGiftData\": ") + e.what());
        }
    }
}

std::shared_ptr<const BoosterConfigData> BoosterConfigDataRepository::GetBoosterConfigData(
    BoosterType boosterType) const {
    // The scan stops at the first match, so of two records of one kind and rank with tiers 3 and
    // 1, the one with tier 1 is returned after sorting.
    return framework::ZExtensions::Find(
        DataCollection()->BoosterConfigDataArray,
        [boosterType](const BoosterConfigDataPtr& b) { return b && b->BoosterType == boosterType; });
}

const std::vector<BoosterConfigDataPtr>& BoosterConfigDataRepository::GetBoosterConfigDataArray() const {
    return DataCollection()->BoosterConfigDataArray;
}

std::shared_ptr<const BoosterGiftData> BoosterConfigDataRepository::GetBoosterGiftData() const {
    return DataCollection()->BoosterGiftData;
}

void BoosterConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    std::vector<BoosterType> seen;
    for (const auto& booster : collection->BoosterConfigDataArray) {
        const std::string kind(framework::EnumCodec::NameOrNumber(booster->BoosterType));
        if (!booster->RankConfigData)
            check.Reject("Booster", booster->Id, "RankConfigData is missing");
        if (!booster->ActivationRequirementsConfig)
            check.Reject("Booster", booster->Id, "ActivationRequirementsConfig is missing");
        // A repeated kind is reported without being rejected, since the lookup can still settle on
        // one record. Three records of one kind give two reports.
        if (std::find(seen.begin(), seen.end(), booster->BoosterType) != seen.end())
            check.Problem(
                "Booster", booster->Id,
                "the kind " + kind + " is configured more than once; the first in ladder order is used");
        seen.push_back(booster->BoosterType);
    }
    if (!collection->BoosterGiftData || !collection->BoosterGiftData->BoosterItemRewardData)
        check.Reject("Collection", collection->FileName, "BoosterGiftData is missing");
    // Has to come before the sort, whose comparison would otherwise dereference a missing rank.
    check.ThrowIfRejected();

    // A new array, so nobody holding the file's order sees it change under them.
    std::vector<BoosterConfigDataPtr> sorted = collection->BoosterConfigDataArray;
    SortByRank(sorted);
    collection->BoosterConfigDataArray = std::move(sorted);
}
