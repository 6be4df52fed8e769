#pragma once
// A canvas draws the interface objects under it. A root canvas covers the screen: drawn over
// everything (overlay), or in the draw order of a camera at planeDistance in front of it (screen
// space camera), or placed in the world like any object. A canvas under another one draws with its
// parent unless it overrides the sorting: then it is drawn, and hit, as a unit of its own on its
// sorting layer and order.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component, public Drawable {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // For screen-space-camera canvases (a missing or inactive camera falls back to the overlay).
    Camera* worldCamera() const { return _camera.get(); }
    void SetWorldCamera(Camera* camera) { _camera = camera; }
    float planeDistance = 100;

    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingLayerValue() const { return _sortingLayerValue; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Canvas units per screen pixel divisor (set by the scaler on root canvases).
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f) { _scaleFactor = f > 0 ? f : 1; }
    // Pixels of a sprite per canvas unit at scale 1.
    float referencePixelsPerUnit = 100;
    // A canvas that may cover the whole screen with an opaque picture (a curtain): while one of its
    // images does, the draw pass draws nothing under it and only makes that ready to be shown (see
    // RenderSystem). Off unless set; the check costs a walk of this canvas each frame.
    bool mayCoverScreen = false;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    // The camera that shows this canvas (null for screen overlays).
    const Camera* eventCamera() const;
    // Where the canvas lies on the screen.
    Rect pixelRect() const;

    // Updates canvas placement, layouts and clipping now (they run before every draw anyway).
    static void ForceUpdateCanvases();

    void Draw(const RenderContext& context) override;
    bool CoversScreen(const RenderContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    Ref<Camera> _camera;
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    int _sortingLayerValue = 0;
    int _sortingOrder = 0;
    float _scaleFactor = 1;
};

// Lets pointer hits reach the graphics of a canvas (and of the canvases under it).
class GraphicRaycaster : public Component {
protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
