/*
 * Converts a tutorial step's presentation to JSON and back. The block for the whole step writes
 * its parts under their own keys and reads them back one at a time, handing the info bubble to a
 * converter that settles its concrete type. Enum members are written by name, so their text
 * depends on the name tables in the header. Each reader first demands an object and names its own
 * type while doing so.
 */
#include "data/config/tutorial/TutorialUIData.h"

#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const TutorialHighlightData& highlight) {
    j = Json::object();
    j["ObjectTypeList"] = ZJson::ByName(highlight.ObjectTypeList);
}

void from_json(const Json& j, TutorialHighlightData& highlight) {
    ZJson::RequireObject(j, "TutorialHighlightData");
    ZJson::Read(j, "ObjectTypeList", highlight.ObjectTypeList);
}

void to_json(Json& j, const TutorialClickBlockerData& blocker) {
    j = Json::object();
    j["ActivateUIClickBlocker"] = blocker.ActivateUIClickBlocker;
    j["Activate2DClickBlocker"] = blocker.Activate2DClickBlocker;
}

void from_json(const Json& j, TutorialClickBlockerData& blocker) {
    ZJson::RequireObject(j, "TutorialClickBlockerData");
    ZJson::Read(j, "ActivateUIClickBlocker", blocker.ActivateUIClickBlocker);
    ZJson::Read(j, "Activate2DClickBlocker", blocker.Activate2DClickBlocker);
}

void to_json(Json& j, const TutorialOverlayData& overlay) {
    j = Json::object();
    j["AllowShowOverlay"] = overlay.AllowShowOverlay;
    j["OverlayAlpha"] = overlay.OverlayAlpha;
}

void from_json(const Json& j, TutorialOverlayData& overlay) {
    ZJson::RequireObject(j, "TutorialOverlayData");
    ZJson::Read(j, "AllowShowOverlay", overlay.AllowShowOverlay);
    ZJson::Read(j, "OverlayAlpha", overlay.OverlayAlpha);
}

void to_json(Json& j, const TutorialHandData& hand) {
    j = Json::object();
    j["AllowShow"] = hand.AllowShow;
    j["Direction"] = ZJson::ByName(hand.Direction);
}

void from_json(const Json& j, TutorialHandData& hand) {
    ZJson::RequireObject(j, "TutorialHandData");
    ZJson::Read(j, "AllowShow", hand.AllowShow);
    ZJson::Read(j, "Direction", hand.Direction);
}

void to_json(Json& j, const TutorialUIData& ui) {
    j = Json::object();
    j["InfoData"] = ConfigJson::Write(ui.InfoData);
    j["HighlightData"] = ConfigJson::Write(ui.HighlightData);
    // This part is held by value, so there is no absent case to write: the object is filled
    // straight into the new key.
    to_json(j["ClickBlockerData"], ui.ClickBlockerData);
    j["OverlayData"] = ConfigJson::Write(ui.OverlayData);
    j["HandData"] = ConfigJson::Write(ui.HandData);
}

void from_json(const Json& j, TutorialUIData& ui) {
    ZJson::RequireObject(j, "TutorialUIData");
    // A missing or null bubble leaves ui.InfoData as it was, which is null for a freshly made
    // record.
    if (const Json* info = ZJson::Find(j, "InfoData"); info && !info->is_null()) {
        try {
            // The member is a pointer to a family of types, so the converter has to choose which
            // one to build from the JSON.
            ui.InfoData = JsonSubtypeHelper::TutorialInfoDataConverter().Read(*info);
        } catch (const std::exception& e) {
            // Puts the member's name in front of the converter's message, so the error tells where
            // in the step the bad text lies.
            ZJson::Fail(std::string("\"InfoData\": ") + e.what());
        }
    }
    ConfigJson::ReadRecord(j, "HighlightData", ui.HighlightData);
    // An explicit null is treated like a missing key, leaving both switches at their present
    // values.
    if (const Json* blocker = ZJson::Find(j, "ClickBlockerData"); blocker && !blocker->is_null())
        ZJson::Read(j, "ClickBlockerData", ui.ClickBlockerData);
    ConfigJson::ReadRecord(j, "OverlayData", ui.OverlayData);
    ConfigJson::ReadRecord(j, "HandData", ui.HandData);
}
