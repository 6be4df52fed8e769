#pragma once
// Names a routine started on a component, so it can be stopped alone; empty when the routine did not start
// (or ended before its first wait).
#include <cstdint>

namespace engine {

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
