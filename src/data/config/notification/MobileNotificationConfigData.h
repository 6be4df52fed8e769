#pragma once
// The local notifications the game schedules when it loses focus: come-back reminders after a wait,
// energy full again, daily deals renewed and daily offer renewed. A family told apart by "Type" (written
// by name); an entry without a known "Type" reads as the plain base record, which no getter hands out.
#include <memory>
#include <string>

#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class MobileNotificationType {
    WaitDuration = 0,
    EnergyRefill = 1,
    DailyDealsRenewed = 2,
    DailyOfferRenewed = 3
};

// The notification channel; its id at the operating system is the value's name. For come-back entries it
// is also the unit of the wait (minutes or days).
enum class LocalNotificationCategoryType { CloseSessionMin = 0, CloseSessionDay = 1 };

// The notification's id at the operating system (there is no 0).
enum class LocalNotificationId {
    NextRace = 1,
    RivalsGaining = 2,
    RidersChallenging = 3,
    HorseNeedsYou = 4,
    RaceCalling = 5,
    SaddleUp = 6,
    HorseReady = 7,
    HorseAttention = 8,
    RivalsSpeeding = 9,
    CompetitorsAwaiting = 10,
    NiceDayToRide = 11,
    HorseLonely = 12,
    FansUpset = 13,
    EnergyRefill = 14,
    NewDeals = 15,
    NewBoosterOffer = 16,
};

template <>
struct framework::ZEnumTable<MobileNotificationType> {
    static constexpr ZEnumEntry<MobileNotificationType> entries[] = {
        {MobileNotificationType::WaitDuration, "WaitDuration"},
        {MobileNotificationType::EnergyRefill, "EnergyRefill"},
        {MobileNotificationType::DailyDealsRenewed, "DailyDealsRenewed"},
        {MobileNotificationType::DailyOfferRenewed, "DailyOfferRenewed"}};
};

template <>
struct framework::ZEnumTable<LocalNotificationCategoryType> {
    static constexpr ZEnumEntry<LocalNotificationCategoryType> entries[] = {
        {LocalNotificationCategoryType::CloseSessionMin, "CloseSessionMin"},
        {LocalNotificationCategoryType::CloseSessionDay, "CloseSessionDay"}};
};

template <>
struct framework::ZEnumTable<LocalNotificationId> {
    static constexpr ZEnumEntry<LocalNotificationId> entries[] = {
        {LocalNotificationId::NextRace, "NextRace"},
        {LocalNotificationId::RivalsGaining, "RivalsGaining"},
        {LocalNotificationId::RidersChallenging, "RidersChallenging"},
        {LocalNotificationId::HorseNeedsYou, "HorseNeedsYou"},
        {LocalNotificationId::RaceCalling, "RaceCalling"},
        {LocalNotificationId::SaddleUp, "SaddleUp"},
        {LocalNotificationId::HorseReady, "HorseReady"},
        {LocalNotificationId::HorseAttention, "HorseAttention"},
        {LocalNotificationId::RivalsSpeeding, "RivalsSpeeding"},
        {LocalNotificationId::CompetitorsAwaiting, "CompetitorsAwaiting"},
        {LocalNotificationId::NiceDayToRide, "NiceDayToRide"},
        {LocalNotificationId::HorseLonely, "HorseLonely"},
        {LocalNotificationId::FansUpset, "FansUpset"},
        {LocalNotificationId::EnergyRefill, "EnergyRefill"},
        {LocalNotificationId::NewDeals, "NewDeals"},
        {LocalNotificationId::NewBoosterOffer, "NewBoosterOffer"}};
};

class MobileNotificationConfigData {
public:
    MobileNotificationConfigData() = default;
    virtual ~MobileNotificationConfigData() = default;

    // Each enumeration member is written by name.
    MobileNotificationType Type = MobileNotificationType::WaitDuration;
    LocalNotificationCategoryType Category = LocalNotificationCategoryType::CloseSessionMin;
    LocalNotificationId NotificationId = LocalNotificationId::NextRace;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    // Put into the notification's intent data as the "title" member of a small JSON object.
    std::string IntentData;

    // The number the notification is scheduled, updated, cancelled and found by. Not in JSON.
    int Id() const { return static_cast<int>(NotificationId); }

    virtual void ToJson(framework::Json& j) const;
    // The members every kind shares.
    void ReadBase(const framework::Json& j);
};

class WaitDurationMobileNotificationConfigData final : public MobileNotificationConfigData {
public:
    WaitDurationMobileNotificationConfigData() { Type = MobileNotificationType::WaitDuration; }

    // In the channel's unit: minutes for CloseSessionMin, days for CloseSessionDay.
    float Duration = 0;
    // Used instead of Duration while TestMode is on.
    float TestDuration = 0;
    bool TestMode = false;

    void ToJson(framework::Json& j) const override;
};

class EnergyRefillMobileNotificationConfigData final : public MobileNotificationConfigData {
public:
    EnergyRefillMobileNotificationConfigData() { Type = MobileNotificationType::EnergyRefill; }
};

class DailyDealsRenewedMobileNotificationConfigData final : public MobileNotificationConfigData {
public:
    DailyDealsRenewedMobileNotificationConfigData() { Type = MobileNotificationType::DailyDealsRenewed; }
};

class DailyOfferRenewedMobileNotificationConfigData final : public MobileNotificationConfigData {
public:
    DailyOfferRenewedMobileNotificationConfigData() { Type = MobileNotificationType::DailyOfferRenewed; }
};

using MobileNotificationConfigDataPtr = std::shared_ptr<MobileNotificationConfigData>;

void to_json(framework::Json& j, const MobileNotificationConfigData& notification);
