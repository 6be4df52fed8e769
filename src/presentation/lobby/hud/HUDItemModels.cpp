/*
 * Looks up the energy configuration once, at construction; without managers, data or a record it
 * stays empty and the maximum reads as 0.
 */
#include "presentation/lobby/hud/HUDItemModels.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/energy/EnergyManager.h"

EnergyHUDItemModel::EnergyHUDItemModel(std::shared_ptr<EnergyHUDItemModelData> data)
    : ZModel(std::move(data)) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (managers && managers->Energy() && Data && Data->EnergyHUDItemData)
        _energyConfigData = managers->Energy()->GetEnergyConfigData(Data->EnergyHUDItemData->EnergyType);
}
