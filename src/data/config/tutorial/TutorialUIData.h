/*
 * Holds the presentation of one tutorial step as plain data, together with the enum name tables
 * and JSON functions that carry it to and from configuration text. The step record gathers one
 * block per kind of visual: most are shared pointers that may be null, while the click blockers
 * are a plain value. Enums travel by name, so the tables are part of the stored format as much as
 * the member names are.
 */
#pragma once
// What a tutorial step shows: the info bubble, the objects raised above the overlay, the click blockers,
// the overlay and the pointing hand.
#include <memory>
#include <vector>

#include "data/config/tutorial/TutorialInfoData.h"
#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

// The objects a view raises above the tutorial overlay while a step runs.
enum class TutorialHighlightObjectType {
    // Numbers are explicit, but ZJson::ByName writes the name from the table below, so the text in
    // a configuration depends on the row and not on the number.
    GameplayProgressInfoBoosterView = 0,
    GameEndRacerRankingBoardContainer = 1,
    GameEndHomeButton = 2,
    StoreMenuBarItemView = 3,
    StoreFreeDailyDealItemView = 4,
    StoreDailyDealHorseItemView = 5,
    HorseMenuBarItemView = 6,
    HorseInfoView = 7,
    HorseConditionSlotContainer = 8,
    HorseConditionEnergyProgressContainer = 9,
    HorseConditionSlotPrepareButton = 10,
    HorseInfoConditionItemUI_Carrot = 11,
    HorseInfoConditionItemUI_Brush = 12,
    HorseInfoConditionItemUI_Horseshoe = 13,
    HomeMenuBarItemView = 14,
    HomeMenuPlayDerbyButton = 15,
    HomeMenuPlaySprintButton = 16,
    BoosterSelectionPopupBoosterItem = 17,
    PlayLevelPopupMultiplierRewardContainer = 18,
};

// The default of TutorialHandData is Up, the value 0.
enum class HandDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// Pairs each enumerator with its text. An enumerator added above needs a row here too, and
// changing a row's text changes what configurations must contain.
template <>
struct framework::ZEnumTable<TutorialHighlightObjectType> {
    using T = TutorialHighlightObjectType;
    // The rows follow the order of the enumerators, which keeps a missing one easy to spot.
    static constexpr ZEnumEntry<T> entries[] = {
        {T::GameplayProgressInfoBoosterView, "GameplayProgressInfoBoosterView"},
        {T::GameEndRacerRankingBoardContainer, "GameEndRacerRankingBoardContainer"},
        {T::GameEndHomeButton, "GameEndHomeButton"},
        {T::StoreMenuBarItemView, "StoreMenuBarItemView"},
        {T::StoreFreeDailyDealItemView, "StoreFreeDailyDealItemView"},
        {T::StoreDailyDealHorseItemView, "StoreDailyDealHorseItemView"},
        {T::HorseMenuBarItemView, "HorseMenuBarItemView"},
        {T::HorseInfoView, "HorseInfoView"},
        {T::HorseConditionSlotContainer, "HorseConditionSlotContainer"},
        {T::HorseConditionEnergyProgressContainer, "HorseConditionEnergyProgressContainer"},
        {T::HorseConditionSlotPrepareButton, "HorseConditionSlotPrepareButton"},
        {T::HorseInfoConditionItemUI_Carrot, "HorseInfoConditionItemUI_Carrot"},
        {T::HorseInfoConditionItemUI_Brush, "HorseInfoConditionItemUI_Brush"},
        {T::HorseInfoConditionItemUI_Horseshoe, "HorseInfoConditionItemUI_Horseshoe"},
        {T::HomeMenuBarItemView, "HomeMenuBarItemView"},
        {T::HomeMenuPlayDerbyButton, "HomeMenuPlayDerbyButton"},
        {T::HomeMenuPlaySprintButton, "HomeMenuPlaySprintButton"},
        {T::BoosterSelectionPopupBoosterItem, "BoosterSelectionPopupBoosterItem"},
        {T::PlayLevelPopupMultiplierRewardContainer, "PlayLevelPopupMultiplierRewardContainer"}};
};

// Same arrangement for the hand: Left is stored as "Left", not as 2.
template <>
struct framework::ZEnumTable<HandDirection> {
    static constexpr ZEnumEntry<HandDirection> entries[] = {{HandDirection::Up, "Up"},
                                                            {HandDirection::Down, "Down"},
                                                            {HandDirection::Left, "Left"},
                                                            {HandDirection::Right, "Right"}};
};

// An empty list is valid and simply names no object.
class TutorialHighlightData {
public:
    // Written by name.
    std::vector<TutorialHighlightObjectType> ObjectTypeList;
};

class TutorialClickBlockerData {
public:
    // The blocker over the interface.
    bool ActivateUIClickBlocker = false;
    // The blocker over the board and the scene.
    bool Activate2DClickBlocker = false;
};

// The defaults are the quiet case: not allowed to show, and clear.
class TutorialOverlayData {
public:
    bool AllowShowOverlay = false;
    // 0 (clear) to 1 (opaque).
    float OverlayAlpha = 0;
};

class TutorialHandData {
public:
    // Content checks require this to be true on a configured step that waits for a button click,
    // so that the player is pointed to the button.
    bool AllowShow = false;
    // Written by name.
    HandDirection Direction = HandDirection::Up;
};

class TutorialUIData {
public:
    // Absent members show nothing of their kind.
    TutorialInfoDataPtr InfoData;
    // Copying a TutorialUIData copies the pointers, so both copies refer to the same highlight,
    // overlay and hand objects.
    std::shared_ptr<TutorialHighlightData> HighlightData;
    // Not a pointer, so it cannot be absent: a step that says nothing about blockers has both
    // switches off.
    TutorialClickBlockerData ClickBlockerData;
    std::shared_ptr<TutorialOverlayData> OverlayData;
    std::shared_ptr<TutorialHandData> HandData;
};

// These functions stand in the same namespace as the classes, where argument-dependent lookup
// finds them. Their names and signatures must therefore stay in this form.
void to_json(framework::Json& j, const TutorialHighlightData& highlight);
void from_json(const framework::Json& j, TutorialHighlightData& highlight);
void to_json(framework::Json& j, const TutorialClickBlockerData& blocker);
void from_json(const framework::Json& j, TutorialClickBlockerData& blocker);
void to_json(framework::Json& j, const TutorialOverlayData& overlay);
void from_json(const framework::Json& j, TutorialOverlayData& overlay);
void to_json(framework::Json& j, const TutorialHandData& hand);
void from_json(const framework::Json& j, TutorialHandData& hand);
void to_json(framework::Json& j, const TutorialUIData& ui);
// The info bubble is read with the info family's converter.
void from_json(const framework::Json& j, TutorialUIData& ui);
