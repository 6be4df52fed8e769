/*
 * Converts a scenery's theme and its seven colours to and from JSON. Writing a theme nests the
 * colour object inside it, and reading goes the same way back through the colour functions. Colour
 * texts are carried as they are, without a check of their format.
 */
#include "data/config/derby/DerbyThemeConfigData.h"

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

// All seven parameters are strings, so two swapped arguments would compile and merely show the
// wrong colours; keep the order equal to the declaration's.
DerbyThemeColorData::DerbyThemeColorData(std::string baseColorCode, std::string tileBackgroundDarkColorCode,
                                         std::string tileBackgroundLightColorCode,
                                         std::string overlayColorCode,
                                         std::string liveStandingBackgroundColorCode,
                                         std::string liveStandingArrowColorCode,
                                         std::string primaryTextColorCode)
    : BaseColorCode(std::move(baseColorCode)),
      TileBackgroundDarkColorCode(std::move(tileBackgroundDarkColorCode)),
      TileBackgroundLightColorCode(std::move(tileBackgroundLightColorCode)),
      OverlayColorCode(std::move(overlayColorCode)),
      LiveStandingBackgroundColorCode(std::move(liveStandingBackgroundColorCode)),
      LiveStandingArrowColorCode(std::move(liveStandingArrowColorCode)),
      PrimaryTextColorCode(std::move(primaryTextColorCode)) {}

void to_json(Json& j, const DerbyThemeColorData& c) {
    j = Json::object();
    j["BaseColorCode"] = c.BaseColorCode;
    j["TileBackgroundDarkColorCode"] = c.TileBackgroundDarkColorCode;
    j["TileBackgroundLightColorCode"] = c.TileBackgroundLightColorCode;
    j["OverlayColorCode"] = c.OverlayColorCode;
    j["LiveStandingBackgroundColorCode"] = c.LiveStandingBackgroundColorCode;
    j["LiveStandingArrowColorCode"] = c.LiveStandingArrowColorCode;
    j["PrimaryTextColorCode"] = c.PrimaryTextColorCode;
}

void from_json(const Json& j, DerbyThemeColorData& c) {
    ZJson::RequireObject(j, "DerbyThemeColorData");
    // A missing colour becomes an empty text instead of failing the load.
    auto text = [&](const char* name) { return ZJson::ReadOr(j, name, std::string()); };
    // Replaces the whole object, so a colour it held before does not survive when the text omits
    // it. The assignment comes after the reads, so a read that throws leaves the old colours in
    // place.
    c = DerbyThemeColorData(text("BaseColorCode"), text("TileBackgroundDarkColorCode"),
                            text("TileBackgroundLightColorCode"), text("OverlayColorCode"),
                            text("LiveStandingBackgroundColorCode"), text("LiveStandingArrowColorCode"),
                            text("PrimaryTextColorCode"));
}

void to_json(Json& j, const DerbyThemeConfigData& theme) {
    j = Json::object();
    // Stored as a name, for example "Sand" rather than 1.
    j["EnvironmentType"] = ZJson::ByName(theme.EnvironmentType);
    j["ThemeColorData"] = theme.ThemeColorData;
}

void from_json(const Json& j, DerbyThemeConfigData& theme) {
    ZJson::RequireObject(j, "DerbyThemeConfigData");
    ZJson::Read(j, "EnvironmentType", theme.EnvironmentType);
    ZJson::Read(j, "ThemeColorData", theme.ThemeColorData);
}
