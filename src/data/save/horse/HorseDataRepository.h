#pragma once
// The saved collection "Horse": the player's stable, one horse per authored horse, and the active horse
// that runs the derbies. Matched to the authored horses on every load: horses no longer authored leave
// (the saved copy that held them is kept under the entry name + ".unknown-horses"), new ones join with their
// configured starting conditions, each is linked to its record, and the default horse becomes active when no
// stabled horse is. A saved copy of version "1" (or none) is upgraded to "2": only owned horses stay
// purchasable.
#include <memory>
#include <string>
#include <vector>

#include "data/save/horse/HorseItemData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class HorseDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // Empty when none is set (null in the text reads as empty).
    std::string ActiveHorseId;
    std::vector<std::shared_ptr<HorseItemData>> HorseDataList;
    // The horse whose Id is ActiveHorseId, looked up on load and on activation (not in JSON).
    std::shared_ptr<HorseItemData> ActiveHorseData;
};

void to_json(framework::Json& j, const HorseDataRepositoryCollection& c);
void from_json(const framework::Json& j, HorseDataRepositoryCollection& c);

class HorseDataRepository : public framework::ZRepositorySingle<HorseDataRepositoryCollection> {
public:
    static constexpr const char* kUnknownHorsesSuffix = ".unknown-horses";

    using ZRepositorySingle::ZRepositorySingle;

    // None when no horse is active.
    std::shared_ptr<HorseItemData> GetActiveHorseData() const;
    // The first horse of that id, or none.
    std::shared_ptr<HorseItemData> GetHorseData(const std::string& id) const;
    const std::vector<std::shared_ptr<HorseItemData>>& GetHorseDataList() const;

    // Each changes the first horse of that id and saves; an unknown id changes and saves nothing.
    void SetAllowPurchaseHorse(const std::string& id, bool allowPurchase);
    void UnlockHorse(const std::string& id);
    // Makes the horse of that id active unless it already is; an unknown id changes nothing. Does not
    // save.
    void ActivateHorse(const std::string& id);

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                         const CollectionPtr& persistentDataCollection) override;
    // Nothing is saved here: the player-data container saves every collection right after loading.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};
