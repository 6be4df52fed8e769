#pragma once
// The progress panel's template: the booster panel and the plain inner panels in a band between the race
// and the board, drawn from the interface kit.
namespace engine {
class Transform;
}
class GameplayProgressInfoView;

struct ProgressInfoTemplates {
    static GameplayProgressInfoView* BuildProgressInfo(engine::Transform* parent);
};
