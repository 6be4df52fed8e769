#pragma once
// The mini race track: one marker per racer of the current race along a horizontal track, placed by the
// share of the race distance the racer has run and moved after every movement step of the race.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/game/progress/GameplayProgressInfoRacerView.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelModel.h"

class GameplayProgressInfoRaceView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoSimplePanelModel,
                                           GameplayProgressInfoSimplePanelModelData> {
public:
    using MarkerFactory = std::function<GameplayProgressInfoRacerView*(engine::Transform* container)>;
    void SetParts(engine::RectTransform* markerContainer, MarkerFactory makeMarker);
    engine::RectTransform* MarkerContainer() const { return _container.get(); }
    const std::vector<engine::Ref<GameplayProgressInfoRacerView>>& Markers() const { return _markers; }

    // The local x on the track of a racer that has run `distance` of `raceDistance`: the share is held to
    // the track, and a race without a length keeps everyone at the start.
    float TrackPosition(float distance, float raceDistance) const;
    // Moves every marker to its racer's distance.
    void RefreshPositions();
    // Layers the markers: the player's pin on top, the AI dots under it by standing, the leader highest
    // and the last at the bottom.
    void RefreshLayers();
    // Follows the movement steps of the derby's current race from now on.
    void FollowCurrentRace();

protected:
    void InitContent() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void ClearMarkers();

    engine::Ref<engine::RectTransform> _container;
    MarkerFactory _makeMarker;
    std::vector<engine::Ref<GameplayProgressInfoRacerView>> _markers;
    std::shared_ptr<GameplayRaceData> _race;
    framework::ZEventToken _token;
};

class GameplayProgressInfoRaceController
    : public GameplayProgressInfoInnerController<GameplayProgressInfoSimplePanelModel,
                                                 GameplayProgressInfoSimplePanelModelData,
                                                 GameplayProgressInfoRaceView> {
public:
    void OnCurrentRaceChanged() {
        if (GameplayProgressInfoRaceView* view = View(); view && view->Visible())
            view->FollowCurrentRace();
    }
};
