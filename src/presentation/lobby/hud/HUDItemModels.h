#pragma once
// Model data and models of the four heads-up display items: gold, slot energy, trophies and the
// player's avatar. The game scene's heads-up display and some popups build the same items.
#include <memory>
#include <utility>

#include "data/config/economy/EnergyConfigData.h"
#include "data/save/profile/ProfileData.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "presentation/lobby/hud/HUDItemData.h"

class CurrencyHUDItemModelData : public framework::ZModelData {
public:
    CurrencyHUDItemModelData(std::shared_ptr<::CurrencyHUDItemData> data, bool refreshTextOnShow)
        : CurrencyHUDItemData(std::move(data)), RefreshTextOnShow(refreshTextOnShow) {}
    std::shared_ptr<::CurrencyHUDItemData> CurrencyHUDItemData;
    // Count the text up when the item is shown.
    bool RefreshTextOnShow;
    void SetPlayAnimationOnShow(bool value) { RefreshTextOnShow = value; }
};

class CurrencyHUDItemModel : public framework::ZModel<CurrencyHUDItemModelData> {
public:
    using ZModel::ZModel;
    ::CurrencyHUDItemData& HUDItemData() const { return *Data->CurrencyHUDItemData; }
    int UpdateCurrentValue(int value) { return HUDItemData().UpdateCurrentValue(value); }
    int UpdatePreviousValue(int value) { return HUDItemData().UpdatePreviousValue(value); }
};

class EnergyHUDItemModelData : public framework::ZModelData {
public:
    explicit EnergyHUDItemModelData(std::shared_ptr<::EnergyHUDItemData> data)
        : EnergyHUDItemData(std::move(data)) {}
    std::shared_ptr<::EnergyHUDItemData> EnergyHUDItemData;
};

class EnergyHUDItemModel : public framework::ZModel<EnergyHUDItemModelData> {
public:
    // Fetches the configuration of the record's energy type from the energy manager.
    explicit EnergyHUDItemModel(std::shared_ptr<EnergyHUDItemModelData> data);
    ::EnergyHUDItemData& HUDItemData() const { return *Data->EnergyHUDItemData; }
    // None without an energy manager or a configuration of that type.
    const std::shared_ptr<const ::EnergyConfigData>& EnergyConfigData() const { return _energyConfigData; }
    // 0 without a configuration.
    int MaxValue() const { return _energyConfigData ? _energyConfigData->MaxValue : 0; }

private:
    std::shared_ptr<const ::EnergyConfigData> _energyConfigData;
};

class TrophyHUDItemModelData : public framework::ZModelData {
public:
    TrophyHUDItemModelData(std::shared_ptr<::TrophyHUDItemData> data, bool refreshTextOnShow)
        : TrophyHUDItemData(std::move(data)), RefreshTextOnShow(refreshTextOnShow) {}
    std::shared_ptr<::TrophyHUDItemData> TrophyHUDItemData;
    bool RefreshTextOnShow;
    void SetPlayAnimationOnShow(bool value) { RefreshTextOnShow = value; }
};

class TrophyHUDItemModel : public framework::ZModel<TrophyHUDItemModelData> {
public:
    using ZModel::ZModel;
    ::TrophyHUDItemData& HUDItemData() const { return *Data->TrophyHUDItemData; }
    int UpdateCurrentValue(int value) { return HUDItemData().UpdateCurrentValue(value); }
    int UpdatePreviousValue(int value) { return HUDItemData().UpdatePreviousValue(value); }
};

class ProfileHUDItemModelData : public framework::ZModelData {
public:
    // Held by reference: the profile manager changes the record in place when an avatar is selected.
    explicit ProfileHUDItemModelData(std::shared_ptr<::AvatarData> avatar) : AvatarData(std::move(avatar)) {}
    std::shared_ptr<::AvatarData> AvatarData;
};

class ProfileHUDItemModel : public framework::ZModel<ProfileHUDItemModelData> {
public:
    using ZModel::ZModel;
};
