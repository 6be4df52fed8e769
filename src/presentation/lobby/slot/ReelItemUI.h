#pragma once
// One reel of the slot machine: nine symbols on a circle about the reel's horizontal axis, 40 degrees
// apart, of which the five on the front half are in view. A spin turns the reel twenty symbols on in an
// eased sequence, recycling the symbol that turns out of view at the top into the one that turns into
// view at the bottom, so that it comes to rest with the stop symbol in the middle. A blur overlay
// fades out over the second half of the spin.
//
// Showing the reel again builds its symbols anew; the old ones are removed first, so a reel that is
// shown on every visit keeps nine.
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "data/config/tutorial/SlotReelData.h"
#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

class ReelSymbolItemUI;

class ReelItemUIData : public framework::ZBehaviourData {
public:
    explicit ReelItemUIData(::SlotReelType slotReelType) : SlotReelType(slotReelType) {}
    // The symbol the reel stops on.
    ::SlotReelType SlotReelType;
    float PreviousBlurIntensity = 0;

    void UpdateSlotReelData(::SlotReelType type) { SlotReelType = type; }
    void UpdatePreviousBlurIntensity(float value) { PreviousBlurIntensity = value; }
};

class ReelItemUI : public framework::ZBehaviour<ReelItemUIData> {
public:
    static constexpr int CURRENT_CIRCLE_PIECE = 9;
    static constexpr int PerRotation = 40;
    static constexpr int StepCount = 20;
    // Symbols whose angle lies in this range are on the back of the reel.
    static constexpr int HiddenRotationFrom = -279;
    static constexpr int HiddenRotationTo = -81;

    struct Widgets {
        engine::RectTransform* ReelItemContainer = nullptr;
        engine::Image* BlurRenderer = nullptr;
        // The circle's radius, in the container's units.
        float Radius = 0;
    };
    void SetWidgets(const Widgets& widgets);

    void Spin(float duration);

    engine::RectTransform* ReelItemContainer() const { return _reelItemItemContainer.get(); }
    engine::Image* BlurRenderer() const { return _blurRenderer.get(); }
    const std::vector<ReelSymbolItemUI*>& Symbols() const { return _reelSymbolItemList; }
    // The symbols in view, the one that leaves next first (from the top of the window to the bottom).
    const std::deque<ReelSymbolItemUI*>& VisibleSymbols() const { return _reelSymbolItemQueue; }
    // The symbol shown in the middle of the window.
    ReelSymbolItemUI* MiddleSymbol() const;
    // The reel type whose sprite a symbol of this reel shows; none for a symbol out of view.
    std::optional<SlotReelType> ShownType(const ReelSymbolItemUI& symbol) const;
    bool IsSpinning() const { return _spin.IsActive(); }
    float ContainerRotation() const { return _angle; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void RemoveSymbols();
    void BuildSymbols();
    void DrawVisibleSymbols(SlotReelType stopType);
    void Step();
    void SetBlur(float intensity);
    void ApplyContainerRotation();
    void ShowSprite(ReelSymbolItemUI& symbol, int spriteIndex);
    int PreviousSpriteIndex(int index) const;

    engine::Ref<engine::RectTransform> _reelItemItemContainer;
    engine::Ref<engine::Image> _blurRenderer;
    float _radius = 0;
    std::vector<std::shared_ptr<engine::Sprite>> _reelSymbolImageList;
    std::deque<ReelSymbolItemUI*> _reelSymbolItemQueue;
    std::vector<ReelSymbolItemUI*> _reelSymbolItemList;
    int _currentReelSymbolIndex = 0;
    // The sprite index each place of the list was last given.
    std::vector<int> _shownSpriteIndex;
    // The container's turn about its horizontal axis, in degrees (it keeps growing more negative).
    float _angle = 0;
    engine::Sequence _spin;
    engine::Tween _blur;
};
