/*
 * Prepares the data a play-level popup shows, taking ownership of the passed records and working
 * out the carrot cost once, at construction. A later change to the multiplier or the horse does
 * not update that cost.
 */
#include "managers/derby/PlayLevelPopupData.h"

#include "data/config/derby/FormulaHelper.h"

PlayLevelPopupData::PlayLevelPopupData(std::shared_ptr<HorseItemData> activeHorseItemData,
                                       std::shared_ptr<const ::DerbyConfigData> derbyConfigData,
                                       HorseClass lowestAllowedHorseClass,
                                       std::shared_ptr<::TrophyData> trophyData,
                                       int gameModeUnlockTrophyCount, int derbyMultiplier)
    : ActiveHorseItemData(std::move(activeHorseItemData)),
      DerbyConfigData(std::move(derbyConfigData)),
      LowestAllowedHorseClass(lowestAllowedHorseClass),
      TrophyData(std::move(trophyData)),
      GameModeUnlockTrophyCount(gameModeUnlockTrophyCount),
      DerbyMultiplier(derbyMultiplier) {
    // The members are tested, not the parameters: the shared pointers were moved from in the
    // initializer list and are null by now.
    if (!ActiveHorseItemData || !DerbyConfigData || !ActiveHorseItemData->ConfigData)
        return;
    const auto carrot = ActiveHorseItemData->GetConditionData(HorseConditionType::Carrot);
    if (!carrot)
        return;
    MultipliedHorseCarrotConsume = FormulaHelper::GetMultipliedHorseCarrotConsume(
        ActiveHorseItemData->ConfigData->HorseCarrotConsumeData, carrot->ValueLimit,
        DerbyConfigData->DerbyMode, DerbyMultiplier);
}
