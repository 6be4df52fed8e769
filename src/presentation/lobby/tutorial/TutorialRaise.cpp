/*
 * Tells whether a step points at an object, and lifts that object by overriding the sorting of a
 * canvas on it until Lower destroys the canvas.
 */
#include "presentation/lobby/tutorial/TutorialRaise.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

bool TutorialRaise::Highlights(const TutorialStepDataPtr& stepData, TutorialHighlightObjectType type) {
    const auto& config = stepData ? stepData->ConfigData : nullptr;
    const auto& highlight = config && config->UIData ? config->UIData->HighlightData : nullptr;
    if (!highlight || highlight->ObjectTypeList.empty())
        return false;
    const auto& list = highlight->ObjectTypeList;
    return std::find(list.begin(), list.end(), type) != list.end();
}

void TutorialRaise::Raise(engine::GameObject& object) {
    // While a live canvas is held, the object passed in is not looked at, so call Lower before
    // raising a different one.
    if (!_canvas || _canvas->IsDestroyRequested()) {
        engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
        // A canvas whose destruction was requested can still be found on the object, so it is
        // passed over for a new one.
        if (!canvas || canvas->IsDestroyRequested())
            canvas = object.AddComponent<engine::Canvas>();
        if (!object.GetComponent<engine::GraphicRaycaster>())
            object.AddComponent<engine::GraphicRaycaster>();
        _canvas = canvas;
    }
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingLayerName(SortingLayer);
    _canvas->SetSortingOrder(SortingOrder);
}

void TutorialRaise::Lower() {
    if (!_canvas)
        return;
    engine::GameObject::Destroy(_canvas.get());
    _canvas = nullptr;
}

bool TutorialRaise::IsRaised() const {
    return _canvas && !_canvas->IsDestroyRequested() && _canvas->overrideSorting();
}
