/*
 * Switches the dimming image's game object on and off and reads its state back from the object
 * itself; with no image set, the switches do nothing and the overlay counts as hidden.
 */
#include "presentation/common/popups/PopupOverlayContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void PopupOverlayContainer::ShowOverlay() {
    if (engine::Image* image = _imgOverlaySafeArea.get())
        image->gameObject().SetActive(true);
}

void PopupOverlayContainer::HideOverlay() {
    if (engine::Image* image = _imgOverlaySafeArea.get())
        image->gameObject().SetActive(false);
}

bool PopupOverlayContainer::IsOverlayShown() const {
    return _imgOverlaySafeArea && _imgOverlaySafeArea->gameObject().activeSelf();
}
