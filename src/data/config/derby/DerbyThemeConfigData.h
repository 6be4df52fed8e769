#pragma once
// The colours of a derby's scenery. Each is a hexadecimal colour text the game scene applies.
#include <memory>
#include <string>

#include "data/config/derby/DerbyEnums.h"
#include "framework/data/ZJsonFwd.h"

class DerbyThemeColorData {
public:
    DerbyThemeColorData() = default;
    DerbyThemeColorData(std::string baseColorCode, std::string tileBackgroundDarkColorCode,
                        std::string tileBackgroundLightColorCode, std::string overlayColorCode,
                        std::string liveStandingBackgroundColorCode, std::string liveStandingArrowColorCode,
                        std::string primaryTextColorCode);

    // Behind the game scene's screens.
    std::string BaseColorCode;
    // The dark and light cells under the board's tiles.
    std::string TileBackgroundDarkColorCode;
    std::string TileBackgroundLightColorCode;
    // The round result overlay's background.
    std::string OverlayColorCode;
    // The live standing items.
    std::string LiveStandingBackgroundColorCode;
    std::string LiveStandingArrowColorCode;
    // The result overlay's texts.
    std::string PrimaryTextColorCode;
};

class DerbyThemeConfigData {
public:
    // Written by name.
    ::EnvironmentType EnvironmentType = ::EnvironmentType::Day;
    DerbyThemeColorData ThemeColorData;
};

using DerbyThemeConfigDataPtr = std::shared_ptr<DerbyThemeConfigData>;

void to_json(framework::Json& j, const DerbyThemeColorData& colors);
void from_json(const framework::Json& j, DerbyThemeColorData& colors);
void to_json(framework::Json& j, const DerbyThemeConfigData& theme);
void from_json(const framework::Json& j, DerbyThemeConfigData& theme);
