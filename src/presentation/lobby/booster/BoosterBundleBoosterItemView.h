#pragma once
// A booster reward's cell on a bundle card and in the bundle popup: the booster on the colour of its
// rank in its rank's frame, the amount ("x2"), the Diamond tier pips, and for a booster the player has
// not unlocked yet the lock and the "OPEN NOW" ribbon.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
class BoosterItemData;
class BoosterItemRewardData;

class BoosterBundleBoosterItemView : public engine::Component {
public:
    static constexpr int MaxPips = 3;
    static constexpr float OpenNowFontSize = 28;  // the least text size of the interface

    // Made hidden, of that size at pos from the parent's centre.
    static BoosterBundleBoosterItemView* Create(engine::Transform* parent, engine::Vec2 pos,
                                                engine::Vec2 size);

    // Draws the reward over the player's booster of its type (none: drawn as a locked Bronze one) and
    // shows the cell.
    void Show(const BoosterItemRewardData& reward, const BoosterItemData* booster);
    void Hide();

    std::string AmountText() const;
    bool IsLockShown() const;
    int ShownPips() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Image> _imgBg;
    engine::Ref<engine::Image> _imgFrame;
    engine::Ref<engine::Image> _imgBooster;
    engine::Ref<framework::BorderedTextUIComponent> _txtAmount;
    engine::Ref<engine::GameObject> _goOpenNow;
    engine::Ref<engine::GameObject> _goLock;
    std::vector<engine::Ref<engine::GameObject>> _pips;
    float _boosterInset = 0;
    float _ribbonTop = 0;  // from the tile's lower edge
};
