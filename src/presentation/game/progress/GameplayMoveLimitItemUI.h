#pragma once
// One move of the move-limit row: its ready mark is on while the move is still available. A spent move
// shrinks its mark away; a move given back grows it again; at the panel's show the available marks pop
// one after the other.
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class GameplayMoveLimitItemUI : public engine::Component {
public:
    void SetReady(engine::Transform* ready) { _ready = ready; }
    engine::Transform* Ready() const { return _ready.get(); }

    // The item's place in the row and whether its move is still available, then the mark follows.
    void SetData(bool isActive, int index);
    void UpdateMoveItemUIData(bool isActive) { _isActive = isActive; }
    bool IsActive() const { return _isActive; }
    int Index() const { return _index; }
    bool IsReadyShown() const;

    // Marks the state without animation.
    void Init();
    // Grows or shrinks the mark when the move's availability changed since it was last drawn.
    void RefreshActiveState();
    // One pop of the show's chain: a share of the half second the whole row takes; `done` when it ends.
    void PlayInitialActiveAnimation(int totalMoveCount, std::function<void()> done);

    bool WantsUpdate() const override { return false; }

private:
    void PlayActiveAnimation();
    void PlayDeActiveAnimation();

    engine::Ref<engine::Transform> _ready;
    engine::Sequence _sequence;
    bool _isActive = false;
    int _index = 0;
};
