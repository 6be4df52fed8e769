/*
 * Compares the pivot strictly with 0.5 on each axis, so exact middles match neither side.
 */
#include "managers/tooltip/ToolTipHelper.h"

InfoToolTipDirectionType ToolTipHelper::GetToolTipInfoDirection(engine::Vec2 pivot) {
    if (pivot.x < 0.5f)
        return pivot.y > 0.5f ? InfoToolTipDirectionType::UpperLeft : InfoToolTipDirectionType::DownLeft;
    if (pivot.x > 0.5f) {
        if (pivot.y > 0.5f)
            return InfoToolTipDirectionType::UpperRight;
        if (pivot.y < 0.5f)
            return InfoToolTipDirectionType::DownRight;
    }
    // Pivots (0.5, 0.9) and (0.8, 0.5) both end here.
    return InfoToolTipDirectionType::DownLeft;
}
