/*
 * Creates the four popups of the way into a derby under one pool, in a fixed order, and does
 * nothing without a pool.
 */
#include "presentation/common/playlevel/DerbyEntryPopups.h"

#include "presentation/common/boosteroffer/BoosterGiftPopup.h"
#include "presentation/common/boosteroffer/PurchaseBoosterPopup.h"
#include "presentation/common/boosterselect/BoosterSelectionPopup.h"
#include "presentation/common/playlevel/PlayLevelPopup.h"

void DerbyEntryPopups::Build(engine::Transform* pool) {
    if (!pool)
        return;
    PlayLevelPopup::Create(pool);
    BoosterSelectionPopup::Create(pool);
    BoosterGiftPopup::Create(pool);
    PurchaseBoosterPopup::Create(pool);
}
