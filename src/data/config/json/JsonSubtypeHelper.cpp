#include "data/config/json/JsonSubtypeHelper.h"

#include "data/config/ai/AIConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/config/derby/PlayLimitConfigData.h"
#include "data/config/derby/RoundConfigData.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/reward/RewardData.h"

using framework::Json;

JsonSubtypeConverter<RoundConfigData, RoundType>& JsonSubtypeHelper::RoundConfigDataConverter() {
    static JsonSubtypeConverter<RoundConfigData, RoundType> converter(
        "RoundConfigData", "RoundType", [](const Json& j) { return RoundConfigData::FromJson(j); },
        {{RoundType::Default, [](const Json& j) { return RoundConfigData::FromJson(j); }},
         {RoundType::Elimination,
          [](const Json& j) -> std::shared_ptr<RoundConfigData> {
              return EliminationRoundConfigData::FromJson(j);
          }},
         {RoundType::Sprint, [](const Json& j) -> std::shared_ptr<RoundConfigData> {
              return SprintRoundConfigData::FromJson(j);
          }}});
    return converter;
}

JsonSubtypeConverter<PlayLimitConfigData, PlayLimitType>& JsonSubtypeHelper::PlayLimitConfigDataConverter() {
    static JsonSubtypeConverter<PlayLimitConfigData, PlayLimitType> converter(
        "PlayLimitConfigData", "PlayLimitType", nullptr,
        {{PlayLimitType::Move,
          [](const Json& j) -> std::shared_ptr<PlayLimitConfigData> {
              return MovePlayLimitConfigData::FromJson(j);
          }},
         {PlayLimitType::Time, [](const Json& j) -> std::shared_ptr<PlayLimitConfigData> {
              return TimePlayLimitConfigData::FromJson(j);
          }}});
    return converter;
}

JsonSubtypeConverter<AIConfigData, GameMode>& JsonSubtypeHelper::AIConfigDataConverter() {
    static JsonSubtypeConverter<AIConfigData, GameMode> converter(
        "AIConfigData", "GameMode", nullptr,
        {{GameMode::Normal, [](const Json& j) -> std::shared_ptr<AIConfigData> {
              return AINormalModeConfigData::FromJson(j);
          }}});
    return converter;
}

JsonSubtypeConverter<DerbyConfigData, GameMode>& JsonSubtypeHelper::DerbyConfigDataConverter() {
    static JsonSubtypeConverter<DerbyConfigData, GameMode> converter(
        "DerbyConfigData", "GameMode", nullptr,
        {{GameMode::Normal, [](const Json& j) -> std::shared_ptr<DerbyConfigData> {
              return NormalModeDerbyConfigData::FromJson(j);
          }}});
    return converter;
}

JsonSubtypeConverter<RewardData, RewardType>& JsonSubtypeHelper::RewardDataConverter() {
    // The reward kinds register here as their records are added.
    static JsonSubtypeConverter<RewardData, RewardType> converter("RewardData", "Type", nullptr, {});
    return converter;
}
