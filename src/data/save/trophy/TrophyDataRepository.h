#pragma once
// The saved collection "Trophy". Loading creates the record from the trophy configuration when there is
// none, links each level to its configured level and saves; a save from version 1 is marked to be
// rebuilt once from its total (RebuildTrophyData).
#include <memory>
#include <string>
#include <vector>

#include "data/config/reward/RewardData.h"
#include "data/save/trophy/TrophyData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class TrophyDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    TrophyDataPtr TrophyData;
};

void to_json(framework::Json& j, const TrophyDataRepositoryCollection& c);
void from_json(const framework::Json& j, TrophyDataRepositoryCollection& c);

class TrophyDataRepository : public framework::ZRepositorySingle<TrophyDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    TrophyDataPtr GetTrophyData() const { return DataCollection()->TrophyData; }
    // A new record, not stored: total 0, one empty level per configured level in road order (not linked).
    TrophyDataPtr CreateTrophyData() const;
    // Stores the record, links its levels and saves.
    void SetTrophyData(TrophyDataPtr trophyData);

    // When the record asks for it (ForceUpdate), replaces it once by a fresh record filled with the old
    // total, and saves the result in one write. Answers the levels the rebuilt road holds claimed, so
    // their unlocks can be re-derived (GetUnlockRewardDataList); the rewards they handed out when they
    // first filled are not handed out again. Without the flag nothing changes and the answer is empty.
    std::vector<TrophyLevelDataPtr> RebuildTrophyData();
    // The rewards of those levels that only unlock something (a horse, a horse purchase, a derby mode, a
    // feature, an avatar set), so granting them again changes nothing already unlocked. Gold, energy,
    // boosters and carrots are left out: they were granted once already.
    static std::vector<RewardDataPtr> GetUnlockRewardDataList(const std::vector<TrophyLevelDataPtr>& levels);

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    // Version 1 (or none): the record is marked for its rebuild and the version becomes "2".
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                         const CollectionPtr& persistentDataCollection) override;
    void OnInjectDataCollection(const CollectionPtr& collection) override;

private:
    static void Link(TrophyData& trophyData);
};
