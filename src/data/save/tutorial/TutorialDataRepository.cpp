/*
 * Brings a saved tutorial up to the packaged version and puts its progress into a state the
 * tutorial can resume from. The upgrades form a chain in which each one sets the version the next
 * one looks for, so an old save passes through all later steps in a single call. The merge then
 * has the task of adding whole parts the save lacks. The inject hook links parts and steps to
 * their configuration, completes parts whose last save point was reached and saves; the
 * load-complete hook rewinds an interrupted part to a save point.
 */
#include "data/save/tutorial/TutorialDataRepository.h"

#include <algorithm>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ConfigValidation.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "engine/core/Console.h"
#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
// Parts whose last save point was reached are completed in this order.
constexpr TutorialPartId kIntegrityOrder[] = {
    TutorialPartId::Core,           TutorialPartId::StoreFreeReward, TutorialPartId::StoreHorsePurchase,
    TutorialPartId::HorseCondition, TutorialPartId::IntroduceDerby,  TutorialPartId::IntroduceMultiplier};

// The upgrades write progress into packaged steps and place those steps in the save, so they start
// from copies rather than from the packaged parts.
std::vector<TutorialPartDataPtr> CopyParts(const TutorialDataRepositoryCollection& collection) {
    std::vector<TutorialPartDataPtr> parts;
    for (const auto& part : collection.TutorialPartDataList)
        parts.push_back(part->Copy());
    return parts;
}

TutorialPartDataPtr Find(const std::vector<TutorialPartDataPtr>& parts, TutorialPartId id) {
    for (const auto& part : parts)
        if (part->Id == id)
            return part;
    return nullptr;
}

// Position of the first step of that id in the list, or -1.
int PositionOf(const TutorialPartData& part, int stepId) {
    for (std::size_t i = 0; i < part.StepDataList.size(); ++i)
        if (part.StepDataList[i]->Id == stepId)
            return static_cast<int>(i);
    return -1;
}

// A step with the id and the triggers of a default step.
TutorialStepDataPtr StepLike(const TutorialStepData& scratch, TutorialStepState state) {
    return std::make_shared<TutorialStepData>(scratch.Id, state, scratch.ActionDataStart,
                                              scratch.ActionDataComplete);
}

void TakeTapToContinue(const TutorialActionDataPtr& saved, const TutorialActionDataPtr& byDefault) {
    // The cast gives null for a missing trigger as well as for one of another kind. The flag is
    // copied only when both sides are wait triggers, and the rest of the saved trigger stays as it
    // is.
    auto* savedWait = dynamic_cast<TutorialActionDataWaitDuration*>(saved.get());
    auto* defaultWait = dynamic_cast<TutorialActionDataWaitDuration*>(byDefault.get());
    if (savedWait && defaultWait)
        savedWait->AllowTapToContinue = defaultWait->AllowTapToContinue;
}

std::string PartName(TutorialPartId id) {
    return framework::EnumCodec::NameOrNumber(id);
}
}  // namespace

TutorialPartDataPtr TutorialDataRepositoryCollection::GetPartData(TutorialPartId id) const {
    return Find(TutorialPartDataList, id);
}

void to_json(Json& j, const TutorialDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    Json parts = Json::array();
    for (const auto& part : c.TutorialPartDataList)
        parts.push_back(Json(*part));
    j["TutorialPartDataList"] = std::move(parts);
}

void from_json(const Json& j, TutorialDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    const Json* list = ZJson::Find(j, "TutorialPartDataList");
    // A missing or null list is no error and leaves the collection's parts as they are.
    if (!list || list->is_null())
        return;
    try {
        if (!list->is_array())
            ZJson::Fail("expected an array, found " + ZJson::Describe(*list));
        std::size_t i = 0;
        for (const auto& item : *list) {
            // Each level of the catch adds its place to the message, so a null second entry is
            // reported with both the list name and "[1]".
            try {
                if (item.is_null())
                    ZJson::Fail("the entry is null");
                c.TutorialPartDataList.push_back(ReadTutorialPartData(item));
            } catch (const std::exception& e) {
                ZJson::Fail("[" + std::to_string(i) + "]: " + e.what());
            }
            // Counted up only after an entry was read, so the index in a message is that of the
            // entry that failed.
            ++i;
        }
    } catch (const std::exception& e) {
        ZJson::Fail(std::string("\"TutorialPartDataList\": ") + e.what());
    }
}

void TutorialDataRepository::Skipped(const std::string& step, const std::string& what) const {
    // Only warns: the upgrade goes on with its other parts and still raises the version.
    engine::Console::Warning(TypeName() + ": OnUpdateDataCollection: " + step + ": " + what + ", skipped");
}

