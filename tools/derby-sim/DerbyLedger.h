#pragma once
// What derby-sim checks: for every derby the game hosted, what it started from (saved gold, trophies,
// statistics and stamina, the trophy road, the analytics events so far) and what it left behind, printed
// as the derby ends, with each broken expectation counted as a violation. Each kind of expectation is one
// Check… step of the derby's close, run in order on the same closing record. It also counts the
// situations of the run (see PrintSituations).
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsBackend.h"
#include "game/mode/session/NormalModeData.h"

class NormalModeManager;

class DerbyLedger {
public:
    // Every analytics event the managers sent, with its parameters, in order.
    struct SentEvent {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
    };

    DerbyLedger(bool verbose, bool wallTime) : _verbose(verbose), _wallTime(wallTime) {}

    // Keeps recording the analytics events the managers send (once the game has set up their sender).
    void Watch();
    // Called every frame with the derby being played (or none): a new one opens an entry, the end of one
    // closes and checks it.
    void Follow(NormalModeManager* manager);
    // Closes an entry still open when the run ends.
    void Finish();

    // One more of a situation the run reached, counted under its name.
    void Note(const std::string& situation) { ++_situations[situation]; }
    // The horse was fed `paid` carrots from `before` outside a derby: its saved stamina must show them
    // (never beyond `limit`).
    void CheckRefill(int before, int paid, int limit);
    // The count of every situation, in name order, on one line.
    void PrintSituations() const;

    int DerbyCount() const { return _derbyCount; }
    int EndedCount() const { return _endedCount; }
    int FinishedCount() const { return _finishedCount; }
    int EliminatedCount() const { return _eliminatedCount; }
    int LeftCount() const { return _leftCount; }
    int ViolationCount() const { return _violations; }

private:
    // Saved statistics by type.
    using Stats = std::map<int, int>;

    struct Entry {
        int number = 0;
        bool tutorial = false;
        NormalModeDataPtr data;
        int goldBefore = 0;
        int trophiesBefore = 0;
        std::vector<int> levelCountsBefore;
        Stats statsAtOpen;
        // The statistics as the previous derby left them; empty for the first derby.
        Stats statsBefore;
        int staminaAtOpen = 0;
        int multiplier = 1;
        std::size_t analyticsFrom = 0;
        std::chrono::steady_clock::time_point wallStart;
        double gameStart = 0;
        // Kept up while the derby runs.
        GameState state = GameState::None;
        bool eliminated = false;
        bool left = false;
        bool timeLimitRanOut = false;
        bool lastChance = false;
        std::string lastRound;
    };

    // What a derby left behind, as its close sees it.
    struct Closing {
        const Entry& entry;
        const NormalModeData& data;
        GameplayRacerDataPtr player;  // in the derby's last race
        int standing = 0;
        bool finished = false;
        bool eliminated = false;
        bool left = false;
        Stats stats;  // saved at the close
    };

    void Open(NormalModeManager& manager);
    // The saved gold, trophies and statistics and the trophy road as they stand.
    void Snapshot();
    void Close();
    void CheckOutcome(const Closing& c);
    void CheckStandings(const Closing& c);
    void CheckGold(const Closing& c);
    void CheckTrophies(const Closing& c);
    void CheckStatistics(const Closing& c);
    void CheckStamina(const Closing& c);
    void CheckAnalytics(const Closing& c);
    void Violation(const std::string& what);
    // The expected gold of the trophy levels the derby completed.
    int TrophyLevelGold(const Entry& entry) const;

    bool _verbose;
    bool _wallTime;
    std::unique_ptr<Entry> _open;
    NormalModeManager* _manager = nullptr;
    int _derbyCount = 0;
    int _endedCount = 0;
    int _finishedCount = 0;
    int _eliminatedCount = 0;
    int _leftCount = 0;
    int _violations = 0;
    std::size_t _analyticsClosed = 0;
    int _gold = 0;
    int _trophies = 0;
    Stats _stats;
    bool _statsKnown = false;
    std::vector<int> _levelCounts;
    std::map<std::string, int> _situations;
};
