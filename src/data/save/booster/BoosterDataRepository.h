#pragma once
// The saved collection "Booster": the player's stock of every booster and the booster chosen for the next
// derbies. Completed from the booster configuration on every load (a kind the player has no item of yet
// joins, locked and empty, except the first-run Firecrackers: three items, unlocked), linked to it, put
// into ladder order and saved at once. A saved copy of another version keeps the player's counts and
// unlocks of the boosters that are still configured.
#include <memory>
#include <string>
#include <vector>

#include "data/save/booster/BoosterItemData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class BoosterDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // Written by name; Firecrackers when the text has none.
    ::BoosterType ActiveBoosterType = ::BoosterType::Firecrackers;
    // In ladder order after every load.
    std::vector<BoosterItemDataPtr> BoosterItemDataList;
    // The item of ActiveBoosterType, looked up on load and on activation (not in JSON).
    BoosterItemDataPtr ActiveBoosterItemData;
};

void to_json(framework::Json& j, const BoosterDataRepositoryCollection& c);
void from_json(const framework::Json& j, BoosterDataRepositoryCollection& c);

class BoosterDataRepository : public framework::ZRepositorySingle<BoosterDataRepositoryCollection> {
public:
    static constexpr int kFirstRunFirecrackersCount = 3;

    using ZRepositorySingle::ZRepositorySingle;

    const std::vector<BoosterItemDataPtr>& GetBoosterItemDataList() const;
    // None when the active kind has no item.
    BoosterItemDataPtr GetActiveBoosterItemData() const;
    // The first item of that kind, or none.
    BoosterItemDataPtr GetBoosterItemData(BoosterType boosterType) const;
    // The first item of that kind when it is a TItem; none otherwise.
    template <class TItem>
    std::shared_ptr<TItem> GetBoosterItemData(BoosterType boosterType) const {
        return std::dynamic_pointer_cast<TItem>(GetBoosterItemData(boosterType));
    }

    // The first item of that id becomes unlocked; an unknown id changes nothing. Does not save.
    void UnlockBoosterItem(const std::string& boosterItemId);
    // The item of that kind becomes the active one; a kind without an item changes nothing. Does not save.
    void ActivateBoosterItem(BoosterType boosterType);

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    // The packaged default, with the saved counts and unlocks of every booster that is still configured
    // carried over, and the saved choice of booster when that booster is still configured.
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                         const CollectionPtr& persistentDataCollection) override;
    void OnInjectDataCollection(const CollectionPtr& collection) override;
};
