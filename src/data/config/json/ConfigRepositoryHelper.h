#pragma once
// The serializer settings of the configuration repositories' JSON converters: which polymorphic families
// a collection's reader resolves by discriminator. Every call gives new settings.
#include "framework/data/ZJsonSerializerSettings.h"

struct ConfigRepositoryHelper {
    // "DerbyConfig": rounds, play limits, rewards and derbies.
    static framework::ZJsonSerializerSettings CreateDerbyConfigSerializerSettings();
    // "BoosterConfig": boosters.
    static framework::ZJsonSerializerSettings CreateBoosterConfigSerializerSettings();
    // "StoreConfig": store items and rewards.
    static framework::ZJsonSerializerSettings CreateStoreConfigSerializerSettings();
    // "AIConfig": computer racers.
    static framework::ZJsonSerializerSettings CreateAIConfigSerializerSettings();
    // "TrophyConfig": rewards.
    static framework::ZJsonSerializerSettings CreateTrophyConfigSerializerSettings();
    // "TutorialConfig": the core derby's rounds, play limits and rewards, and the info bubbles.
    static framework::ZJsonSerializerSettings CreateTutorialConfigSerializerSettings();
    // "MobileNotificationConfig": the notification kinds.
    static framework::ZJsonSerializerSettings CreateMobileNotificationConfigSerializerSettings();
};
