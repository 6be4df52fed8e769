#pragma once
// The polymorphic record families of the configuration, one shared converter each, built on first use.
// A converter resolves the concrete type only inside a read whose serializer settings list its family
// (ConfigRepositoryHelper); elsewhere it reads the declared base type.
//
// Each family's table of discriminator value to record type is in JsonSubtypeHelper.cpp; a family whose
// records join later gets its converter here and its table entries there.
template <class TBase, class TEnum>
class JsonSubtypeConverter;

class RoundConfigData;
class PlayLimitConfigData;
class AIConfigData;
class DerbyConfigData;
class RewardData;
class BoosterConfigData;
class StoreItemConfigData;
class TutorialInfoData;
class MobileNotificationConfigData;
class TutorialActionData;
enum class RoundType;
enum class PlayLimitType;
enum class GameMode;
enum class RewardType;
enum class BoosterType;
enum class StoreProductType;
enum class TutorialInfoType;
enum class MobileNotificationType;
enum class TutorialActionType;

struct JsonSubtypeHelper {
    // "RoundType": Default 0 (the base itself), Elimination 1, Sprint 2.
    static JsonSubtypeConverter<RoundConfigData, RoundType>& RoundConfigDataConverter();
    // "PlayLimitType" (abstract base): Move 0, Time 1.
    static JsonSubtypeConverter<PlayLimitConfigData, PlayLimitType>& PlayLimitConfigDataConverter();
    // "GameMode" (abstract base): Normal 0; Rush has no record type.
    static JsonSubtypeConverter<AIConfigData, GameMode>& AIConfigDataConverter();
    // "GameMode" (abstract base): Normal 0; Rush has no record type.
    static JsonSubtypeConverter<DerbyConfigData, GameMode>& DerbyConfigDataConverter();
    // "Type" (abstract base): the ten reward kinds.
    static JsonSubtypeConverter<RewardData, RewardType>& RewardDataConverter();
    // "BoosterType": the twelve booster kinds; a record without a known kind is the base itself.
    static JsonSubtypeConverter<BoosterConfigData, BoosterType>& BoosterConfigDataConverter();
    // "StoreProductType" (abstract base): Product 0, Offer 1, DailyDeal 2, Bundle 3, BoosterOffer 4.
    static JsonSubtypeConverter<StoreItemConfigData, StoreProductType>& StoreItemConfigDataConverter();
    // "Type" (abstract base): one record type per tutorial action kind (TutorialActionData.cpp).
    static JsonSubtypeConverter<TutorialActionData, TutorialActionType>& TutorialActionDataConverter();
    // "InfoType" (abstract base): Default 0, Booster 1 (TutorialInfoData.cpp).
    static JsonSubtypeConverter<TutorialInfoData, TutorialInfoType>& TutorialInfoDataConverter();
    // "Type": the four notification kinds; without one, the base itself (MobileNotificationConfigData.cpp).
    static JsonSubtypeConverter<MobileNotificationConfigData, MobileNotificationType>&
    MobileNotificationsConverter();
};
