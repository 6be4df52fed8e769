#pragma once
// The serializer settings of the saved collections' JSON converters: which polymorphic families a
// collection's reader resolves by discriminator. Every call gives new settings.
#include "framework/data/ZJsonSerializerSettings.h"

struct SaveRepositoryHelper {
    // "Booster": booster items.
    static framework::ZJsonSerializerSettings CreateBoosterSerializerSettings();
    // "Tutorial": the tutorial action records of its parts and steps.
    static framework::ZJsonSerializerSettings CreateTutorialDataSerializerSettings();
};
