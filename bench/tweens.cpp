// One frame of the tween phase with 10,000 live tweens (the budget is under 1 ms a frame). The tweens
// loop forever so the same number is live in every measured frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

// The sequence benchmark divides this by its ten tweens per sequence, so keep it a multiple of 10.
constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;

void TransformTweens(benchmark::State& state) {
    engine::Application::ResetWorld();
    engine::Tweens::KillAll();
    for (int i = 0; i < kTweens; ++i) {
        auto& t = engine::GameObject::Create("Tile")->transform();
        // Seven durations from 0.5 to 1.1 seconds and two eases spread the loop ends over
        // different frames.
        engine::Tweens::LocalMove(t, {static_cast<float>(i % 100), 5, 0}, 0.5f + (i % 7) * 0.1f)
            .SetEase(i % 2 ? engine::Ease::OutQuad : engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // One frame runs untimed, so work done only on a tween's first update stays out of the result.
    engine::Application::RunFrame(kFrame);
    for (auto _ : state)
        engine::Application::RunFrame(kFrame);
    // Has to be read before KillAll, which ends the tweens it counts.
    state.counters["live"] = static_cast<double>(engine::Tweens::ActiveCount());
    // The tweens go before the world, because they act on transforms the reset removes.
    engine::Tweens::KillAll();
    engine::Application::ResetWorld();
}
BENCHMARK(TransformTweens)->Unit(benchmark::kMicrosecond);

void ValueTweens(benchmark::State& state) {
    engine::Application::ResetWorld();
    engine::Tweens::KillAll();
    // Sized once and never grown: the lambdas below keep addresses of its elements. It must also
    // outlive the tweens, which KillAll ends before the function returns.
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.25f + (i % 5) * 0.2f)
            .SetLoops(-1);
    }
    engine::Application::RunFrame(kFrame);
    for (auto _ : state)
        engine::Application::RunFrame(kFrame);
    state.counters["live"] = static_cast<double>(engine::Tweens::ActiveCount());
    engine::Tweens::KillAll();
    engine::Application::ResetWorld();
}
BENCHMARK(ValueTweens)->Unit(benchmark::kMicrosecond);

void SequencedTweens(benchmark::State& state) {
    // The board's shape: many short sequences of a few tweens each (1,000 sequences x 10 tweens).
    engine::Application::ResetWorld();
    engine::Tweens::KillAll();
    for (int i = 0; i < kTweens / 10; ++i) {
        auto& t = engine::GameObject::Create("Tile")->transform();
        auto seq = engine::Sequence::Create();
        // Starts are 0.1 apart and each tween lasts 0.15, so neighbours overlap by 0.05 on the
        // same transform: the first runs from 0 to 0.15, the second from 0.1 to 0.25. One pass
        // lasts 1.05.
        for (int k = 0; k < 10; ++k)
            seq.Insert(k * 0.1f,
                       engine::Tweens::Scale(t, 1.0f + 0.05f * k, 0.15f).SetEase(engine::Ease::OutBack));
        seq.SetLoops(-1);
    }
    engine::Application::RunFrame(kFrame);
    for (auto _ : state)
        engine::Application::RunFrame(kFrame);
    engine::Tweens::KillAll();
    engine::Application::ResetWorld();
}
BENCHMARK(SequencedTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
