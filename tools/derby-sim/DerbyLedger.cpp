/*
 * Audits each derby by comparing the player's saved documents and the analytics events before and
 * after it. Follow drives the work: while the same derby runs it updates the open entry, and when
 * the derby changes it calls Close and then Open. Open stores a baseline, and Close turns it into
 * a Closing record and runs the checks, which print and count what differs. Saved values,
 * statistics and the position in the event log carry over from one derby to the next, so Close has
 * to come before the next Open. Watch must have wrapped the sender before a derby's first event,
 * or the event check finds too few.
 */
#include "DerbyLedger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <variant>

#include "data/config/reward/RewardData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/UserRepositoryName.h"
#include "data/save/trophy/TrophyData.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "framework/core/ZEnum.h"
#include "framework/data/Base64.h"
#include "game/mode/manager/NormalModeManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/derby/DerbyManager.h"
#include "managers/trophy/TrophyManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "services/ServiceContainer.h"

namespace {

// One log for the whole run, written by RecordingSender and read by CheckAnalytics. It is only
// ever appended to, so the positions kept in analyticsFrom and _analyticsClosed stay valid.
std::vector<DerbyLedger::SentEvent>& SentEvents() {
    static std::vector<DerbyLedger::SentEvent> events;
    return events;
}

// The managers' analytics sender with a copy of each event on the way.
struct RecordingSender {
    ManagerServices::AnalyticsSender inner;
    void operator()(const std::string& name, std::vector<engine::AnalyticsParameter> parameters) const {
        // The copy has to be taken before the call below moves the parameters on; the other way
        // round the log could keep an emptied list.
        SentEvents().push_back({name, parameters});
        if (inner)
            inner(name, std::move(parameters));
    }
};

// The events of a derby, in the order the game mode sends them.
bool IsDerbyEvent(const std::string& name) {
    for (const char* derby : {"Multiplier_Stats", "Derby_Start", "Derby_Round_Stats", "Round_PowerUp_Stats",
                              "Derby_Finished", "Derby_Common_Stats"})
        if (name == derby)
            return true;
    return false;
}

// Looks the value up in the enum's name table and falls back to its number, so a value without an
// entry still gives comparable text.
template <class E>
std::string EnumName(E value) {
    for (const auto& e : framework::ZEnumTable<E>::entries)
        if (e.value == value)
            return std::string(e.name);
    return std::to_string(static_cast<int>(value));
}

// The pointer leads into the event itself, so it is good only as long as that event stays where it
// is in the log.
const engine::AnalyticsParameter* Parameter(const DerbyLedger::SentEvent& event, const std::string& name) {
    for (const auto& p : event.parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}

// A parameter's value as text, for comparing and printing; "<none>" when the event lacks it.
std::string Value(const DerbyLedger::SentEvent& event, const std::string& name) {
    const auto* p = Parameter(event, name);
    if (!p)
        return "<none>";
    if (const auto* i = std::get_if<std::int64_t>(&p->value))
        return std::to_string(*i);
    // Doubles are cut to three decimals, so 12.34567 reads "12.346". Comparisons that need a
    // tolerance go through Number instead.
    if (const auto* d = std::get_if<double>(&p->value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", *d);
        return text;
    }
    // What is neither an integer nor a double is taken as a string; std::get would throw on
    // another alternative.
    return std::get<std::string>(p->value);
}

// A missing or textual parameter gives NaN. Comparisons with NaN are false, so Near fails on it
// and the caller reports a violation instead of passing over the gap.
double Number(const DerbyLedger::SentEvent& event, const std::string& name) {
    const auto* p = Parameter(event, name);
    if (!p)
        return std::nan("");
    if (const auto* i = std::get_if<std::int64_t>(&p->value))
        return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&p->value))
        return *d;
    return std::nan("");
}

// The player's saved copy of a collection; none when nothing was saved yet.
nlohmann::json Saved(const std::string& collection) {
    const std::string key = std::string(UserRepositoryName::Folder) + collection + ".json";
    if (!engine::Preferences::HasKey(key))
        return nullptr;
    // A document that fails to decode or parse ends up as null, so callers treat it exactly like
    // one that was never saved.
    try {
        return nlohmann::json::parse(framework::Base64::Decode(engine::Preferences::GetString(key)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The first member of that name anywhere in a saved document.
const nlohmann::json* FindMember(const nlohmann::json& j, const std::string& name) {
    // An object's own member wins over a nested one; only then are the children searched, depth
    // first. The result points into j, so the caller has to keep the document alive while using
    // it.
    if (j.is_object()) {
        if (auto it = j.find(name); it != j.end())
            return &*it;
        for (const auto& [key, value] : j.items())
            if (const auto* found = FindMember(value, name))
                return found;
    } else if (j.is_array()) {
        for (const auto& value : j)
            if (const auto* found = FindMember(value, name))
                return found;
    }
    return nullptr;
}

// Before the first save the balance is the one the game started the player with.
int SavedGold() {
    const auto saved = Saved("Currency");
    if (saved.is_object() && saved.contains("CurrencyDataList")) {
        // Once the list exists it decides alone: a list without a Gold entry means 0, and the
        // manager's balance is not asked.
        for (const auto& currency : saved["CurrencyDataList"])
            if (currency.value("Type", std::string()) == "Gold")
                return currency.value("Value", 0);
        return 0;
    }
    auto* managers = AppManagerContainer::Instance();
    const auto gold = managers && managers->Currency() ? managers->Currency()->Gold() : nullptr;
    return gold ? gold->Value : 0;
}

int SavedTrophies() {
    const auto saved = Saved("Trophy");
    // The count is accepted in two layouts, inside a "TrophyData" object or directly at the top
    // level; with neither, the result is 0.
    if (saved.is_object() && saved.contains("TrophyData") && saved["TrophyData"].is_object())
        return saved["TrophyData"].value("TotalTrophyCount", 0);
    return saved.is_object() ? saved.value("TotalTrophyCount", 0) : 0;
}

// The saved statistics by type number; a type never saved counts 0.
std::map<int, int> SavedStats() {
    std::map<int, int> stats;
    const auto saved = Saved("Profile");
    const auto* list = saved.is_null() ? nullptr : FindMember(saved, "StatDataList");
    if (!list || !list->is_array())
        return stats;
    for (const auto& stat : *list) {
        if (!stat.is_object())
            continue;
        const auto& type = stat["Type"];
        // The type may be saved as a number or as an enum name. A name the table doesn't know
        // leaves -1 here, and the entry is then dropped. If a type occurs twice, the later entry
        // wins.
        int number = -1;
        if (type.is_number_integer())
            number = type.get<int>();
        else if (type.is_string())
            for (const auto& e : framework::ZEnumTable<StatType>::entries)
                if (type.get<std::string>() == e.name)
                    number = static_cast<int>(e.value);
        if (number >= 0)
            stats[number] = stat.value("Value", 0);
    }
    return stats;
}

int Stat(const std::map<int, int>& stats, StatType type) {
    auto it = stats.find(static_cast<int>(type));
    return it == stats.end() ? 0 : it->second;
}

// The saved carrot condition (the stamina) of the active horse; -1 when none was saved yet.
int SavedStamina() {
    const auto saved = Saved("Horse");
    if (!saved.is_object())
        return -1;
    const std::string active = saved.value("ActiveHorseId", std::string());
    const auto* horses = FindMember(saved, "HorseDataList");
    if (!horses || !horses->is_array())
        return -1;
    for (const auto& horse : *horses) {
        if (!horse.is_object() || horse.value("Id", std::string()) != active)
            continue;
        // The condition's kind, like the statistic types, may be saved by name or by number, so
        // both forms are matched. A horse without the list yields an empty array and falls through
        // to -1.
        for (const auto& condition : horse.value("HorseConditionDataList", nlohmann::json::array()))
            if (condition.is_object() && (condition["Condition"] == "Carrot" || condition["Condition"] == 0))
                return condition.value("Value", -1);
    }
    return -1;
}

// Gives the live trophy road from the manager, not the saved copy, or null while the managers
// aren't there.
std::shared_ptr<TrophyData> Road() {
    auto* managers = AppManagerContainer::Instance();
    return managers && managers->Trophy() ? managers->Trophy()->TrophyData() : nullptr;
}

// Adds up only currency rewards of type Gold. Other reward kinds and null pointers fail the cast
// and count nothing.
int GoldOf(const std::vector<RewardDataPtr>& rewards) {
    int gold = 0;
    for (const auto& reward : rewards)
        if (auto currency = std::dynamic_pointer_cast<const CurrencyRewardData>(reward))
            if (currency->CurrencyData.Type == CurrencyType::Gold)
                gold += currency->CurrencyData.Value;
    return gold;
}

// Joins the names in the half-open range from `from` up to but not including `to`, stopping at the
// end of the list if `to` lies beyond it.
std::string Join(const std::vector<DerbyLedger::SentEvent>& events, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < events.size(); ++i)
        out += (out.empty() ? "" : ", ") + events[i].name;
    return out;
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The bound is inclusive, and a NaN on either side gives false.
bool Near(double a, double b, double tolerance) {
    return std::fabs(a - b) <= tolerance;
}

}  // namespace

void DerbyLedger::Watch() {
    const ManagerServices& current = ManagerServices::Current();
    // If the sender in place is already a RecordingSender there is nothing to do. Without this
    // test a second call would wrap the wrapper and log each event twice. If the services are
    // replaced by fresh ones, the next call wraps those.
    if (!current.SendAnalyticsEvent || current.SendAnalyticsEvent.target<RecordingSender>())
        return;
    // Held by the same owner as the services it wraps, so it goes when they go.
    auto* owner = app::ServiceContainer::Instance();
    if (!owner)
        return;
    ManagerServices wrapped = current;
    wrapped.SendAnalyticsEvent = RecordingSender{current.SendAnalyticsEvent};
    ManagerServices::Use(std::move(wrapped), owner->Lifetime());
}

void DerbyLedger::Follow(NormalModeManager* manager) {
    // A derby is the same one only if both the manager and its data match the entry; a change of
    // either ends the entry. The stored _manager is merely compared, never dereferenced, so it may
    // outlive the object it pointed to.
    if (manager && _open && manager == _manager && manager->NormalModeData() == _open->data) {
        Entry& e = *_open;
        e.state = manager->CurrentGameState();
        // This flag and the ones below only ever turn on: each is or-ed with its earlier value, so
        // a condition seen in a single frame still counts at the close. The game state above is
        // instead overwritten, leaving the last one seen.
        e.left = e.left || manager->HasLeft();
        // Once out, out: the round's processor that knows it goes when the round cycle ends.
        e.eliminated =
            e.eliminated || (manager->RoundModule() && manager->RoundModule()->IsFocusedRacerEliminated());
        if (const auto& round = manager->NormalModeData()->CurrentRoundData()) {
            const RoundState state = round->StateData->State;
            e.lastRound = round->ConfigData->Id + " " + std::string(ToString(state));
            e.lastChance = e.lastChance || state == RoundState::LastChance;
            // A time limit counts only while the player hasn't left, the limit is active and the
            // round is in one of the three running states. A limit reached in any other state
            // leaves the flag as it is.
            if (!e.left && manager->RoundModule() &&
                manager->RoundModule()->IsPlayLimitActive(PlayLimitType::Time))
                e.timeLimitRanOut = e.timeLimitRanOut ||
                                    ((state == RoundState::InProgress || state == RoundState::LastChance ||
                                      state == RoundState::FastForward) &&
                                     manager->RoundModule()->IsPlayLimitReached(PlayLimitType::Time));
        }
        return;
    }
    // The old entry is closed first because Open reads what Close leaves behind: the statistics in
    // _stats and the log position in _analyticsClosed.
    if (_open)
        Close();
    // A manager without mode data yet opens no entry. The test at the top then keeps failing, so
    // the opening is tried again on the following calls until the data is there.
    _manager = manager;
    if (manager && manager->NormalModeData())
        Open(*manager);
}

void DerbyLedger::Finish() {
    // Close takes the entry out of _open, so calling this twice, or after Follow has already
    // closed the derby, does nothing.
    if (_open)
        Close();
}

void DerbyLedger::CheckRefill(int before, int paid, int limit) {
    // With 3 before, 4 paid and a limit of 5, the expected value is min(5, 7) = 5. A stamina that
    // was never saved reads -1 and so is reported.
    const int expected = std::min(limit, before + paid);
    const int saved = SavedStamina();
    if (_verbose)
        std::printf("  lobby: stamina %d + %d carrots -> saved %d\n", before, paid, saved);
    if (saved != expected)
        Violation("saved stamina " + std::to_string(saved) + " after the refill, expected " +
                  std::to_string(expected));
}

void DerbyLedger::PrintSituations() const {
    std::string line;
    for (const auto& [name, count] : _situations)
        line += (line.empty() ? "" : " ") + name + "=" + std::to_string(count);
    std::printf("situations: %s\n", line.empty() ? "none" : line.c_str());
}

void DerbyLedger::Open(NormalModeManager& manager) {
    _open = std::make_unique<Entry>();
    Entry& e = *_open;
    e.number = ++_derbyCount;
    // What the lobby changed since the last derby (slot spins, gifts) is the new derby's start.
    Snapshot();
    // Read at the opening, because the derby itself may complete the Core part. CheckTrophies and
    // CheckStamina need to know how it stood at the start.
    e.tutorial = !TutorialHelper::IsPartComplete(TutorialPartId::Core);
    e.data = manager.NormalModeData();
    e.goldBefore = _gold;
    e.trophiesBefore = _trophies;
    e.levelCountsBefore = _levelCounts;
    // Two readings are kept: statsAtOpen is what is saved now, with the derby already built, and
    // statsBefore is what the previous close saw. Their difference is what was counted in between,
    // which CheckStatistics examines. For the first derby there is no earlier reading, so
    // statsBefore stays empty.
    e.statsAtOpen = SavedStats();
    if (_statsKnown)
        e.statsBefore = _stats;
    e.staminaAtOpen = SavedStamina();
    if (auto* managers = AppManagerContainer::Instance(); managers && managers->Derby())
        e.multiplier = managers->Derby()->GetDerbyMultiplier();
    // The derby's start events went out while it was being built: its events run from the last one's end.
    e.analyticsFrom = _analyticsClosed;
    e.wallStart = std::chrono::steady_clock::now();
    e.gameStart = engine::Time::time();
    e.state = manager.CurrentGameState();
}

void DerbyLedger::Snapshot() {
    // Open calls this for the values before the derby, Close for those after it. The entry holds
    // its own copies of the former, so overwriting the members at the close loses nothing.
    _gold = SavedGold();
    _trophies = SavedTrophies();
    _levelCounts.clear();
    // A null level is stored as 0 rather than skipped, so that an index here still means the same
    // level in TrophyLevelGold.
    if (const auto road = Road())
        for (const auto& level : road->TrophyLevelDataList)
            _levelCounts.push_back(level ? level->TrophyCount : 0);
}

int DerbyLedger::TrophyLevelGold(const Entry& entry) const {
    const auto road = Road();
    if (!road)
        return 0;
    int gold = 0;
    // A level pays only if this derby carried it over its requirement. With 10 required, going
    // from 8 to 10 pays, while starting at 10 doesn't pay again. A level with no count recorded at
    // the opening is taken to have started from 0.
    for (std::size_t i = 0; i < road->TrophyLevelDataList.size(); ++i) {
        const auto& level = road->TrophyLevelDataList[i];
        if (!level || !level->ConfigData)
            continue;
        const int before = i < entry.levelCountsBefore.size() ? entry.levelCountsBefore[i] : 0;
        const int required = level->ConfigData->RequiredTrophyCount;
        if (before < required && level->TrophyCount >= required)
            gold += GoldOf(level->ConfigData->RewardDataList);
    }
    return gold;
}

void DerbyLedger::Violation(const std::string& what) {
    ++_violations;
    std::printf("  VIOLATION: %s\n", what.c_str());
}

void DerbyLedger::Close() {
    // The entry leaves _open at once but lives on in this local until the end, since the Closing
    // record below only holds references to it and its data.
    std::unique_ptr<Entry> open = std::move(_open);
    const Entry& e = *open;
    ++_endedCount;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - e.wallStart).count();
    const double game = engine::Time::time() - e.gameStart;
    const auto& races = e.data->RaceDataList();
    // The player comes from the last race and is null if no race was made; the standing is then 0,
    // which is no valid place.
    Closing c{e,     *e.data, races.empty() ? nullptr : races.back()->PlayerRacerData, 0, false, false,
              false, {}};
    c.standing = c.player ? c.player->Standing : 0;
    c.eliminated = e.eliminated;
    // A finish needs the End state, no elimination and a player who crossed the line in the last
    // race. Elimination goes first and leaving last, so at most one of the three flags is set. A
    // player who finishes and then leaves counts as finished.
    c.finished = e.state == GameState::End && !e.eliminated && c.player && c.player->DidFinish;
    c.left = e.left && !c.finished && !c.eliminated;
    c.stats = SavedStats();
    // A derby with none of the three flags raises only _endedCount, and CheckOutcome reports it.
    if (c.finished)
        ++_finishedCount;
    else if (c.eliminated)
        ++_eliminatedCount;
    else if (c.left)
        ++_leftCount;

    const char* outcome = c.eliminated ? "eliminated"
                          : c.finished ? "finished"
                          : c.left     ? "left"
                                       : "not finished";
    // The racer count is read only with a player present, which also means that there is a last
    // race to read it from.
    std::printf("derby %d%s (%s, %zu round%s, x%d): %s, standing %d of %zu\n", e.number,
                e.tutorial ? " tutorial" : "",
                c.data.DerbyConfigData ? c.data.DerbyConfigData->Id.c_str() : "?",
                c.data.RoundDataList().size(), c.data.RoundDataList().size() == 1 ? "" : "s", e.multiplier,
                outcome, c.standing, c.player ? races.back()->RacerDataList.size() : 0u);

    // The situations this derby reached.
    if (c.left)
        Note("left");
    if (e.multiplier > 1)
        Note("multiplier-x" + std::to_string(e.multiplier));
    if (e.timeLimitRanOut)
        Note("time-limit-ran-out");
    if (e.lastChance)
        Note("last-chance");
    if (c.eliminated && c.data.IsCurrentRoundLast())
        Note("eliminated-in-last-round");

    CheckOutcome(c);
    CheckStandings(c);
    // From here on _gold, _trophies and the live road show the state after the derby. CheckGold
    // and CheckTrophies compare these with the entry's values, so this has to run before them.
    Snapshot();
    CheckGold(c);
    CheckTrophies(c);
    CheckStatistics(c);
    CheckStamina(c);
    CheckAnalytics(c);

    // The statistics read at the top of the close become the statsBefore of the next derby.
    _stats = c.stats;
    _statsKnown = true;
    if (_wallTime)
        std::printf("  wall %.3f s for %.1f s of game time\n", wall, game);
    else
        std::printf("  %.1f s of game time\n", game);
    // Output to a pipe or file is buffered, so flushing here gets this derby's report out even if
    // the run breaks off in a later one.
    std::fflush(stdout);
}

void DerbyLedger::CheckOutcome(const Closing& c) {
    // This catches an entry closed while its race was still undecided, for instance by Finish when
    // the run ends in the middle of a derby.
    if (!c.finished && !c.eliminated && !c.left)
        Violation(std::string("the derby ended in game state ") + std::string(ToString(c.entry.state)) +
                  ", round " + c.entry.lastRound);
}

void DerbyLedger::CheckStandings(const Closing& c) {
    // Within every race a permutation of 1 to the racer count.
    const auto& races = c.data.RaceDataList();
    for (std::size_t r = 0; r < races.size(); ++r) {
        const auto& racers = races[r]->RacerDataList;
        std::vector<int> standings;
        std::string line;
        // Computer racers are named by their place in the race's list.
        std::vector<std::pair<GameplayRacerDataPtr, std::string>> ordered;
        // The number counts the player's slot too: with the player first in the list, the others
        // are ai2, ai3 and so on.
        for (std::size_t i = 0; i < racers.size(); ++i)
            ordered.emplace_back(racers[i], racers[i]->RacerType == RacerType::Player
                                                ? std::string("player")
                                                : "ai" + std::to_string(i + 1));
        // The sort is stable, so racers who share a standing are printed in list order.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first->Standing < b.first->Standing; });
        for (const auto& [racer, name] : ordered) {
            standings.push_back(racer->Standing);
            line += (line.empty() ? "" : ", ") + std::to_string(racer->Standing) + " " + name +
                    (racer->DidFinish ? "" : " (running)");
        }
        std::sort(standings.begin(), standings.end());
        std::printf("  race %zu: %s\n", r + 1, line.c_str());
        // For four racers this holds 1, 2, 3, 4, so standings of 1, 2, 2, 4 are a violation, as is
        // a racer left at 0. A race without racers passes.
        std::vector<int> expected(standings.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i) + 1;
        if (standings != expected)
            Violation("race " + std::to_string(r + 1) + " standings are not 1 to " +
                      std::to_string(expected.size()));
    }
}

void DerbyLedger::CheckGold(const Closing& c) {
    // The start plus the reward of the final standing (and what the trophy levels filled gave); the
    // reward's gold is the configured one times the derby's multiplier.
    int reward = 0;
    // Only a finish is expected to pay a placing reward; after an elimination or leaving, the
    // reward stays 0 and any such gold in the save is reported.
    if (c.finished) {
        const auto& round = *c.data.CurrentRoundData();
        // A standing of 0 wraps round to a huge index here, which is why the next line tests the
        // standing first. A place beyond the list pays nothing: with three rewards, fourth place
        // gives index 3 and is skipped.
        const auto index = static_cast<std::size_t>(c.standing) - 1;
        if (c.standing >= 1 && index < round.RewardDataList.size()) {
            reward = GoldOf({round.RewardDataList[index]});
            const auto& configured = round.ConfigData->RewardDataList;
            const int base = index < configured.size() ? GoldOf({configured[index]}) : 0;
            // This compares the round's reward with its configuration: 100 configured at x2 must
            // be 200. The saved balance is tested separately below, so a wrong reward and a wrong
            // save show up as different violations.
            if (reward != base * c.entry.multiplier)
                Violation("reward " + std::to_string(reward) + " gold, expected " + std::to_string(base) +
                          " x" + std::to_string(c.entry.multiplier));
        }
    }
    const int levelGold = TrophyLevelGold(c.entry);
    // Starting from 500 with a reward of 200 and 50 from a trophy level, the save must hold 750.
    const int expectedGold = c.entry.goldBefore + reward + levelGold;
    std::printf("  gold %d -> %d (reward %d, trophy levels %d)\n", c.entry.goldBefore, _gold, reward,
                levelGold);
    if (_gold != expectedGold)
        Violation("saved gold " + std::to_string(_gold) + ", expected " + std::to_string(expectedGold));
}

void DerbyLedger::CheckTrophies(const Closing& c) {
    // The collection's table for the final standing, once the Core tutorial part is complete.
    int trophies = 0;
    // A tutorial derby, an unfinished one or a place the table doesn't list leaves the expected
    // gain at 0, so any change in the saved trophies is then a violation.
    if (c.finished && !c.entry.tutorial)
        if (auto* managers = AppManagerContainer::Instance(); managers && managers->Derby())
            if (const auto table = managers->Derby()->TrophyRewardConfig())
                for (const auto& [place, count] : *table)
                    if (place == c.standing)
                        trophies = count;
    std::printf("  trophies %d -> %d (table %d)\n", c.entry.trophiesBefore, _trophies, trophies);
    if (_trophies != c.entry.trophiesBefore + trophies)
        Violation("saved trophies " + std::to_string(_trophies) + ", expected " +
                  std::to_string(c.entry.trophiesBefore + trophies));
}

void DerbyLedger::CheckStatistics(const Closing& c) {
    // One outcome per derby: a win only for first place in the last round, a loss for any other place, an
    // elimination or leaving; never both, never two.
    const bool won = c.finished && c.standing == 1;
    // With no outcome at all, both won and lost are false, and neither counter may move.
    const bool lost = !won && (c.finished || c.eliminated || c.left);
    // Both counters are measured from the opening, so changes made earlier don't count towards
    // this derby.
    const int wins = Stat(c.stats, StatType::WinCount) - Stat(c.entry.statsAtOpen, StatType::WinCount);
    const int losses = Stat(c.stats, StatType::LoseCount) - Stat(c.entry.statsAtOpen, StatType::LoseCount);
    std::printf("  win/lose +%d/+%d\n", wins, losses);
    if (wins != (won ? 1 : 0) || losses != (lost ? 1 : 0))
        Violation("WinCount +" + std::to_string(wins) + " and LoseCount +" + std::to_string(losses) +
                  ", expected +" + std::to_string(won ? 1 : 0) + " and +" + std::to_string(lost ? 1 : 0));

    // Building the derby counted it: its multiplier's count, and the race count once the derby
    // introduction is done.
    if (c.entry.statsBefore.empty())
        return;
    const StatType multiplierStats[] = {StatType::Multiplierx1Count, StatType::Multiplierx2Count,
                                        StatType::Multiplierx3Count};
    // For a x2 derby the x2 counter must have gone up by exactly 1 and the x1 and x3 counters by 0
    // between the previous close and this opening. The first derby has no previous close and
    // returned above.
    for (int level = 1; level <= 3; ++level) {
        const StatType type = multiplierStats[level - 1];
        const int delta = Stat(c.entry.statsAtOpen, type) - Stat(c.entry.statsBefore, type);
        if (delta != (level == c.entry.multiplier ? 1 : 0))
            Violation("Multiplierx" + std::to_string(level) + "Count +" + std::to_string(delta) + " for a x" +
                      std::to_string(c.entry.multiplier) + " derby");
    }
}

void DerbyLedger::CheckStamina(const Closing& c) {
    // The horse's stamina as the derby left it is saved, rounded as at a finish. The tutorial's derby
    // races a horse of its own settings and leaves the saved horse alone.
    if (c.entry.tutorial || !c.player || !c.player->HorseData)
        return;
    const int saved = SavedStamina();
    // In the default rounding mode nearbyint takes halves to the even neighbour: 2.5 becomes 2 and
    // 3.5 becomes 4. Rounding halves up here would report false differences.
    const int expected = static_cast<int>(std::nearbyint(c.player->HorseData->Stamina));
    std::printf("  stamina %d -> %d\n", c.entry.staminaAtOpen, saved);
    if (saved != expected)
        Violation("saved stamina " + std::to_string(saved) + ", the race left " + std::to_string(expected));
}

void DerbyLedger::CheckAnalytics(const Closing& c) {
    const auto& sent = SentEvents();
    const std::size_t to = sent.size();
    const std::size_t from = std::min(c.entry.analyticsFrom, to);
    std::printf("  analytics: %s\n", Join(sent, from, to).c_str());
    // These pointers lead into the shared log, where a new event could move the elements, so
    // nothing in this method may send one.
    std::vector<const SentEvent*> events;
    for (std::size_t i = from; i < to; ++i)
        if (IsDerbyEvent(sent[i].name))
            events.push_back(&sent[i]);
    // Set before the early return below, so that a derby with a broken event order doesn't pass
    // its events on to the next one.
    _analyticsClosed = to;

    // The order: the start pair, each finished round's pair, the end pair once.
    const auto& races = c.data.RaceDataList();
    // Holds race indices, not just a count, because a race the player didn't finish is left out
    // and positions in this list may then differ from those in races.
    std::vector<std::size_t> finishedRaces;
    // The race the player was eliminated from goes on without it: a finish there counts for nothing.
    for (std::size_t r = 0; r < races.size(); ++r)
        if (races[r]->PlayerRacerData && races[r]->PlayerRacerData->DidFinish &&
            !(c.eliminated && r + 1 == races.size()))
            finishedRaces.push_back(r);
    // With two finished races the list comes to 2 + 4 + 2 = 8 names. Other events in the range are
    // printed but play no part in this comparison.
    std::vector<std::string> expected = {"Multiplier_Stats", "Derby_Start"};
    for (std::size_t k = 0; k < finishedRaces.size(); ++k) {
        expected.push_back("Derby_Round_Stats");
        expected.push_back("Round_PowerUp_Stats");
    }
    expected.push_back("Derby_Finished");
    expected.push_back("Derby_Common_Stats");
    std::vector<std::string> names;
    for (const auto* event : events)
        names.push_back(event->name);
    if (names != expected) {
        Violation("derby events " + Join(names) + "; expected " + Join(expected));
        return;  // the parameters are read by position
    }

    // The parameters.
    auto check = [&](const SentEvent& event, const std::string& name, const std::string& want) {
        const std::string got = Value(event, name);
        if (got != want)
            Violation(event.name + " " + name + " " + got + ", expected " + want);
    };
    auto checkNear = [&](const SentEvent& event, const std::string& name, double want, double tolerance) {
        const double got = Number(event, name);
        if (!Near(got, want, tolerance))
            Violation(event.name + " " + name + " " + Value(event, name) + ", expected " +
                      std::to_string(want));
    };
    // The first event sets the id, and the others have to carry the same one, which ties the whole
    // derby together.
    const std::string id = Value(*events.front(), "Analytic_Id");
    if (id == "<none>" || id.empty())
        Violation("Multiplier_Stats has no Analytic_Id");
    for (const auto* event : events)
        check(*event, "Analytic_Id", id);

    const SentEvent& multiplier = *events[0];
    // The expected counts are those saved at the opening, which CheckStatistics requires to
    // include this derby already.
    check(multiplier, "Reward_Value_x1",
          std::to_string(Stat(c.entry.statsAtOpen, StatType::Multiplierx1Count)));
    check(multiplier, "Reward_Value_x2",
          std::to_string(Stat(c.entry.statsAtOpen, StatType::Multiplierx2Count)));
    check(multiplier, "Reward_Value_x3",
          std::to_string(Stat(c.entry.statsAtOpen, StatType::Multiplierx3Count)));

    const std::string mode = c.data.DerbyConfigData ? EnumName(c.data.DerbyConfigData->DerbyMode) : "?";
    // One more than the race count saved at the opening: a count of 4 gives "5", and one never
    // saved gives "1". The end event has to repeat the same number.
    const std::string number = std::to_string(Stat(c.entry.statsAtOpen, StatType::RaceCount) + 1);
    const SentEvent& start = *events[1];
    check(start, "Derby_Number", number);
    check(start, "Match_Type", mode);
    // A stamina of -1 means that none was saved at the opening, so there is nothing to compare
    // with.
    if (c.entry.staminaAtOpen >= 0)
        checkNear(start, "Horse_Stamina", c.entry.staminaAtOpen, 0.001);
    if (std::stoi(number) > 1)
        Note("derby-number-over-1");

    const auto& matches = c.data.MatchDataList();
    for (std::size_t k = 0; k < finishedRaces.size(); ++k) {
        const std::size_t r = finishedRaces[k];
        // The start pair fills positions 0 and 1, so the round pairs begin at 2, 4, 6 and so on.
        // The second event of each pair is checked only for its order and its Analytic_Id.
        const SentEvent& round = *events[2 + 2 * k];
        const auto& player = *races[r]->PlayerRacerData;
        if (r < c.data.RoundDataList().size())
            check(round, "Round_Id", c.data.RoundDataList()[r]->ConfigData->Id);
        check(round, "Standing", std::to_string(player.Standing));
        checkNear(round, "Elapsed_Duration", player.TotalElapsedDuration, 0.001);
        if (player.BoosterData && player.BoosterData->ConfigData)
            check(round, "Booster_Id", player.BoosterData->ConfigData->Id);
        if (r < matches.size()) {
            // The blast lengths come in the order the round first made them.
            std::string want, got;
            for (const auto& [size, count] : matches[r]->BlastTileInfoInOrder())
                want += (want.empty() ? "" : " ") + std::to_string(size);
            // The prefix is 19 characters long, so substr(19) leaves just the length:
            // "Match_Length_Count_4" gives "4".
            for (const auto& p : round.parameters)
                if (p.name.rfind("Match_Length_Count_", 0) == 0)
                    got += (got.empty() ? "" : " ") + p.name.substr(19);
            // The event may name fewer lengths than the round made, but they must be the first
            // ones in the same order. If the round made "3 4 5", then "3 4" passes and "4 3"
            // doesn't.
            if (got != want.substr(0, got.size()))
                Violation("Derby_Round_Stats blast lengths " + got + ", the round made " + want);
        }
    }

    const SentEvent& finished = events[events.size() - 2][0];
    // A derby with no outcome is also expected to be sent as "Quit", on top of the violation
    // CheckOutcome raised for it.
    const std::string type = c.finished ? "Finished" : c.eliminated ? "Eliminated" : "Quit";
    check(finished, "Derby_Finish_Type", type);
    check(finished, "Derby_Number", number);
    check(finished, "Match_Type", mode);
    const SentEvent& common = *events.back();
    // Covers all races, including one the player didn't finish, so a derby that was left halfway
    // has its last partial time in the total.
    double total = 0;
    for (const auto& race : races)
        if (race->PlayerRacerData)
            total += race->PlayerRacerData->TotalElapsedDuration;
    if (c.eliminated) {
        // Sent as the player dropped out; the race's clock ran on for the racers still in it.
        const double sentTotal = Number(common, "Total_Elapsed_Duration");
        // Written as a negated comparison so that a missing duration, which reads as NaN, is
        // reported too; testing for greater-than would let it through. The standing below is
        // tested the same way.
        if (!(sentTotal <= total + 0.01))
            Violation("Derby_Common_Stats Total_Elapsed_Duration " + Value(common, "Total_Elapsed_Duration") +
                      ", more than the derby's " + std::to_string(total));
    } else {
        checkNear(common, "Total_Elapsed_Duration", total, 0.01);
    }
    if (c.eliminated) {
        // Sent as the player dropped out; the racers still in the race went on changing places.
        const double sentStanding = Number(common, "Standing");
        const auto field = c.data.RaceDataList().back()->RacerDataList.size();
        if (!(sentStanding >= 1 && sentStanding <= static_cast<double>(field)))
            Violation("Derby_Common_Stats Standing " + Value(common, "Standing") + ", not a place of the " +
                      std::to_string(field) + " racers");
    } else {
        check(common, "Standing", std::to_string(c.standing));
    }
}
