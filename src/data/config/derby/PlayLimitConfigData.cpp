/*
 * Builds and writes the two kinds of play limit. Writing starts at the free function, which calls
 * the virtual ToJson, so a limit held by its base class still writes the members of its own kind.
 * Reading is done by each kind's FromJson, so the caller must have chosen the kind first.
 */
#include "data/config/derby/PlayLimitConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

void PlayLimitConfigData::ToJson(Json& j) const {
    // An existing object is kept along with its members; anything else is replaced, so the derived
    // classes can add to the result.
    if (!j.is_object())
        j = Json::object();
    j["PlayLimitType"] = ZJson::ByName(PlayLimitType);
    j["IsActive"] = IsActive;
}

void to_json(Json& j, const PlayLimitConfigData& limit) {
    limit.ToJson(j);
}

MovePlayLimitConfigData::MovePlayLimitConfigData(::PlayLimitType /*playLimitType*/, bool isActive,
                                                 int moveCount)
    : PlayLimitConfigData(::PlayLimitType::Move, isActive), MoveCount(moveCount) {}

void MovePlayLimitConfigData::ToJson(Json& j) const {
    PlayLimitConfigData::ToJson(j);
    j["MoveCount"] = MoveCount;
}

std::shared_ptr<MovePlayLimitConfigData> MovePlayLimitConfigData::FromJson(const Json& j) {
    ZJson::RequireObject(j, "MovePlayLimitConfigData");
    // The kind read here is dropped by the constructor, so a text saying "Time" still builds a
    // Move limit. Without IsActive the limit is off.
    return std::make_shared<MovePlayLimitConfigData>(ZJson::ReadOr(j, "PlayLimitType", ::PlayLimitType::Move),
                                                     ZJson::ReadOr(j, "IsActive", false),
                                                     ZJson::ReadOr(j, "MoveCount", 0));
}

TimePlayLimitConfigData::TimePlayLimitConfigData(::PlayLimitType /*playLimitType*/, bool isActive,
                                                 ::TimePlayLimitType timePlayLimitType, int duration)
    : PlayLimitConfigData(::PlayLimitType::Time, isActive),
      TimePlayLimitType(timePlayLimitType),
      Duration(duration) {}

void TimePlayLimitConfigData::ToJson(Json& j) const {
    PlayLimitConfigData::ToJson(j);
    // Written by number, unlike PlayLimitType: LastChance gives 1.
    j["TimePlayLimitType"] = ZJson::ByNumber(TimePlayLimitType);
    j["Duration"] = Duration;
}

std::shared_ptr<TimePlayLimitConfigData> TimePlayLimitConfigData::FromJson(const Json& j) {
    ZJson::RequireObject(j, "TimePlayLimitConfigData");
    return std::make_shared<TimePlayLimitConfigData>(
        ZJson::ReadOr(j, "PlayLimitType", ::PlayLimitType::Time), ZJson::ReadOr(j, "IsActive", false),
        ZJson::ReadOr(j, "TimePlayLimitType", ::TimePlayLimitType::Default), ZJson::ReadOr(j, "Duration", 0));
}