TutorialDataRepository::CollectionPtr TutorialDataRepository::OnUpdateDataCollection(
    const CollectionPtr& localDataCollection, const CollectionPtr& persistentDataCollection) {
    auto& saved = *persistentDataCollection;
    const auto& local = *localDataCollection;
    // Read anew at each test because every upgrade changes it. A save at "3" skips the first two
    // tests, becomes "4" and then "5"; a save without a version starts at the first upgrade.
    auto version = [&] { return saved.Version.value_or(""); };
    if (version().empty() || version() == "1")
        Upgrade1To2(local, saved);
    if (version().empty() || version() == "2")
        Upgrade2To3(local, saved);
    if (version().empty() || version() == "3")
        Upgrade3To4(local, saved);
    if (version().empty() || version() == "4")
        Upgrade4To5(local, saved);
    return persistentDataCollection;
}

// Core's first four steps and HorseCondition's step 9 take the packaged triggers with the player's
// progress; HorseCondition gains steps 10 and 11.
void TutorialDataRepository::Upgrade1To2(const TutorialDataRepositoryCollection& local,
                                         TutorialDataRepositoryCollection& saved) {
    const auto scratch = CopyParts(local);
    const auto scratchCore = Find(scratch, TutorialPartId::Core);
    const auto savedCore = saved.GetPartData(TutorialPartId::Core);
    if (scratchCore && savedCore) {
        // The packaged part may hold fewer than four steps, and the loop must not run past its
        // end.
        const std::size_t n = std::min<std::size_t>(4, scratchCore->StepDataList.size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto& step = scratchCore->StepDataList[i];
            // Steps are matched by id, not by position, so a step the save lacks is passed over
            // and not added.
            const int at = PositionOf(*savedCore, step->Id);
            if (at < 0)
                continue;
            // The progress must be taken before the next line replaces the saved step that holds
            // it.
            step->TakeProgressOf(*savedCore->StepDataList[at]);
            savedCore->StepDataList[at] = step;
        }
    } else {
        Skipped("1 to 2", "no Core part");
    }

    const auto scratchHorse = Find(scratch, TutorialPartId::HorseCondition);
    const auto savedHorse = saved.GetPartData(TutorialPartId::HorseCondition);
    if (scratchHorse && savedHorse) {
        const auto step9 = scratchHorse->GetStepData(9);
        const int at = PositionOf(*savedHorse, 9);
        if (step9 && at >= 0) {
            step9->TakeProgressOf(*savedHorse->StepDataList[at]);
            savedHorse->StepDataList[at] = step9;
        } else {
            Skipped("1 to 2", "no HorseCondition step 9");
        }
        for (int id : {10, 11}) {
            const auto step = scratchHorse->GetStepData(id);
            // A step the save already holds is kept, so neither id can appear twice.
            if (!step || savedHorse->GetStepData(id))
                continue;
            // In a part already complete, a new step must be complete too, or a finished part
            // would hold an open step. Otherwise it starts in its packaged state.
            const auto state =
                savedHorse->IsState(TutorialPartState::Complete) ? TutorialStepState::Complete : step->State;
            savedHorse->StepDataList.push_back(StepLike(*step, state));
        }
    } else {
        Skipped("1 to 2", "no HorseCondition part");
    }
    // Raised even when something was skipped, so the same save is not upgraded from this version
    // twice.
    saved.Version = "2";
}

