#pragma once
// Requests for a board tile's small tween sequences: the squash-and-stretch bounces and the swap. The tile
// view fills one in and hands it to its tween controller, which builds and starts the sequence.
#include "engine/core/Math.h"
#include "framework/core/ZEnum.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

enum class SequenceType { InitialSettle = 0, Selected = 1, Switch = 2 };

template <>
struct framework::ZEnumTable<SequenceType> {
    static constexpr ZEnumEntry<SequenceType> entries[] = {
        {SequenceType::InitialSettle, "InitialSettle"},
        {SequenceType::Selected, "Selected"},
        {SequenceType::Switch, "Switch"},
    };
};

// How a swap runs.
enum class SwitchAnimationType {
    SwitchAndBack = 0,  // refused: both tiles go to each other's place and back
    Switch = 1,         // accepted: both tiles change places
    MoveSelected = 2,   // two special tiles: only the dragged one moves onto the other
};

template <>
struct framework::ZEnumTable<SwitchAnimationType> {
    static constexpr ZEnumEntry<SwitchAnimationType> entries[] = {
        {SwitchAnimationType::SwitchAndBack, "SwitchAndBack"},
        {SwitchAnimationType::Switch, "Switch"},
        {SwitchAnimationType::MoveSelected, "MoveSelected"},
    };
};

class SequenceData {
public:
    virtual ~SequenceData() = default;

    ::SequenceType SequenceType;
    // Seconds before the sequence's first tween.
    float Delay;
    // What bounces: the tile's inner picture container.
    engine::Transform* Transform;

protected:
    SequenceData(::SequenceType type, float delay, engine::Transform* transform)
        : SequenceType(type), Delay(delay), Transform(transform) {}
};

class InitialSettleSequenceData final : public SequenceData {
public:
    InitialSettleSequenceData(float delay, engine::Transform* transform)
        : SequenceData(SequenceType::InitialSettle, delay, transform) {}
};

class SelectedSequenceData final : public SequenceData {
public:
    SelectedSequenceData(float delay, engine::Transform* transform)
        : SequenceData(SequenceType::Selected, delay, transform) {}
};

class SwitchSequenceData final : public SequenceData {
public:
    SwitchSequenceData(engine::Transform* moveTransform, engine::SpriteRenderer* boardTileSpriteRenderer,
                       engine::Vec2 targetPosition, engine::Vec2 defaultPosition, bool isSelected,
                       float delay, engine::Transform* transform, ::SwitchAnimationType switchAnimationType)
        : SequenceData(SequenceType::Switch, delay, transform),
          MoveTransform(moveTransform),
          BoardTileSpriteRenderer(boardTileSpriteRenderer),
          DefaultPosition(defaultPosition),
          TargetPosition(targetPosition),
          IsSelected(isSelected),
          SwitchAnimationType(switchAnimationType) {}

    // The tile's root, which moves.
    engine::Transform* MoveTransform;
    // The tile's picture, drawn in front of the other tile while it is the one in front.
    engine::SpriteRenderer* BoardTileSpriteRenderer;
    // World positions where this tile starts and where the other tile stands.
    engine::Vec2 DefaultPosition;
    engine::Vec2 TargetPosition;
    // This is the tile the player dragged.
    bool IsSelected;
    ::SwitchAnimationType SwitchAnimationType;
};
