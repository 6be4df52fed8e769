#pragma once
// What derby-sim checks: for every derby the game hosted, what it started from (saved gold and trophies,
// the trophy road, the analytics events so far) and what it left behind, printed as the derby ends, with
// each broken expectation counted as a violation.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/mode/session/NormalModeData.h"

class NormalModeManager;

class DerbyLedger {
public:
    explicit DerbyLedger(bool verbose) : _verbose(verbose) {}

    // Keeps recording the analytics events the managers send (once the game has set up their sender).
    void Watch();
    // Called every frame with the derby being played (or none): a new one opens an entry, the end of one
    // closes and checks it.
    void Follow(NormalModeManager* manager);
    // Closes an entry still open when the run ends.
    void Finish();

    int DerbyCount() const { return _derbyCount; }
    int EndedCount() const { return _endedCount; }
    int FinishedCount() const { return _finishedCount; }
    int ViolationCount() const { return _violations; }

private:
    struct Entry {
        int number = 0;
        bool tutorial = false;
        NormalModeDataPtr data;
        int goldBefore = 0;
        int trophiesBefore = 0;
        std::vector<int> levelCountsBefore;
        std::size_t analyticsFrom = 0;
        std::chrono::steady_clock::time_point wallStart;
        double gameStart = 0;
        // Kept up while the derby runs.
        GameState state = GameState::None;
        bool eliminated = false;
        std::string lastRound;
    };

    void Open(NormalModeManager& manager);
    // The saved gold and trophies and the trophy road as they stand.
    void Snapshot();
    void Close();
    void Violation(const std::string& what);
    // The expected gold of the trophy levels the derby completed.
    int TrophyLevelGold(const Entry& entry) const;

    bool _verbose;
    std::unique_ptr<Entry> _open;
    NormalModeManager* _manager = nullptr;
    int _derbyCount = 0;
    int _endedCount = 0;
    int _finishedCount = 0;
    int _violations = 0;
    std::size_t _analyticsClosed = 0;
    int _gold = 0;
    int _trophies = 0;
    std::vector<int> _levelCounts;
};
