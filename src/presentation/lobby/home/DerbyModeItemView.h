#pragma once
// One derby card on the home page: the mode's caption and logo in the mode's colours, the rewards for
// the first places, the derby's whole distance, its number of rounds and a badge for each horse class
// it admits. The card fills itself once from its configuration each time it is shown; whether the
// derby may be entered is not its business: its Play button asks for the play-level popup, which
// decides. During the derby introduction the Sprint card rises above the tutorial's dim.
#include <string>
#include <string_view>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/home/DerbyModeItemModel.h"
#include "presentation/lobby/tutorial/TutorialRaise.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework

class DerbyModeItemView : public framework::ZView<DerbyModeItemModel, DerbyModeItemModelData> {
public:
    static constexpr const char* TemplateName = "DerbyModeItemView";
    // Followed by the mode's name; the Sprint card's is the one the tutorial points at.
    static constexpr const char* PlayButtonNameFormat = "Btn_Play_{0}";
    static constexpr const char* FirstTouchEvent = "Play_Sprint_touch";
    // The derby-introduction step after which a card's tap no longer counts as the first touch.
    static constexpr int FirstTouchStepId = 3;

    // Registers the card's template with the group "Lobby" (once per run).
    static void RegisterTemplate();
    // Builds the card under `parent` (the template's builder).
    static DerbyModeItemView* Build(engine::Transform* parent);

    struct Widgets {
        engine::GameObject* HorseRating = nullptr;
        framework::BorderedTextUIComponent* ModeCaption = nullptr;
        framework::BorderedTextUIComponent* Distance = nullptr;
        framework::BorderedTextUIComponent* RoundCount = nullptr;
        std::vector<framework::BorderedTextUIComponent*> Rewards;
        engine::Image* Background = nullptr;
        engine::Image* InnerBackground = nullptr;
        engine::Image* Outline = nullptr;
        engine::Image* Logo = nullptr;
        // Badge i stands for the horse class of value i + 1.
        std::vector<engine::GameObject*> ClassBadges;
        framework::ZButton* PlayButton = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // The mode's name with a blank before each inner capital: GrandPrix reads "Grand Prix".
    static std::string ModeCaptionOf(std::string_view modeName);

    framework::ZButton* PlayButton() const { return _playButton.get(); }
    const std::string& ModeCaption() const;
    const std::string& DistanceText() const;
    const std::string& RoundCountText() const;
    std::vector<std::string> RewardTexts() const;
    std::vector<bool> ShownClassBadges() const;
    engine::Image* Background() const { return _background.get(); }
    engine::Image* InnerBackground() const { return _innerBackground.get(); }
    engine::Image* Outline() const { return _outline.get(); }
    engine::Image* Logo() const { return _logo.get(); }
    framework::BorderedTextUIComponent* ModeCaptionText() const { return _modeCaption.get(); }
    bool IsRaised() const { return _raise.IsRaised(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    bool WantsUpdate() const override { return false; }

private:
    void Fill();
    void OnPlayClicked();
    void FollowStep(TutorialPartId partId, const TutorialStepDataPtr& stepData);
    bool IsSprint() const;

    engine::Ref<engine::GameObject> _horseRating;
    engine::Ref<framework::BorderedTextUIComponent> _modeCaption;
    engine::Ref<framework::BorderedTextUIComponent> _distance;
    engine::Ref<framework::BorderedTextUIComponent> _roundCount;
    std::vector<engine::Ref<framework::BorderedTextUIComponent>> _rewards;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _innerBackground;
    engine::Ref<engine::Image> _outline;
    engine::Ref<engine::Image> _logo;
    std::vector<engine::Ref<engine::GameObject>> _classBadges;
    engine::Ref<framework::ZButton> _playButton;
    TutorialRaise _raise;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
    framework::ZEventSubscription _partCompleted;
};
