#pragma once
// The detail of one horse of the stable: its picture (the running horse itself once owned), rating,
// statistics and carrot stamina, and either the button that makes it the horse in use or why it cannot
// be had yet (already in use, look at the daily deals, or the trophies that unlock it). Everything shown
// is read anew at every show; a change of the horse in use only updates the button and the info line.
#include <functional>
#include <memory>
#include <string>

#include "data/config/horse/HorseEnums.h"
#include "data/save/horse/HorseItemData.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace presentation {
class KitFactory;
class KitButton;
}  // namespace presentation
class HorseIdleRig;
class HorseRatingInfoComponent;

struct HorseSelectionPopupData {
    HorseSelectionPopupData(std::shared_ptr<::HorseItemData> horseItemData, bool isHorseAlreadyInUse)
        : HorseItemData(std::move(horseItemData)), IsHorseAlreadyInUse(isHorseAlreadyInUse) {}
    std::shared_ptr<::HorseItemData> HorseItemData;
    bool IsHorseAlreadyInUse;
    void SetIsHorseAlreadyInUse(bool value) { IsHorseAlreadyInUse = value; }
    std::shared_ptr<HorseConditionData> GetConditionData(HorseConditionType type) const {
        return HorseItemData ? HorseItemData->GetConditionData(type) : nullptr;
    }
};

class HorseSelectionPopup {
public:
    static constexpr const char* PopupName = "HorseSelectionPopup";

    struct Services {
        // The trophies that unlock a horse for purchase (0: none).
        std::function<int(const std::string& horseId)> horsePurchaseTrophyCount;
        // Makes the horse the one in use (saves and announces it).
        std::function<void(const std::string& horseId)> activateHorse;
        std::function<void()> hide;
        // The soft-impact haptic, then the sound when one is named.
        std::function<void(const std::string& sound)> buttonFeedback;
        // The stamina tip at that world point, opening from its pivot.
        std::function<void(engine::Vec3 position, engine::Vec2 pivot)> showStaminaToolTip;
    };
    static constexpr const char* UseNowSound = "Lobby_Change_Any_Horse_SfxAudioData";
    static constexpr const char* HideSound = "CommonButton_SFXAudioData";

    // What the popup shows, decided from its data at show time.
    struct Look {
        bool usable = false;
        bool alreadyInUse = false;
        bool checkDailyDeals = false;
        bool reachToUnlockTrophy = false;
        bool lock = false;
        bool skeleton = false;       // the owned horse runs its idle loop
        bool staticPicture = false;  // an unowned horse is a picture with its shadow
        bool staminaContainer = false;
        bool useNowButton = false;
        bool horseInfo = false;
        std::string staminaText;
        std::string staminaTextColor;
        std::string staminaBorderColor;
        std::string reachToUnlockText;
    };

    HorseSelectionPopup(HorseSelectionPopupData data, Services services);

    void Show();
    // The horse in use changed elsewhere: only the button and the info line follow.
    void OnActiveHorseUpdated(const std::string& activeHorseId);
    void OnBtnStaminaClicked();
    void OnBtnUseNowClicked();
    void OnBtnHideClicked();

    const Look& CurrentLook() const { return _look; }
    const HorseSelectionPopupData& Data() const { return _data; }

    // Draws the popup from the interface kit under `parent` (a canvas rectangle), as it looks now; an
    // owned horse idles on its frame.
    void Build(engine::Transform* parent, const presentation::KitFactory& kit);

    // What Build made (none before it, or where the look leaves the piece out).
    HorseRatingInfoComponent* RatingInfo() const { return _rating; }
    HorseIdleRig* IdleRig() const { return _idleRig; }
    presentation::KitButton* StaminaButton() const { return _stamina; }
    presentation::KitButton* UseNowButton() const { return _useNowButton; }
    presentation::KitButton* HideButton() const { return _hideButton; }

private:
    void RefreshState();

    HorseSelectionPopupData _data;
    Services _services;
    Look _look;
    engine::GameObject* _useNow = nullptr;
    engine::GameObject* _info = nullptr;
    HorseRatingInfoComponent* _rating = nullptr;
    HorseIdleRig* _idleRig = nullptr;
    presentation::KitButton* _stamina = nullptr;
    presentation::KitButton* _useNowButton = nullptr;
    presentation::KitButton* _hideButton = nullptr;
    engine::RectTransform* _staminaToolTipPoint = nullptr;
};
