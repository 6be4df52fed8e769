/*
 * Pairs a shared, read-only derby configuration with the card's own list of admitted classes,
 * which the model exposes to the view by reference.
 */
#pragma once
// A derby card's record: the derby's configuration and the horse classes it admits.
#include <memory>
#include <utility>
#include <vector>

#include "data/config/derby/DerbyConfigData.h"
#include "data/config/horse/HorseEnums.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"

class DerbyModeItemModelData : public framework::ZModelData {
public:
    DerbyModeItemModelData(std::shared_ptr<const ::DerbyConfigData> derbyConfigData,
                           std::vector<HorseClass> allowedHorseClassList)
        : DerbyConfigData(std::move(derbyConfigData)),
          AllowedHorseClassList(std::move(allowedHorseClassList)) {}

    // The leading :: is needed because the member carries the same name as its type.
    std::shared_ptr<const ::DerbyConfigData> DerbyConfigData;
    std::vector<HorseClass> AllowedHorseClassList;
};

class DerbyModeItemModel : public framework::ZModel<DerbyModeItemModelData> {
public:
    using ZModel::ZModel;
    // Reads Data without a null check, so the model needs its record first; the configuration
    // pointer itself may be null, and the view checks it.
    const std::shared_ptr<const ::DerbyConfigData>& DerbyConfigData() const { return Data->DerbyConfigData; }
    const std::vector<HorseClass>& AllowedHorseClassList() const { return Data->AllowedHorseClassList; }
};
