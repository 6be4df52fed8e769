/*
 * Switches a dot between two overlaid objects, turning one on and the other off. Each part may be
 * missing and is then skipped.
 */
#include "presentation/common/bundle/StoreMenuBundleItemIndexIndicatorUI.h"

#include "engine/core/GameObject.h"

void StoreMenuBundleItemIndexIndicatorUI::SetParts(engine::GameObject* imgActivated,
                                                   engine::GameObject* imgDeactivated) {
    _goImgActivated = imgActivated;
    _goImgDeactivated = imgDeactivated;
}

void StoreMenuBundleItemIndexIndicatorUI::Activate() {
    if (_goImgActivated)
        _goImgActivated->SetActive(true);
    if (_goImgDeactivated)
        _goImgDeactivated->SetActive(false);
}

void StoreMenuBundleItemIndexIndicatorUI::Deactivate() {
    if (_goImgActivated)
        _goImgActivated->SetActive(false);
    if (_goImgDeactivated)
        _goImgDeactivated->SetActive(true);
}

// The state is read back from the lit object, not stored, so without that object a dot counts as
// unlit.
bool StoreMenuBundleItemIndexIndicatorUI::IsActivated() const {
    return _goImgActivated && _goImgActivated->activeSelf();
}
