#pragma once
// Lifts one object of a lobby screen above the tutorial's dim while a step points at it: a canvas of
// its own (added when the object has none) with its sorting overridden onto the tutorial's layer, so
// the object is lit and takes the tap. Lowering removes that canvas again.
#include <memory>
#include <optional>

#include "data/config/tutorial/TutorialUIData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class TutorialRaise {
public:
    static constexpr const char* SortingLayer = "Tutorial";
    static constexpr int SortingOrder = 100;

    // Whether the step's highlight list names that object.
    static bool Highlights(const TutorialStepDataPtr& stepData, TutorialHighlightObjectType type);

    void Raise(engine::GameObject& object);
    void Lower();
    bool IsRaised() const;

private:
    engine::Ref<engine::Canvas> _canvas;
};
