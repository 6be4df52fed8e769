#pragma once
// The match screen's place on the play screen: the parent under which the board view and the board
// effects view stand. The board is drawn in the world, not on the play screen's canvas, so its parent is
// a plain object at the top of the world that this view owns: it is active while the view's object is,
// and goes when the view goes.
#include "framework/mvc/ZView.h"
#include "presentation/board/match/MatchModel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MatchView final : public framework::ZView<MatchModel, MatchModelData> {
public:
    static constexpr const char* TemplateName = "MatchView";

    // Adds the view to `object` with its board parent.
    static MatchView* AddTo(engine::GameObject& object);

    engine::Transform* TransformBoardParent() const;

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::GameObject> _boardParent;
};
