/*
 * Keeps one reel symbol's picture in step with its data. The rectangle is looked up at each show,
 * while the image given at set-up stays, so a hidden symbol can be shown again.
 */
#include "presentation/lobby/slot/ReelSymbolItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ReelSymbolItemUI::OnShow() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void ReelSymbolItemUI::OnHide() {
    if (_imgReelSymbol)
        _imgReelSymbol->SetSprite(nullptr);
    _rectTransform = nullptr;
}

void ReelSymbolItemUI::RefreshReelSymbol(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!_imgReelSymbol)
        return;
    // Without data the picture is switched off, though it still gets the sprite.
    _imgReelSymbol->SetEnabled(Data() && Data()->IsVisible);
    _imgReelSymbol->SetSprite(sprite);
}

void ReelSymbolItemUI::SetLocalPositionAndRotation(engine::Vec3 position, engine::Quat rotation) {
    transform().SetLocalRotation(rotation);
    transform().SetLocalPosition(position);
}
