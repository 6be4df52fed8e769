#pragma once
// The curtain's hint card: one layer per hint, named after its hint type, each with the states
// "HintAppear" and "HintDisappear". The chosen layer's card is the one shown.
#include <string>
#include <vector>

#include "services/scenes/AnimViewController.h"

namespace engine {
class GameObject;
class CanvasGroup;
}  // namespace engine

namespace app {

class TransitionUIHintAnimViewController : public AnimViewController {
public:
    static constexpr const char* HintAppear = "HintAppear";
    static constexpr const char* HintDisappear = "HintDisappear";

    // The cards, in layer order (layer 0 first); each card's object is named after its layer.
    void SetLayers(std::vector<engine::GameObject*> cards);
    // Layer 0 for an empty name, else the layer of that name (0 when there is none); its weight 1, the
    // others' 0.
    void InitLayerWeight(const std::string& layerName);
    void PlayAppearAnimation();
    void PlayDisappearAnimation();

    int currentLayer() const { return _currentLayer; }
    float LayerWeight(int layer) const;
    std::string CurrentLayerName() const;

protected:
    void Awake() override;

private:
    void Pose(float visible);
    std::vector<engine::GameObject*> _layers;
    std::vector<float> _weights;
    int _currentLayer = 0;
};

}  // namespace app
