#pragma once
// The safe-area offsets a lobby page lays itself out by. Where the safe area cuts into the reference
// screen the page host already fits each whole page into the band left between the heads-up display
// and the menu bar (MenuContainerView::FitToSafeBand), so a page takes only the room a taller screen
// gives beyond the reference (offsets outward) and none of the cut.
#include <algorithm>

#include "services/screen/UIHelper.h"

namespace lobbypage {

inline float TopSafeOffset() {
    return std::max(0.0f, app::UIHelper::GetTopSafeOffset());
}
inline float BottomSafeOffset() {
    return std::min(0.0f, app::UIHelper::GetBottomSafeOffset());
}

}  // namespace lobbypage
