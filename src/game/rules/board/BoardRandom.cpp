#include "game/rules/board/BoardRandom.h"

#include <chrono>

engine::RandomSource& BoardRandom::SharedSource() {
    static engine::RandomSource source(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

BoardRandom BoardRandom::Default() {
    static EngineBoardRandomSource engineRange(engine::Random::Source());
    static EngineBoardRandomSource shared(SharedSource());
    return {engineRange, shared};
}
