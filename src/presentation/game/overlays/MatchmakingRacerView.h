#pragma once
// A line-up card: the racer's horse, "{box}.{name}" in the colour of the horse's rarity, its condition
// bars, its rating badge and the booster it brings, once it has arrived; a running horse and
// "{box}. Coming...." while it is on its way. Its "Show" animation plays when it arrives; when that ends
// the horse stands and the booster badge shows.
#include <memory>
#include <string>
#include <string_view>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/game/overlays/MatchmakingRacerModel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ScalableBorderedTextUIComponent;
}  // namespace framework
namespace app {
class AnimViewController;
}
class MatchmakingHorseInfoConditionItemUI;

class MatchmakingRacerView : public framework::ZView<MatchmakingRacerModel, MatchmakingRacerModelData> {
public:
    static constexpr const char* TemplateName = "MatchmakingRacerView";
    static constexpr float NameBackgroundAlpha = 0.5f;
    static constexpr std::size_t NameLengthLimit = 13;

    struct Parts {
        MatchmakingHorseInfoConditionItemUI* condition = nullptr;
        engine::GameObject* rating = nullptr;
        framework::BorderedTextUIComponent* ratingText = nullptr;
        engine::Image* horse = nullptr;
        framework::ScalableBorderedTextUIComponent* name = nullptr;
        framework::BorderedTextUIComponent* waiting = nullptr;
        engine::GameObject* activeContainer = nullptr;
        engine::GameObject* waitingContainer = nullptr;
        engine::GameObject* booster = nullptr;
        engine::Image* boosterFrame = nullptr;
        engine::Image* boosterBackground = nullptr;
        engine::Image* boosterImage = nullptr;
        app::AnimViewController* animView = nullptr;
    };
    void SetParts(const Parts& parts);

    // "{box}.{name}" cut to the name box's limit, and the waiting line.
    static std::string NameText(int startingBox, const std::string& horseName);
    static std::string WaitingText(int startingBox);

    // The card's arrival animation.
    void PlayShowAnimation();

    // What the card shows now.
    const std::string& ShownName() const;
    std::string ShownWaitingText() const;
    const std::string& HorseAnimation() const { return _horseAnimation; }
    bool IsActiveContainerVisible() const;
    bool IsWaitingContainerVisible() const;
    bool IsBoosterBadgeVisible() const;
    bool IsRatingBadgeVisible() const;
    int ConditionBarCount() const;
    MatchmakingHorseInfoConditionItemUI* Condition() const { return _parts.condition; }
    framework::ScalableBorderedTextUIComponent* Name() const { return _parts.name; }

protected:
    void OnShow() override;
    void OnRefresh() override { ShowContainers(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowCondition();
    void ShowRating();
    void ShowHorse();
    void ShowTexts();
    void ShowBooster();
    void ShowContainers();
    void PlayHorseAnimation(std::string_view animation);
    void OnShowAnimationFinished(app::AnimViewController*, const framework::ZEventArgs&);

    Parts _parts;
    std::shared_ptr<const HorseScriptableConfigData> _horseAppearance;
    std::string _horseAnimation;
    bool _boosterFound = false;
    engine::Vec3 _horseRest{};
    bool _horseRestSet = false;
};
