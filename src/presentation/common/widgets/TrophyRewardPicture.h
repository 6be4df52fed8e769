#pragma once
// The picture of a trophy level's first reward, as the trophy road and its popup show it: the
// currency's, the energy's, the booster's and the derby mode's own, the set's first avatar for an
// avatar set, and the large trophy for anything else (or when the picture is missing).
#include <memory>

namespace engine {
class Sprite;
}
class RewardData;

struct TrophyRewardPicture {
    static std::shared_ptr<engine::Sprite> Of(const RewardData& reward);
};
