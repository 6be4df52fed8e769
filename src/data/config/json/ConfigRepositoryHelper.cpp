/*
 * Builds the lists of polymorphic record families whose discriminator may be followed while a
 * configuration collection is read. JsonSubtypeConverter::Read asks the settings of the read in
 * progress for its base type and, when the family is not listed, goes straight to the base reader.
 * Leaving a family out therefore fails the read where the base is abstract, and gives plain base
 * records where it is not.
 */
#include "data/config/json/ConfigRepositoryHelper.h"

#include "data/config/ai/AIConfigData.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/PlayLimitConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "data/config/notification/MobileNotificationConfigData.h"
#include "data/config/reward/RewardData.h"
#include "data/config/store/StoreItemConfigData.h"
#include "data/config/tutorial/TutorialInfoData.h"

using framework::ZJsonSerializerSettings;

ZJsonSerializerSettings ConfigRepositoryHelper::CreateDerbyConfigSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<RoundConfigData>().Add<PlayLimitConfigData>().Add<RewardData>().Add<DerbyConfigData>();
    return settings;
}

ZJsonSerializerSettings ConfigRepositoryHelper::CreateAIConfigSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<AIConfigData>();
    return settings;
}

ZJsonSerializerSettings ConfigRepositoryHelper::CreateTrophyConfigSerializerSettings() {
    ZJsonSerializerSettings settings;
    // RewardData has no base reader, so without this entry the first reward read through its
    // converter would fail the load.
    settings.Add<RewardData>();
    return settings;
}

ZJsonSerializerSettings ConfigRepositoryHelper::CreateBoosterConfigSerializerSettings() {
    ZJsonSerializerSettings settings;
    // BoosterConfigData can be built itself, so without this entry a Bomb booster would read as
    // the base record with no error.
    settings.Add<BoosterConfigData>();
    return settings;
}

ZJsonSerializerSettings ConfigRepositoryHelper::CreateStoreConfigSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<StoreItemConfigData>().Add<RewardData>();
    return settings;
}

ZJsonSerializerSettings ConfigRepositoryHelper::CreateTutorialConfigSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<RoundConfigData>().Add<PlayLimitConfigData>().Add<RewardData>().Add<TutorialInfoData>();
    return settings;
}

ZJsonSerializerSettings ConfigRepositoryHelper::CreateMobileNotificationConfigSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<MobileNotificationConfigData>();
    return settings;
}
