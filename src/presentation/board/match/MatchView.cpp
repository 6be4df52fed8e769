/*
 * Creates the board's parent object and keeps its active state and lifetime tied to the view by
 * hand.
 */
#include "presentation/board/match/MatchView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

MatchView* MatchView::AddTo(engine::GameObject& object) {
    auto* view = object.AddComponent<MatchView>();
    view->_boardParent = engine::GameObject::Create("MatchBoardParent");
    // The parent is not attached to `object`, so it copies the current state here; later changes
    // arrive through OnEnable and OnDisable.
    view->_boardParent->SetActive(object.activeInHierarchy());
    return view;
}

engine::Transform* MatchView::TransformBoardParent() const {
    engine::GameObject* parent = _boardParent.get();
    return parent ? &parent->transform() : nullptr;
}

void MatchView::OnEnable() {
    if (engine::GameObject* parent = _boardParent.get())
        parent->SetActive(true);
}

void MatchView::OnDisable() {
    if (engine::GameObject* parent = _boardParent.get())
        parent->SetActive(false);
}

void MatchView::OnDestroy() {
    // Destroyed explicitly, as nothing else ties it to the view's object.
    if (engine::GameObject* parent = _boardParent.get())
        engine::GameObject::Destroy(parent);
    _boardParent = nullptr;
}
