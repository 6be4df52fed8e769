#include "DerbyLedger.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "data/config/reward/RewardData.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/UserRepositoryName.h"
#include "data/save/trophy/TrophyData.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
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

// Every event name the managers sent, in order.
std::vector<std::string>& SentEvents() {
    static std::vector<std::string> names;
    return names;
}

// The managers' analytics sender with a note of each event's name on the way.
struct RecordingSender {
    ManagerServices::AnalyticsSender inner;
    void operator()(const std::string& name, std::vector<engine::AnalyticsParameter> parameters) const {
        SentEvents().push_back(name);
        if (inner)
            inner(name, std::move(parameters));
    }
};

// The player's saved copy of a collection; none when nothing was saved yet.
nlohmann::json Saved(const std::string& collection) {
    const std::string key = std::string(UserRepositoryName::Folder) + collection + ".json";
    if (!engine::Preferences::HasKey(key))
        return nullptr;
    try {
        return nlohmann::json::parse(framework::Base64::Decode(engine::Preferences::GetString(key)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Before the first save the balance is the one the game started the player with.
int SavedGold() {
    const auto saved = Saved("Currency");
    if (saved.is_object() && saved.contains("CurrencyDataList")) {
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
    if (saved.is_object() && saved.contains("TrophyData") && saved["TrophyData"].is_object())
        return saved["TrophyData"].value("TotalTrophyCount", 0);
    return saved.is_object() ? saved.value("TotalTrophyCount", 0) : 0;
}

std::shared_ptr<TrophyData> Road() {
    auto* managers = AppManagerContainer::Instance();
    return managers && managers->Trophy() ? managers->Trophy()->TrophyData() : nullptr;
}

int GoldOf(const std::vector<RewardDataPtr>& rewards) {
    int gold = 0;
    for (const auto& reward : rewards)
        if (auto currency = std::dynamic_pointer_cast<const CurrencyRewardData>(reward))
            if (currency->CurrencyData.Type == CurrencyType::Gold)
                gold += currency->CurrencyData.Value;
    return gold;
}

std::string Join(const std::vector<std::string>& names, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < names.size(); ++i)
        out += (out.empty() ? "" : ", ") + names[i];
    return out;
}

}  // namespace

void DerbyLedger::Watch() {
    const ManagerServices& current = ManagerServices::Current();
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
    if (manager && _open && manager == _manager && manager->NormalModeData() == _open->data) {
        _open->state = manager->CurrentGameState();
        // Once out, out: the round's processor that knows it goes when the round cycle ends.
        _open->eliminated = _open->eliminated ||
                            (manager->RoundModule() && manager->RoundModule()->IsFocusedRacerEliminated());
        if (const auto& round = manager->NormalModeData()->CurrentRoundData())
            _open->lastRound = round->ConfigData->Id + " " + std::string(ToString(round->StateData->State));
        return;
    }
    if (_open)
        Close();
    _manager = manager;
    if (manager && manager->NormalModeData())
        Open(*manager);
}

void DerbyLedger::Finish() {
    if (_open)
        Close();
}

void DerbyLedger::Open(NormalModeManager& manager) {
    _open = std::make_unique<Entry>();
    Entry& e = *_open;
    e.number = ++_derbyCount;
    if (e.number == 1)
        Snapshot();
    e.tutorial = !TutorialHelper::IsPartComplete(TutorialPartId::Core);
    e.data = manager.NormalModeData();
    e.goldBefore = _gold;
    e.trophiesBefore = _trophies;
    e.levelCountsBefore = _levelCounts;
    // The derby's start events went out while it was being built: its events run from the last one's end.
    e.analyticsFrom = _analyticsClosed;
    e.wallStart = std::chrono::steady_clock::now();
    e.gameStart = engine::Time::time();
    e.state = manager.CurrentGameState();
}

void DerbyLedger::Snapshot() {
    _gold = SavedGold();
    _trophies = SavedTrophies();
    _levelCounts.clear();
    if (const auto road = Road())
        for (const auto& level : road->TrophyLevelDataList)
            _levelCounts.push_back(level ? level->TrophyCount : 0);
}

int DerbyLedger::TrophyLevelGold(const Entry& entry) const {
    const auto road = Road();
    if (!road)
        return 0;
    int gold = 0;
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
    std::unique_ptr<Entry> open = std::move(_open);
    Entry& e = *open;
    ++_endedCount;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - e.wallStart).count();
    const double game = engine::Time::time() - e.gameStart;
    const auto& data = *e.data;
    const auto& races = data.RaceDataList();
    const auto player = races.empty() ? nullptr : races.back()->PlayerRacerData;
    const int standing = player ? player->Standing : 0;
    const bool finished = e.state == GameState::End && !e.eliminated && player && player->DidFinish;
    const char* outcome = e.eliminated ? "eliminated" : finished ? "finished" : "not finished";
    if (finished || e.eliminated)
        ++_finishedCount;

    std::printf("derby %d%s (%s, %zu round%s): %s, standing %d of %zu\n", e.number,
                e.tutorial ? " tutorial" : "", data.DerbyConfigData ? data.DerbyConfigData->Id.c_str() : "?",
                data.RoundDataList().size(), data.RoundDataList().size() == 1 ? "" : "s", outcome, standing,
                player ? races.back()->RacerDataList.size() : 0u);
    if (!finished && !e.eliminated)
        Violation(std::string("the derby ended in game state ") + std::string(ToString(e.state)) +
                  ", round " + e.lastRound);

    // Standings: within every race a permutation of 1 to the racer count.
    for (std::size_t r = 0; r < races.size(); ++r) {
        const auto& racers = races[r]->RacerDataList;
        std::vector<int> standings;
        std::string line;
        // Computer racers are named by their place in the race's list.
        std::vector<std::pair<GameplayRacerDataPtr, std::string>> ordered;
        for (std::size_t i = 0; i < racers.size(); ++i)
            ordered.emplace_back(racers[i], racers[i]->RacerType == RacerType::Player
                                                ? std::string("player")
                                                : "ai" + std::to_string(i + 1));
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.first->Standing < b.first->Standing; });
        for (const auto& [racer, name] : ordered) {
            standings.push_back(racer->Standing);
            line += (line.empty() ? "" : ", ") + std::to_string(racer->Standing) + " " + name +
                    (racer->DidFinish ? "" : " (running)");
        }
        std::sort(standings.begin(), standings.end());
        std::printf("  race %zu: %s\n", r + 1, line.c_str());
        std::vector<int> expected(standings.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i) + 1;
        if (standings != expected)
            Violation("race " + std::to_string(r + 1) + " standings are not 1 to " +
                      std::to_string(expected.size()));
    }

    // Gold: the start plus the reward of the final standing (and what the trophy levels filled gave).
    Snapshot();
    int reward = 0;
    if (finished) {
        const auto& rewards = data.CurrentRoundData()->RewardDataList;
        if (standing >= 1 && static_cast<std::size_t>(standing) <= rewards.size())
            reward = GoldOf({rewards[static_cast<std::size_t>(standing) - 1]});
    }
    const int levelGold = TrophyLevelGold(e);
    const int expectedGold = e.goldBefore + reward + levelGold;
    std::printf("  gold %d -> %d (reward %d, trophy levels %d)\n", e.goldBefore, _gold, reward, levelGold);
    if (_gold != expectedGold)
        Violation("saved gold " + std::to_string(_gold) + ", expected " + std::to_string(expectedGold));

    // Trophies: the collection's table for the final standing, once the Core tutorial part is complete.
    int trophies = 0;
    if (finished && !e.tutorial)
        if (auto* managers = AppManagerContainer::Instance(); managers && managers->Derby())
            if (const auto table = managers->Derby()->TrophyRewardConfig())
                for (const auto& [place, count] : *table)
                    if (place == standing)
                        trophies = count;
    std::printf("  trophies %d -> %d (table %d)\n", e.trophiesBefore, _trophies, trophies);
    if (_trophies != e.trophiesBefore + trophies)
        Violation("saved trophies " + std::to_string(_trophies) + ", expected " +
                  std::to_string(e.trophiesBefore + trophies));

    // Analytics: the derby's events, each of the three derby-wide ones exactly once.
    const auto& sent = SentEvents();
    const std::size_t to = sent.size();
    std::printf("  analytics: %s\n", Join(sent, e.analyticsFrom, to).c_str());
    for (const char* name : {"Derby_Start", "Derby_Finished", "Derby_Common_Stats"}) {
        const auto n = std::count(sent.begin() + static_cast<std::ptrdiff_t>(std::min(e.analyticsFrom, to)),
                                  sent.end(), std::string(name));
        if (n != 1)
            Violation(std::string(name) + " sent " + std::to_string(n) + " times");
    }
    _analyticsClosed = to;
    std::printf("  wall %.3f s for %.1f s of game time\n", wall, game);
    std::fflush(stdout);
}
