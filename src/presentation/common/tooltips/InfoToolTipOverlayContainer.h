/*
 * Switches one image on and off through its game object's active flag, and when showing it
 * rewrites the alpha alone, so the tint the image came with stays. Without an image, hiding and
 * showing do nothing and the shown check is false.
 */
#pragma once
// The tool-tip layer's dimming image. The layer keeps it hidden: a tool tip leaves the screen as it is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class InfoToolTipOverlayContainer : public engine::Component {
public:
    void SetImage(engine::Image* image) { _imgOverlay = image; }
    engine::Image* ImgOverlay() const { return _imgOverlay.get(); }

    // Call SetImage first: an image set after Init keeps whatever active state it was built with.
    void Init() { HideOverlay(); }
    void DeInit() {}
    void HideOverlay() {
        if (engine::Image* image = _imgOverlay.get())
            image->gameObject().SetActive(false);
    }
    void ShowOverlay(float overlayAlpha) {
        if (engine::Image* image = _imgOverlay.get()) {
            engine::Color c = image->color();
            c.a = overlayAlpha;
            image->SetColor(c);
            image->gameObject().SetActive(true);
        }
    }
    bool IsOverlayShown() const { return _imgOverlay && _imgOverlay->gameObject().activeSelf(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Image> _imgOverlay;
};