// Core gains steps 5 and 6; the steps from position 6 on take the packaged triggers with the progress of
// the step that moved there.
void TutorialDataRepository::Upgrade2To3(const TutorialDataRepositoryCollection& local,
                                         TutorialDataRepositoryCollection& saved) {
    const auto scratch = CopyParts(local);
    const auto scratchCore = Find(scratch, TutorialPartId::Core);
    const auto savedCore = saved.GetPartData(TutorialPartId::Core);
    if (scratchCore && savedCore) {
        auto& steps = savedCore->StepDataList;
        // The new steps come before the step the player knew as step 5: once that one has been reached,
        // they lie behind the player.
        const bool passed = steps.size() > 4 && !steps[4]->IsState(TutorialStepState::Wait);
        // Position 4 is the fifth place. Saved steps 1 2 3 4 5 6 become 1 2 3 4 [5] [6] 5 6, with
        // the new ones in brackets, so the old step 5 now stands at position 6.
        std::size_t at = 4;
        for (int id : {5, 6}) {
            const auto step = scratchCore->GetStepData(id);
            if (!step) {
                Skipped("2 to 3", "no packaged Core step " + std::to_string(id));
                continue;
            }
            // A part with fewer steps than that takes the new step at its end, since inserting
            // past the end is not allowed.
            const auto position = static_cast<std::ptrdiff_t>(std::min(at, steps.size()));
            steps.insert(steps.begin() + position,
                         StepLike(*step, passed ? TutorialStepState::Complete : step->State));
            ++at;
        }
        // Matched by position, because the saved ids are still the old ones here: after the two
        // insertions the old step 5 lends its progress to the packaged step at position 6, whose
        // id and triggers replace its own.
        for (std::size_t i = 6; i < scratchCore->StepDataList.size(); ++i) {
            // The save ran out of steps, so no progress is left to carry over and the remaining
            // packaged steps are not added.
            if (i >= steps.size()) {
                Skipped("2 to 3", "no Core step at position " + std::to_string(i));
                break;
            }
            const auto& step = scratchCore->StepDataList[i];
            step->TakeProgressOf(*steps[i]);
            steps[i] = step;
        }
    } else {
        Skipped("2 to 3", "no Core part");
    }
    saved.Version = "3";
}

// The wait triggers gained their tap-to-continue flag.
void TutorialDataRepository::Upgrade3To4(const TutorialDataRepositoryCollection& local,
                                         TutorialDataRepositoryCollection& saved) {
    for (const auto& part : saved.TutorialPartDataList) {
        // The packaged parts are only read here, a single flag being copied out of them, so no
        // scratch copy is needed. Parts and steps without a packaged counterpart keep their
        // triggers unchanged.
        const auto byDefault = local.GetPartData(part->Id);
        if (!byDefault)
            continue;
        TakeTapToContinue(part->ActionDataStart, byDefault->ActionDataStart);
        for (const auto& step : part->StepDataList) {
            const auto defaultStep = byDefault->GetStepData(step->Id);
            if (!defaultStep)
                continue;
            TakeTapToContinue(step->ActionDataStart, defaultStep->ActionDataStart);
            TakeTapToContinue(step->ActionDataComplete, defaultStep->ActionDataComplete);
        }
    }
    saved.Version = "4";
}

// HorseCondition's later steps became the IntroduceDerby part; IntroduceMultiplier is new.
void TutorialDataRepository::Upgrade4To5(const TutorialDataRepositoryCollection& local,
                                         TutorialDataRepositoryCollection& saved) {
    const auto savedHorse = saved.GetPartData(TutorialPartId::HorseCondition);
    const auto defaultHorse = local.GetPartData(TutorialPartId::HorseCondition);
    if (savedHorse && defaultHorse) {
        // Steps are cut from the end: 11 saved against 6 packaged drops the last five. The size
        // test matters, because resizing a shorter list upwards would fill it with null steps.
        if (savedHorse->StepDataList.size() > defaultHorse->StepDataList.size())
            savedHorse->StepDataList.resize(defaultHorse->StepDataList.size());
    } else {
        Skipped("4 to 5", "no HorseCondition part");
    }

    // A derby part already in the save is kept with its progress; only a missing one is copied
    // from the packaged parts.
    auto derby = saved.GetPartData(TutorialPartId::IntroduceDerby);
    if (!derby) {
        if (const auto byDefault = local.GetPartData(TutorialPartId::IntroduceDerby)) {
            derby = byDefault->Copy();
            saved.TutorialPartDataList.push_back(derby);
        }
    }
    if (savedHorse) {
        bool horseDone = savedHorse->IsState(TutorialPartState::Complete);
        if (!horseDone) {
            const auto step6 = savedHorse->GetStepData(6);
            // Step 6 counts as reached as soon as it is no longer waiting, and that is enough to
            // complete the whole part.
            if (step6 && !step6->IsState(TutorialStepState::Wait)) {
                savedHorse->CompleteAll();
                horseDone = true;
            }
        }
        // The derby part follows the horse part, so a player who is past the one is not sent
        // through the other. It can still be null when neither collection has it.
        if (horseDone && derby)
            derby->CompleteAll();
    }

    if (!saved.GetPartData(TutorialPartId::IntroduceMultiplier))
        if (const auto byDefault = local.GetPartData(TutorialPartId::IntroduceMultiplier))
            saved.TutorialPartDataList.push_back(byDefault->Copy());
    saved.Version = "5";
}

