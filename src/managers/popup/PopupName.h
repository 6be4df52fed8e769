/*
 * Gives callers one shared constant for each popup name. The string value is what matters:
 * PopupManager::Init names a popup after its scene object, and Show searches for exactly that
 * text, so an object and its value here must be renamed together. A value that matches no object
 * still compiles; Show then logs that the popup is null and returns false.
 */
#pragma once
// The names of the popups a manager or view may request; each is the name of the popup's scene object.
struct PopupName {
    static constexpr const char* PURCHASEITEM_POPUP_NAME = "PurchaseItemPopup";
    static constexpr const char* PROCESSINGPURCHASE_POPUP_NAME = "ProcessingPurchasePopup";
    static constexpr const char* PURCHASESUCCESS_POPUP_NAME = "PurchaseSuccessPopup";
    static constexpr const char* PURCHASEFAILED_POPUP_NAME = "PurchaseFailedPopup";
    static constexpr const char* PLAYLEVEL_POPUP_NAME = "PlayLevelPopup";
    static constexpr const char* NOTENOUGHRESOURCE_POPUP_NAME = "NotEnoughResourcePopup";
    static constexpr const char* BOOSTERSELECTION_POPUP_NAME = "BoosterSelectionPopup";
    static constexpr const char* BOOSTERGIFT_POPUP_NAME = "BoosterGiftPopup";
    static constexpr const char* PURCHASEBOOSTER_POPUP_NAME = "PurchaseBoosterPopup";
    static constexpr const char* PURCHASEBOOSTERBUNDLE_POPUP_NAME = "PurchaseBoosterBundlePopup";
    static constexpr const char* TROPHYPROGRESS_POPUP_NAME = "TrophyProgressPopup";
    static constexpr const char* PROFILE_POPUP_NAME = "ProfilePopup";
    static constexpr const char* HORSESELECTION_POPUP_NAME = "HorseSelectionPopup";
    static constexpr const char* GAMEPLAYSETTINGS_POPUP_NAME = "GameplaySettingsPopup";
    static constexpr const char* ENERGYREFILL_POPUP_NAME = "EnergyRefillPopup";
    // The whole string is compared, so this never matches UnlockChapterDeniedPopup despite the
    // common start.
    static constexpr const char* UNLOCKCHAPTER_POPUP_NAME = "UnlockChapterPopup";
    static constexpr const char* UNLOCKCHAPTERDENIED_POPUP_NAME = "UnlockChapterDeniedPopup";
    static constexpr const char* EXTRAMOVES_POPUP_NAME = "ExtraMovesPopup";
    static constexpr const char* LEVELFAILED_POPUP_NAME = "LevelFailedPopup";
    static constexpr const char* QUITGAME_POPUP_NAME = "QuitGamePopup";
    // Case counts in the comparison: the value has a capital U in PowerUp, which the constant's
    // own name does not show.
    static constexpr const char* HINTPOWERUP_POPUP_NAME = "HintPowerUpPopup";
    static constexpr const char* BOMBPOWERUP_POPUP_NAME = "BombPowerUpPopup";
    static constexpr const char* TRANSPOSEPOWERUP_POPUP_NAME = "TransposePowerUpPopup";
    static constexpr const char* LETTERSWITCHPOWERUP_POPUP_NAME = "LetterSwitchPowerUpPopup";
};
