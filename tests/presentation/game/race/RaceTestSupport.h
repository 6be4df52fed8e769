#pragma once
// A race built by hand for the race view's tests: the computer racers first, the player's last, every
// racer at the start of its lane in the layout of the count, and a recorder standing in for the audio.
#include <memory>
#include <string>
#include <vector>

#include "data/config/derby/RoundConfigData.h"
#include "game/mode/session/GameplayConfig.h"
#include "game/mode/session/GameplayRaceData.h"
#include "game/mode/session/GameplayRoundData.h"
#include "presentation/game/race/RaceAudio.h"

namespace racetest {

class TestAIRacer final : public GameplayAIRacerData {
public:
    TestAIRacer(int box, int count, std::string id, GameplayHorseDataPtr horse = nullptr)
        : GameplayAIRacerData(box, box, 0, 0, nullptr, std::move(horse), count, std::move(id), nullptr,
                              nullptr) {}
};

struct Race {
    std::shared_ptr<GameplayNormalModeRaceData> race;
    GameplayRoundDataPtr round;
    std::vector<std::shared_ptr<GameplayRacerData>> racers;  // racers[count - 1] is the player's

    GameplayRacerData& Player() const { return *racers.back(); }
    GameplayRacerData& AI(int i) const { return *racers[i]; }
    // Puts a racer at a travelled distance, as the race module keeps its x.
    void Travel(GameplayRacerData& racer, float distance) const {
        racer.SetTotalDistanceTravelled(distance);
        racer.Position.x = round->InitialSpawnPointData->RacerInitialHorizontalSpawnPosition +
                           GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER * distance;
    }
};

// With `horses` every racer rides a horse of full stamina named after its box.
inline Race MakeRace(int count, int distance, bool horses = false) {
    Race r;
    std::vector<GameplayRacerDataPtr> list;
    auto horse = [horses](int box) {
        return horses ? std::make_shared<GameplayHorseData>("Horse" + std::to_string(box), "", 100.0f, 0,
                                                            nullptr, nullptr)
                      : nullptr;
    };
    for (int i = 0; i < count - 1; ++i)
        list.push_back(std::make_shared<TestAIRacer>(i + 1, count, "ai-" + std::to_string(i), horse(i + 1)));
    list.push_back(
        std::make_shared<GameplayPlayerRacerData>(count, count, 0.0f, 0.0f, nullptr, horse(count), count));
    r.racers = list;
    r.race = std::make_shared<GameplayNormalModeRaceData>(
        std::make_shared<GameplayRaceStateData>(RaceState::Begin), list, distance);
    auto config = std::make_shared<RoundConfigData>("round", RoundType::Default, 3.0f, count, distance,
                                                    std::vector<PlayLimitConfigDataPtr>{});
    r.round = std::make_shared<GameplayRoundData>(
        RoundType::Default, std::make_shared<GameplayRoundStateData>(RoundState::InProgress),
        std::vector<GameplayPlayLimitDataPtr>{}, std::vector<RewardDataPtr>{}, config,
        GameplayConfig::GetRoundInitialSpawnPointData(count));
    return r;
}

// Keeps what the race asked of the audio, in order, and answers "is it playing" from what it started
// and did not stop or pause since.
class RecordingAudio final : public RaceAudio {
public:
    std::vector<std::string> calls;
    std::vector<std::string> playing;
    std::vector<std::string> paused;

    void Play(const std::string& s) override {
        calls.push_back("play " + s);
        playing.push_back(s);
    }
    void Stop(const std::string& s) override {
        calls.push_back("stop " + s);
        std::erase(playing, s);
        std::erase(paused, s);
    }
    void Pause(const std::string& s) override {
        calls.push_back("pause " + s);
        if (IsPlaying(s)) {
            std::erase(playing, s);
            paused.push_back(s);
        }
    }
    void Resume(const std::string& s) override {
        calls.push_back("resume " + s);
        if (std::find(paused.begin(), paused.end(), s) != paused.end()) {
            std::erase(paused, s);
            playing.push_back(s);
        }
    }
    bool IsPlaying(const std::string& s) const override {
        return std::find(playing.begin(), playing.end(), s) != playing.end();
    }
    void SetGroupVolume(const std::string& g, float v) override {
        calls.push_back("volume " + g + " " + std::to_string(v).substr(0, 3));
    }
    void ResetGroupVolume(const std::string& g) override { calls.push_back("reset " + g); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

}  // namespace racetest
