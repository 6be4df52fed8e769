#pragma once
// A gold or energy reward's cell on a bundle card and in the bundle popup: the glowing coin or energy
// and the amount as a plain number. A large cell stands the number under the picture, a small one
// beside it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
class RewardData;

class BoosterBundleNormalItemView : public engine::Component {
public:
    // Made hidden, of that size at pos from the parent's centre.
    static BoosterBundleNormalItemView* Create(engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                                               bool large);

    // Draws the reward (a reward of another kind keeps the picture and gets no number) and shows the cell.
    void Show(const RewardData& reward);
    void Hide();

    std::string AmountText() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Image> _imgItem;
    engine::Ref<framework::BorderedTextUIComponent> _txtAmount;
};
