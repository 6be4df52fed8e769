#pragma once
// The small tile of the timed booster offer: the offered booster on its rank's colours and the time
// left ("Offer ends in" and HH:MM:SS), counted down on the heartbeat while it shows. A tap opens the
// buy-one-booster popup for the offer. Its owner gives it the offer period and shows or hides it.
#include <memory>
#include <string>

#include "data/save/store/StoreData.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"
#include "framework/core/ZEventSubscription.h"
#include "presentation/common/boosteroffer/BoosterTileArt.h"

namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitButton;
}
class StoreBoosterOfferConfigData;

class BoosterDailyDealOfferUIData : public framework::ZBehaviourData {
public:
    // The offer's configuration is read from the booster manager when the tile draws, not kept.
    BoosterDailyDealOfferUIData(
        std::shared_ptr<::StoreBoosterOfferGroupData> storeBoosterOfferGroupData,
        const std::shared_ptr<const StoreBoosterOfferConfigData>& /*boosterOfferConfigData*/)
        : StoreBoosterOfferGroupData(std::move(storeBoosterOfferGroupData)) {}

    std::shared_ptr<::StoreBoosterOfferGroupData> StoreBoosterOfferGroupData;
};

class BoosterDailyDealOfferUI : public framework::ZBehaviour<BoosterDailyDealOfferUIData> {
public:
    static constexpr float Width = 280;
    static constexpr float Height = 170;

    // The tile of Width x Height centred at pos in parent, hidden.
    static BoosterDailyDealOfferUI* Create(engine::Transform* parent, engine::Vec2 pos);
    // "Offer ends in \n" and the time left as HH:MM:SS (the hours of the day, no sign).
    static std::string TimerText(double remainingSeconds);

    void Init();
    void RefreshDailyDealGroup();
    void OnBtnDailyDealClicked();

    presentation::KitButton* DailyDealButton() const { return _btnDailyDeal.get(); }
    std::string TimerLabel() const;

protected:
    void OnShow() override;
    void OnRefresh() override { RefreshText(); }
    void OnHide() override;
    bool WantsUpdate() const override { return false; }

private:
    void RefreshImages();
    void RefreshText();

    engine::Ref<presentation::KitButton> _btnDailyDeal;
    engine::Ref<framework::BorderedTextUIComponent> _txtBoosterDailyDealTimer;
    BoosterTileArt _booster;
    engine::UIEvent<>::Id _clickListener = 0;
    framework::ZEventSubscription _ticked;
};
