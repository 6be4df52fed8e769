/*
 * Switches the dimming image's object on and off, with that object's active flag as the only
 * record of whether the dim is shown.
 */
#include "presentation/common/tutorial/TutorialOverlayContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "managers/tutorial/TutorialHelper.h"

bool TutorialOverlayContainer::IsShown() const {
    engine::Image* image = _imgOverlay.get();
    return image && image->gameObject().activeSelf();
}

void TutorialOverlayContainer::ShowOverlay(float overlayAlpha) {
    engine::Image* image = _imgOverlay.get();
    if (!image)
        return;
    // With no active tutorial, the call also turns off a dim left on earlier.
    if (!TutorialHelper::IsActive()) {
        image->gameObject().SetActive(false);
        return;
    }
    // Only the alpha is replaced; the image keeps its colour.
    engine::Color c = image->color();
    c.a = overlayAlpha;
    image->SetColor(c);
    image->gameObject().SetActive(true);
}

void TutorialOverlayContainer::HideOverlay() {
    if (engine::Image* image = _imgOverlay.get())
        image->gameObject().SetActive(false);
}
