#pragma once
// The draws of a derby's set-up: booster kinds, stamina, looks, names, booster move numbers, move timings,
// the racers' identities and the board. One source for all of them, so a seeded run repeats.
#include <string>

#include "engine/core/Random.h"
#include "game/rules/board/BoardRandom.h"

class INormalModeSetupRandom {
public:
    virtual ~INormalModeSetupRandom() = default;
    // In [lo, hi); equal bounds (or hi below lo) give lo.
    virtual int Range(int lo, int hi) = 0;
    // In [lo, hi], both ends included.
    virtual float Range(float lo, float hi) = 0;
    // A new identity text, unique for the derby.
    virtual std::string NewGuid() = 0;
    // What the board generator draws from.
    virtual BoardRandomSource& BoardSource() = 0;
};

// Draws from an engine source (the engine-wide one by default); identities are random version-4 GUIDs.
class EngineNormalModeSetupRandom final : public INormalModeSetupRandom {
public:
    explicit EngineNormalModeSetupRandom(engine::RandomSource& source = engine::Random::Source())
        : _source(source), _board(source) {}

    int Range(int lo, int hi) override { return _source.Range(lo, hi); }
    float Range(float lo, float hi) override { return _source.Range(lo, hi); }
    std::string NewGuid() override;
    BoardRandomSource& BoardSource() override { return _board; }

private:
    engine::RandomSource& _source;
    EngineBoardRandomSource _board;
};
