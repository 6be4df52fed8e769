#pragma once
// Which way the info bubble opens, from the anchor's pivot (0 to 1 on each axis).
#include "engine/core/Math.h"
#include "managers/tooltip/InfoToolTipComponentData.h"

struct ToolTipHelper {
    // Left of centre: up when above the middle, else down. Right of centre: up above the middle, down
    // below it, down-left exactly on it. Exactly centred: down-left.
    static InfoToolTipDirectionType GetToolTipInfoDirection(engine::Vec2 pivot);
};
