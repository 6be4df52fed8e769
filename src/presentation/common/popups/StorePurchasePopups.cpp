/*
 * Fills a popup pool with the store's five purchase popups by calling each one's Create with the
 * pool as parent; what Create returns is not kept here, and a null pool creates nothing.
 */
#include "presentation/common/popups/StorePurchasePopups.h"

#include "presentation/common/popups/NotEnoughResourcePopup.h"
#include "presentation/common/popups/ProcessingPurchasePopup.h"
#include "presentation/common/popups/PurchaseFailedPopup.h"
#include "presentation/common/popups/PurchaseItemPopup.h"
#include "presentation/common/popups/PurchaseSuccessPopup.h"

void StorePurchasePopups::Build(engine::Transform* pool) {
    if (!pool)
        return;
    PurchaseItemPopup::Create(pool);
    ProcessingPurchasePopup::Create(pool);
    PurchaseSuccessPopup::Create(pool);
    PurchaseFailedPopup::Create(pool);
    NotEnoughResourcePopup::Create(pool);
}
