#pragma once
// The tutorial's constants: the info bubble's timing, the names that tutorial buttons bear (a view gives
// its button's object that name while the tutorial needs it, and reports the press under the same name),
// and the horse the store tutorial sells.
struct TutorialConfig {
    static constexpr float INFO_BUBBLE_SHOW_ANIMATION_DURATION = 0.3f;
    static constexpr float INFO_BUBBLE_HIDE_ANIMATION_DURATION = 0.3f;

    static constexpr const char* CORE_TUTORIAL_BOOSTER_BUTTON_NAME = "Btn_Tutorial_Booster";
    static constexpr const char* CORE_TUTORIAL_GAMEEND_HOME_BUTTON_NAME = "Btn_Tutorial_GameEnd_Home";
    // Followed by the lobby page's name (Home, Horse, Store ...).
    static constexpr const char* TUTORIAL_MENU_BAR_BUTTON_NAME_PREFIX = "Btn_Menu_Bar_";
    static constexpr const char* STORE_TUTORIAL_FREE_REWARD_BUTTON_NAME = "Btn_Store_Daily_Free_Item";
    static constexpr const char* STORE_TUTORIAL_HORSE_ITEM_BUTTON_NAME = "Btn_Store_Daily_Horse_Item";
    static constexpr const char* STORE_TUTORIAL_HORSE_ID = "id_horse_horsie";
    static constexpr const char* STORE_TUTORIAL_PURCHASE_ITEM_POPUP_PURCHASE_BUTTON_NAME =
        "Btn_Purchase_Item_Popup_Purchase";
    static constexpr const char* STORE_TUTORIAL_PURCHASE_SUCCESS_POPUP_USE_BUTTON_NAME =
        "Btn_Purchase_Success_Popup_Use";
    static constexpr const char* HORSE_CONDITION_TUTORIAL_SLOT_PREPARE_BUTTON_NAME =
        "Btn_Horse_Condition_Slot_Prepare";
    static constexpr const char* TUTORIAL_HOME_PLAY_DERBY_BUTTON_NAME = "Btn_Home_Play_Derby";
    static constexpr const char* TUTORIAL_HOME_PLAY_DERBY_SPRINT_BUTTON_NAME = "Btn_Play_Sprint";
    static constexpr const char* TUTORIAL_HOME_PLAY_LEVEL_POPUP_PLAY_BUTTON_NAME =
        "Btn_Play_Level_Popup_Play";
    static constexpr const char* TUTORIAL_HOME_PLAY_LEVEL_POPUP_MULTIPLIER_BUTTON_NAME =
        "Btn_Play_Level_Popup_Multiplier";
    static constexpr const char* TUTORIAL_BOOSTER_SELECTION_POPUP_BOOSTER_ITEM_PLAY_BUTTON_NAME =
        "Btn_Tutorial_Booster_Item_Play";
};
