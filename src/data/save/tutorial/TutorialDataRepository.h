#pragma once
// The saved collection "Tutorial": the player's progress through the six tutorial parts. Loading links
// each part and step to its configuration, brings older saves up to the current shape, completes parts
// whose last save point was reached and rewinds an interrupted part to its nearest save point, so the
// tutorial never replays what the player finished and never resumes between save points.
#include <memory>
#include <string>
#include <vector>

#include "data/config/tutorial/TutorialPartId.h"
#include "data/tutorial/TutorialPartData.h"
#include "framework/data/ZJsonFwd.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

class TutorialDataRepositoryCollection : public framework::ZRepositoryDataCollection {
public:
    // One entry per part.
    std::vector<TutorialPartDataPtr> TutorialPartDataList;

    // The first part of that id, or none.
    TutorialPartDataPtr GetPartData(TutorialPartId id) const;
};

void to_json(framework::Json& j, const TutorialDataRepositoryCollection& c);
// The triggers are read with the tutorial action family's converter: the repository's converter needs
// settings that include that family (RepositoryHelper::CreateTutorialDataSerializerSettings).
void from_json(const framework::Json& j, TutorialDataRepositoryCollection& c);

class TutorialDataRepository : public framework::ZRepositorySingle<TutorialDataRepositoryCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

    // The first part of that id, or none.
    TutorialPartDataPtr GetPartData(TutorialPartId id) const { return DataCollection()->GetPartData(id); }

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    // The upgrade chain ends at "5". A step that meets a missing part or step skips it and keeps the
    // rest of the player's progress.
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& localDataCollection,
                                         const CollectionPtr& persistentDataCollection) override;
    // A saved collection that lacks a part gets the packaged default's, so every part has its processor.
    void OnMergeDataCollection(const CollectionPtr& localDataCollection,
                               const CollectionPtr& persistentDataCollection) override;
    // Links the configuration, completes parts whose last save point was reached, and saves.
    void OnInjectDataCollection(const CollectionPtr& collection) override;
    // Rewinds the part that was in progress to its nearest save point (saved with the next save).
    void OnLoadComplete(bool isSuccess) override;

private:
    void Upgrade1To2(const TutorialDataRepositoryCollection& local, TutorialDataRepositoryCollection& saved);
    void Upgrade2To3(const TutorialDataRepositoryCollection& local, TutorialDataRepositoryCollection& saved);
    void Upgrade3To4(const TutorialDataRepositoryCollection& local, TutorialDataRepositoryCollection& saved);
    void Upgrade4To5(const TutorialDataRepositoryCollection& local, TutorialDataRepositoryCollection& saved);
    void Skipped(const std::string& step, const std::string& what) const;
    void MakeNextPartReady(TutorialDataRepositoryCollection& collection) const;
};
