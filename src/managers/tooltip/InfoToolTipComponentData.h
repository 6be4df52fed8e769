/*
 * Carries a tool-tip request from the code that decides to show it to the code that draws it. The
 * show event wraps one complete record, while the hide event is empty because it has nothing to
 * select.
 */
#pragma once
// What the tool-tip host draws: the text, the anchor's world position and the side the bubble opens to.
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "framework/core/ZEnum.h"

enum class InfoToolTipDirectionType { DownLeft = 0, DownRight = 1, UpperRight = 2, UpperLeft = 3 };

template <>
struct framework::ZEnumTable<InfoToolTipDirectionType> {
    static constexpr ZEnumEntry<InfoToolTipDirectionType> entries[] = {
        {InfoToolTipDirectionType::DownLeft, "DownLeft"},
        {InfoToolTipDirectionType::DownRight, "DownRight"},
        {InfoToolTipDirectionType::UpperRight, "UpperRight"},
        {InfoToolTipDirectionType::UpperLeft, "UpperLeft"}};
};

struct InfoToolTipComponentData {
    // The text is taken by value and moved, so a caller's temporary string is not copied again.
    InfoToolTipComponentData(std::string info, engine::Vec3 position, InfoToolTipDirectionType directionType)
        : Info(std::move(info)), Position(position), DirectionType(directionType) {}

    std::string Info;
    engine::Vec3 Position;
    InfoToolTipDirectionType DirectionType;
};

// The member shares its type's name, hence the leading :: on the type.
struct InfoToolTipShowEventArgs {
    ::InfoToolTipComponentData InfoToolTipComponentData;
};

struct InfoToolTipHideEventArgs {};
