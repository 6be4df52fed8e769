#pragma once
// One symbol on a slot reel: its place in the reel's list, the angle it was set at on the reel's
// circle and whether it is in view. Hiding clears its picture and forgets its rectangle.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class ReelSymbolUIData : public framework::ZBehaviourData {
public:
    ReelSymbolUIData(int index, int rotationX, bool isVisible)
        : Index(index), RotationX(rotationX), IsVisible(isVisible) {}
    int Index;
    // Degrees about the reel's axis.
    int RotationX;
    bool IsVisible;

    void UpdateIsVisible(bool visible) { IsVisible = visible; }
    void UpdateIndex(int index) { Index = index; }
};

class ReelSymbolItemUI : public framework::ZBehaviour<ReelSymbolUIData> {
public:
    static constexpr const char* TemplateName = "ReelSymbolItemUI";

    // Template set-up.
    void SetImage(engine::Image* image) { _imgReelSymbol = image; }

    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    engine::Image* Image() const { return _imgReelSymbol.get(); }

    // Shows the picture exactly while the symbol is in view, then gives it the sprite.
    void RefreshReelSymbol(const std::shared_ptr<engine::Sprite>& sprite);
    void SetLocalPositionAndRotation(engine::Vec3 position, engine::Quat rotation);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _imgReelSymbol;
};
