/*
 * Creates serializer settings that each list one polymorphic base type, so a reader given them
 * resolves the concrete class for that family and for no other.
 */
#include "data/save/json/SaveRepositoryHelper.h"

#include "data/save/booster/BoosterItemData.h"
#include "data/tutorial/TutorialActionData.h"

using framework::ZJsonSerializerSettings;

ZJsonSerializerSettings SaveRepositoryHelper::CreateBoosterSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<BoosterItemData>();
    return settings;
}

ZJsonSerializerSettings SaveRepositoryHelper::CreateTutorialDataSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<TutorialActionData>();
    return settings;
}
