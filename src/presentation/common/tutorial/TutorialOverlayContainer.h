#pragma once
// The tutorial's dim over the screen: one full-screen image, on exactly while its object is active. The
// dim is drawn at the step's alpha, and only while some part of the tutorial is still to be played.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}  // namespace engine

class TutorialOverlayContainer : public engine::Component {
public:
    void SetImage(engine::Image* image) { _imgOverlay = image; }
    engine::Image* ImgOverlay() const { return _imgOverlay.get(); }
    bool IsShown() const;

    void Init() { HideOverlay(); }
    void DeInit() {}
    void AddEvents() {}
    void RemoveEvents() {}
    void ShowOverlay(float overlayAlpha);
    void HideOverlay();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Image> _imgOverlay;
};