void TutorialDataRepository::OnMergeDataCollection(const CollectionPtr& localDataCollection,
                                                   const CollectionPtr& persistentDataCollection) {
    // One collection passed as both sides has nothing to gain from itself.
    if (localDataCollection == persistentDataCollection)
        return;
    // Only whole parts are added. A part the save already has is left alone, even if the packaged
    // one holds more steps.
    for (const auto& part : localDataCollection->TutorialPartDataList)
        if (!persistentDataCollection->GetPartData(part->Id))
            persistentDataCollection->TutorialPartDataList.push_back(part->Copy());
}

void TutorialDataRepository::MakeNextPartReady(TutorialDataRepositoryCollection& collection) const {
    const auto* config = ConfigRepositoryContainer::Instance().TutorialConfig();
    if (!config)
        return;
    // The order comes from the configuration, not from the saved list. Complete parts and parts
    // the save lacks are passed over, and the first one left is made ready together with its first
    // step; if all are complete, nothing changes.
    for (TutorialPartId id : config->GetOrderList()) {
        const auto part = collection.GetPartData(id);
        if (!part || part->IsState(TutorialPartState::Complete))
            continue;
        part->SetState(TutorialPartState::Ready);
        if (!part->StepDataList.empty())
            part->StepDataList.front()->SetState(TutorialStepState::Ready);
        return;
    }
}

void TutorialDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    const auto* config = ConfigRepositoryContainer::Instance().TutorialConfig();
    ConfigValidation check(TypeName());
    for (const auto& part : collection->TutorialPartDataList) {
        // Assigned in every case, so a part without configuration ends up with null rather than an
        // older link.
        part->ConfigData = config ? config->GetPartConfigData(part->Id) : nullptr;
        if (!part->ConfigData)
            check.Problem("Part", PartName(part->Id), "it has no configuration in TutorialConfig");
        for (const auto& step : part->StepDataList) {
            step->ConfigData = part->ConfigData ? part->ConfigData->GetStepConfigData(step->Id) : nullptr;
            // Steps are reported only under a configured part, so an unknown part gives one
            // problem instead of one for each of its steps.
            if (part->ConfigData && !step->ConfigData)
                check.Problem("Step", PartName(part->Id) + " " + std::to_string(step->Id),
                              "it has no configuration in TutorialConfig");
        }
    }

    // A part whose last save point was reached counts as done: what follows that point only leads out.
    for (TutorialPartId id : kIntegrityOrder) {
        const auto part = collection->GetPartData(id);
        if (!part || part->IsState(TutorialPartState::Complete))
            continue;
        TutorialStepDataPtr lastSavePoint;
        // No early exit, since the last match in list order is wanted. With save points at steps 3
        // and 7 of 9, the part is completed once step 7 has left Wait; having passed step 3 is not
        // enough.
        for (const auto& step : part->StepDataList)
            if (step->IsSavePoint())
                lastSavePoint = step;
        if (!lastSavePoint || lastSavePoint->IsState(TutorialStepState::Wait))
            continue;
        part->CompleteAll();
        // Called after each completion, as the part just finished may have been the one that held
        // up the next.
        MakeNextPartReady(*collection);
    }
    // Writes the upgraded, merged and completed state in one go, after the last change made here.
    Save();
}

void TutorialDataRepository::OnLoadComplete(bool /*isSuccess*/) {
    const auto& parts = DataCollection()->TutorialPartDataList;
    // Only the first part in progress is looked at, and without one there is nothing to rewind.
    const auto part = std::find_if(parts.begin(), parts.end(),
                                   [](const auto& p) { return p->IsState(TutorialPartState::InProgress); });
    if (part == parts.end())
        return;
    (*part)->SetState(TutorialPartState::Ready);
    const auto& steps = (*part)->StepDataList;
    std::size_t at = 0;
    while (at < steps.size() && !steps[at]->IsState(TutorialStepState::InProgress))
        ++at;
    // No step was interrupted, so the part is ready again and its steps keep their states.
    if (at == steps.size())
        return;
    // Back to the nearest save point at or before the interrupted step, or to the first step.
    while (!steps[at]->IsSavePoint()) {
        // Steps on the way back return to Wait, including the first one, which the last line then
        // makes ready.
        steps[at]->SetState(TutorialStepState::Wait);
        const int id = steps[at]->Id;
        if (id <= 1)
            break;
        // Ids count from 1 and positions from 0, so the step before id 5 (position 4) is at
        // position 3. With step 5 interrupted and a save point at step 3, steps 5 and 4 go back to
        // Wait and step 3 becomes ready.
        const auto previous = static_cast<std::size_t>(id - 2);
        if (previous >= at)  // steps out of id order: walk no further than the list allows
            break;
        at = previous;
    }
    steps[at]->SetState(TutorialStepState::Ready);
}
