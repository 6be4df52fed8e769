#pragma once
// The settings page's controller: the page's view does all the work.
#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/settings/SettingsView.h"

class SettingsController : public PassiveController<SettingsModel, SettingsModelData, SettingsView> {};
