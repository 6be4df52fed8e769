#pragma once
// The random sources the board rules draw from. Each rule names its source, and the order of draws decides
// which board and which hint come out, so both are injected: tests script them, `--seed` runs repeat.
#include <memory>

#include "engine/core/Random.h"

class BoardRandomSource {
public:
    virtual ~BoardRandomSource() = default;
    // Integer in [lo, hi); equal bounds (or hi < lo) give lo and draw nothing.
    virtual int Range(int lo, int hi) = 0;
};

// Draws from the framework's shared generator, whichever one it holds at the time of the draw.
class SharedBoardRandomSource final : public BoardRandomSource {
public:
    int Range(int lo, int hi) override;
};

// Draws from an engine random source.
class EngineBoardRandomSource final : public BoardRandomSource {
public:
    explicit EngineBoardRandomSource(engine::RandomSource& source) : _source(source) {}
    int Range(int lo, int hi) override { return _source.Range(lo, hi); }

private:
    engine::RandomSource& _source;
};

// An engine random source of its own, for an operation that makes its generator when it starts.
class OwnedBoardRandomSource final : public BoardRandomSource {
public:
    explicit OwnedBoardRandomSource(std::uint64_t seed) : _source(seed) {}
    int Range(int lo, int hi) override { return _source.Range(lo, hi); }

private:
    engine::RandomSource _source;
};

// Makes the generator an operation draws from when it asks for a new one of its own. Every generator
// starts from a seed of its own, so two operations never repeat each other's draws; tests hand out scripted
// ones instead.
class BoardRandomGeneratorFactory {
public:
    virtual ~BoardRandomGeneratorFactory() = default;
    virtual std::unique_ptr<BoardRandomSource> Create();
    // A factory of newly seeded generators, shared by everyone who does not bring their own. Their seeds
    // come from one sequence that starts from a fresh seed, unless a run seeds it (SeedFresh).
    static BoardRandomGeneratorFactory& Fresh();
    // Restarts the sequence behind Fresh()'s seeds at `seed`, so that a run given the same seed (a replay,
    // the rules checker) makes the same generators in the same order.
    static void SeedFresh(std::uint64_t seed);
};

// Float draws in [lo, hi], both ends included.
class BoardFloatRandomSource {
public:
    virtual ~BoardFloatRandomSource() = default;
    virtual float Range(float lo, float hi) = 0;
};

class EngineBoardFloatRandomSource final : public BoardFloatRandomSource {
public:
    explicit EngineBoardFloatRandomSource(engine::RandomSource& source) : _source(source) {}
    float Range(float lo, float hi) override { return _source.Range(lo, hi); }

private:
    engine::RandomSource& _source;
};

struct BoardRandom {
    // The engine's integer range.
    BoardRandomSource& EngineRange;
    // The one generator the framework's extensions share process-wide; a uniform pick of an index below a
    // count is Range(0, count).
    BoardRandomSource& SharedPick;

    // The engine-wide source and the framework's shared generator.
    static BoardRandom Default();
};
