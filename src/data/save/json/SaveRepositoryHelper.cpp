#include "data/save/json/SaveRepositoryHelper.h"

#include "data/save/booster/BoosterItemData.h"

using framework::ZJsonSerializerSettings;

ZJsonSerializerSettings SaveRepositoryHelper::CreateBoosterSerializerSettings() {
    ZJsonSerializerSettings settings;
    settings.Add<BoosterItemData>();
    return settings;
}
