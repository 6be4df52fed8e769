/*
 * Converts tutorial info bubbles to and from JSON. The converter at the end picks a kind's
 * FromJson by "InfoType"; that builds the concrete object, fills the shared members through
 * ReadBase and then reads its own.
 */
#include "data/config/tutorial/TutorialInfoData.h"

#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;
using framework::ZJson;

void TutorialInfoData::ToJson(Json& j) const {
    j = Json::object();
    j["IsActive"] = IsActive;
    j["InfoType"] = ZJson::ByName(InfoType);
    j["Info"] = Info;
}

// Leaves out InfoType, which the concrete kind's constructor has already fixed.
void TutorialInfoData::ReadBase(const Json& j) {
    ZJson::RequireObject(j, "TutorialInfoData");
    ZJson::Read(j, "IsActive", IsActive);
    ZJson::Read(j, "Info", Info);
}

void TutorialDefaultInfoData::ToJson(Json& j) const {
    // Must come first: the base assigns a new object to j and would wipe members written earlier.
    TutorialInfoData::ToJson(j);
    j["PositionId"] = PositionId;
    j["AllowSkip"] = AllowSkip;
}

std::shared_ptr<TutorialDefaultInfoData> TutorialDefaultInfoData::FromJson(const Json& j) {
    auto info = std::make_shared<TutorialDefaultInfoData>();
    info->ReadBase(j);
    ZJson::Read(j, "PositionId", info->PositionId);
    ZJson::Read(j, "AllowSkip", info->AllowSkip);
    return info;
}

std::shared_ptr<TutorialBoosterInfoData> TutorialBoosterInfoData::FromJson(const Json& j) {
    auto info = std::make_shared<TutorialBoosterInfoData>();
    info->ReadBase(j);
    return info;
}

void to_json(Json& j, const TutorialInfoData& info) {
    info.ToJson(j);
}

JsonSubtypeConverter<TutorialInfoData, TutorialInfoType>& JsonSubtypeHelper::TutorialInfoDataConverter() {
    // Built on the first call and shared by later ones. A new kind needs an entry here to be
    // readable.
    static JsonSubtypeConverter<TutorialInfoData, TutorialInfoType> converter(
        "TutorialInfoData", "InfoType", nullptr,
        {{TutorialInfoType::Default,
          [](const Json& j) -> std::shared_ptr<TutorialInfoData> {
              return TutorialDefaultInfoData::FromJson(j);
          }},
         {TutorialInfoType::Booster, [](const Json& j) -> std::shared_ptr<TutorialInfoData> {
              return TutorialBoosterInfoData::FromJson(j);
          }}});
    return converter;
}
