#pragma once
// Something that counts down on the heartbeat while registered with the timer manager, and can be
// paused and resumed. The game defines no such entity yet.
#include <string>

#include "framework/core/ZEnum.h"

enum class DurationEntityType { Energy = 0 };
enum class DurationEntityState { Idle = 0, InProgress = 1, Completed = 2, Paused = 3 };

template <>
struct framework::ZEnumTable<DurationEntityType> {
    static constexpr ZEnumEntry<DurationEntityType> entries[] = {{DurationEntityType::Energy, "Energy"}};
};

template <>
struct framework::ZEnumTable<DurationEntityState> {
    static constexpr ZEnumEntry<DurationEntityState> entries[] = {
        {DurationEntityState::Idle, "Idle"},
        {DurationEntityState::InProgress, "InProgress"},
        {DurationEntityState::Completed, "Completed"},
        {DurationEntityState::Paused, "Paused"}};
};

class IDurationEntity {
public:
    virtual ~IDurationEntity() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual DurationEntityType DurationType() const = 0;
    virtual void SetDurationType(DurationEntityType type) = 0;
    virtual DurationEntityState DurationState() const = 0;
    virtual void SetDurationState(DurationEntityState state) = 0;
    // Seconds left.
    virtual double Duration() const = 0;
    virtual void SetDuration(double seconds) = 0;
};
