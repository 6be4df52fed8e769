#include "presentation/common/playlevel/PopupDim.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"

void DimBehind(engine::RectTransform& root) {
    auto* dim = presentation::KitFactory::Stretch("Dim", &root)->gameObject().AddComponent<engine::Image>();
    dim->SetSprite(StorePopupLook::Kit().Sprite("Image_White"));
    dim->SetColor(engine::Color::FromBytes(8, 6, 24, 170));
    dim->raycastTarget = true;
}
