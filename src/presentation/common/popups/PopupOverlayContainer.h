#pragma once
// The dimming image of a popup host, laid directly under the topmost open popup.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class PopupOverlayContainer : public engine::Component {
public:
    void SetImage(engine::Image* image) { _imgOverlaySafeArea = image; }
    engine::Image* ImgOverlaySafeArea() const { return _imgOverlaySafeArea.get(); }

    void Init() {}
    void DeInit() {}
    void AddEvents() {}
    void RemoveEvents() {}
    void ShowOverlay();
    void HideOverlay();
    bool IsOverlayShown() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Image> _imgOverlaySafeArea;
};
