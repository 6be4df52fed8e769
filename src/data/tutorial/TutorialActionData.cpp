/*
 * Gives the tutorial's action records their shared answers, their comparison and copying, and
 * their JSON form. The public methods of the base do what is common to the kinds, such as logging,
 * the type check or carrying over the counters, and leave the rest to the kind's protected
 * override. On saving, to_json dispatches to the kind's ToJson, which writes its own members and
 * then calls the base for the counters. On loading, ReadTutorialActionData hands the member to one
 * shared converter, whose table maps each Type to a reader function that builds the record through
 * its constructor.
 */
#include "data/tutorial/TutorialActionData.h"

#include <typeinfo>

#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "framework/data/ZJson.h"
#include "framework/log/ZLogger.h"

using framework::EnumCodec;
using framework::Json;
using framework::ZJson;

namespace {
constexpr const char* kChannel = "TutorialLog";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string TypeText(TutorialActionType type) {
    return "(Type: " + EnumCodec::NameOrNumber(type) + ")";
}

void LogActionAnswer(TutorialActionType type, const char* what, bool answer) {
    framework::ZLogger::Log("(TutorialActionData - TutorialActionType: " + EnumCodec::NameOrNumber(type) +
                                ") - " + what + ": " + BoolText(answer),
                            kChannel, framework::LogLevel::Log);
}

int Count(const Json& j) {
    return ZJson::ReadOr(j, "ActionCount", 0);
}

// The constructors' default target of 1 does not apply to records read from JSON: a missing
// ActionCountTarget is passed on as 0, and with a count of 0 the test 0 >= 0 then allows at once.
int Target(const Json& j) {
    return ZJson::ReadOr(j, "ActionCountTarget", 0);
}
}  // namespace

// The answer comes from OnAllowStart, which compares the two counters and changes neither. With a
// target of 2, a first increase by 1 leaves 1 >= 2 false and a second makes 2 >= 2 true; further
// increases keep it true.
bool TutorialActionData::AllowStart() {
    const bool answer = OnAllowStart();
    LogActionAnswer(Type, "AllowStart", answer);
    return answer;
}

bool TutorialActionData::AllowComplete() {
    const bool answer = OnAllowComplete();
    LogActionAnswer(Type, "AllowComplete", answer);
    return answer;
}

bool TutorialActionData::IsEqual(const TutorialActionData& other) const {
    // Compares the dynamic types, so PopupShow and PopupHide differ although they share a
    // template. The overrides of OnIsEqual use static_cast with no check of their own, so they
    // must only be reached through this test.
    if (typeid(*this) != typeid(other))
        return false;
    return OnIsEqual(other);
}

TutorialActionDataPtr TutorialActionData::Copy() const {
    TutorialActionDataPtr copy = OnCopy();
    copy->Type = Type;
    // OnCopy builds the record with the constructor defaults, count 0 and target 1, so the
    // counters have to be carried over here. For WaitDuration this also keeps the length of the
    // wait: the copy of a 3 second wait would otherwise last 1 second and no longer equal its
    // source.
    copy->ActionCount = ActionCount;
    copy->ActionCountTarget = ActionCountTarget;
    return copy;
}

std::string TutorialActionData::ToString() const {
    return TypeText(Type);
}

void TutorialActionData::ToJson(Json& j) const {
    // An override has already filled j with its own members, so an existing object is kept; for
    // the kinds without an override, j may still be another value and is made an object first.
    if (!j.is_object())
        j = Json::object();
    j["Type"] = ZJson::ByName(Type);
    j["ActionCount"] = ActionCount;
    j["ActionCountTarget"] = ActionCountTarget;
}

bool TutorialActionDataButtonClick::OnIsEqual(const TutorialActionData& other) const {
    const auto& report = static_cast<const TutorialActionDataButtonClick&>(other);
    // The button type has to match before the name counts: a ZButton named Play does not equal a
    // ZButton_FullScreen named Play. The leading :: below is needed because the member
    // TutorialButtonType hides the enum of the same name inside the class.
    if (TutorialButtonType != report.TutorialButtonType)
        return false;
    return TutorialButtonType == ::TutorialButtonType::TutorialButton_FullScreen ||
           ButtonName == report.ButtonName;
}

TutorialActionDataPtr TutorialActionDataButtonClick::OnCopy() const {
    return std::make_shared<TutorialActionDataButtonClick>(TutorialButtonType, ButtonName);
}

std::string TutorialActionDataButtonClick::ToString() const {
    return TypeText(Type) + ", (Button: " + ButtonName + ")";
}

void TutorialActionDataButtonClick::ToJson(Json& j) const {
    j = Json::object();
    j["Type"] = ZJson::ByName(Type);
    j["TutorialButtonType"] = ZJson::ByName(TutorialButtonType);
    j["ButtonName"] = ButtonName;
    // Has to come after the reset of j above, which would otherwise wipe the counters. The base
    // writes Type again with the same value.
    TutorialActionData::ToJson(j);
}

template <TutorialActionType TKind>
std::string TutorialActionDataPopup<TKind>::ToString() const {
    return TypeText(this->Type) + ", (Popup: " + PopupName + ")";
}

template <TutorialActionType TKind>
void TutorialActionDataPopup<TKind>::ToJson(Json& j) const {
    j = Json::object();
    j["Type"] = ZJson::ByName(this->Type);
    j["PopupName"] = PopupName;
    TutorialActionData::ToJson(j);
}

template <TutorialActionType TKind>
std::string TutorialActionDataMenu<TKind>::ToString() const {
    return TypeText(this->Type) + ", (Menu: " + EnumCodec::NameOrNumber(MenuId) + ")";
}

template <TutorialActionType TKind>
void TutorialActionDataMenu<TKind>::ToJson(Json& j) const {
    j = Json::object();
    j["Type"] = ZJson::ByName(this->Type);
    j["MenuId"] = ZJson::ByName(MenuId);
    TutorialActionData::ToJson(j);
}

// The template members above are defined in this source file alone, so these instantiations
// provide them to other files that use the four kinds. A new kind built on either template needs
// its own line here, or its ToString and ToJson may fail to link.
template class TutorialActionDataPopup<TutorialActionType::PopupShow>;
template class TutorialActionDataPopup<TutorialActionType::PopupHide>;
template class TutorialActionDataMenu<TutorialActionType::MenuShow>;
template class TutorialActionDataMenu<TutorialActionType::MenuHide>;

std::string TutorialActionDataWaitDuration::ToString() const {
    return TypeText(Type) + ", (Duration: " + std::to_string(ActionCountTarget) + ")";
}

void TutorialActionDataWaitDuration::ToJson(Json& j) const {
    j = Json::object();
    j["Type"] = ZJson::ByName(Type);
    j["AllowTapToContinue"] = AllowTapToContinue;
    TutorialActionData::ToJson(j);
}

bool TutorialActionDataBlastTiles::OnIsEqual(const TutorialActionData& other) const {
    const auto& report = static_cast<const TutorialActionDataBlastTiles&>(other);
    // A trigger or report without both cells cannot be matched against a switch.
    if (!BlastTilesData || !report.BlastTilesData)
        return false;
    const auto& s = BlastTilesData->SelectedBlastTileIndexData;
    const auto& w = BlastTilesData->SwitchedBlastTileIndexData;
    const auto& s2 = report.BlastTilesData->SelectedBlastTileIndexData;
    const auto& w2 = report.BlastTilesData->SwitchedBlastTileIndexData;
    if (!s || !w || !s2 || !w2)
        return false;
    // Both halves must hold, but one reported cell may satisfy both. Trigger cells (2,3) and
    // (2,4), as column and row, match a report of (2,4) and (2,3) through column 2. They also
    // match (2,7) switched with (5,7), because the first of these lies in column 2. A report of
    // (5,6) and (6,6) shares no column or row with (2,3), so the answer is false.
    return (s->IsInLine(*s2) || s->IsInLine(*w2)) && (w->IsInLine(*s2) || w->IsInLine(*w2));
}

void TutorialActionDataBlastTiles::ToJson(Json& j) const {
    j = Json::object();
    j["Type"] = ZJson::ByName(Type);
    j["BlastTilesData"] = BlastTilesData ? Json(*BlastTilesData) : Json(nullptr);
    // Null and empty stay apart in the JSON: a missing list is written as null, an empty one as an
    // empty array.
    if (HighlightedTileIndexDataList) {
        Json list = Json::array();
        for (const auto& cell : *HighlightedTileIndexDataList)
            list.push_back(cell ? Json(*cell) : Json(nullptr));
        j["HighlightedTileIndexDataList"] = std::move(list);
    } else {
        j["HighlightedTileIndexDataList"] = nullptr;
    }
    TutorialActionData::ToJson(j);
}

// Takes the base type but calls the virtual ToJson, so a record held by a base pointer is still
// written with the members of its actual kind.
void to_json(Json& j, const TutorialActionData& action) {
    action.ToJson(j);
}

void to_json(Json& j, const TutorialActionDataTileIndexData& cell) {
    j = Json::object();
    j["ColumnIndex"] = cell.ColumnIndex;
    j["RowIndex"] = cell.RowIndex;
}

void from_json(const Json& j, TutorialActionDataTileIndexData& cell) {
    ZJson::RequireObject(j, "TutorialActionDataTileIndexData");
    // An absent index reads as 0, so an empty object gives the cell in column 0 of the bottom row.
    cell =
        TutorialActionDataTileIndexData(ZJson::ReadOr(j, "ColumnIndex", 0), ZJson::ReadOr(j, "RowIndex", 0));
}

void to_json(Json& j, const TutorialActionDataBlastTilesData& tiles) {
    j = Json::object();
    j["SelectedBlastTileIndexData"] =
        tiles.SelectedBlastTileIndexData ? Json(*tiles.SelectedBlastTileIndexData) : Json(nullptr);
    j["SwitchedBlastTileIndexData"] =
        tiles.SwitchedBlastTileIndexData ? Json(*tiles.SwitchedBlastTileIndexData) : Json(nullptr);
}

void from_json(const Json& j, TutorialActionDataBlastTilesData& tiles) {
    ZJson::RequireObject(j, "TutorialActionDataBlastTilesData");
    ZJson::Read(j, "SelectedBlastTileIndexData", tiles.SelectedBlastTileIndexData);
    ZJson::Read(j, "SwitchedBlastTileIndexData", tiles.SwitchedBlastTileIndexData);
}

namespace {
// Each kind is built through its constructor: its own members, then the two counters; an absent member
// passes zero, false or nothing.
template <class T>
TutorialActionDataPtr ReadAlways(const Json& j) {
    return std::make_shared<T>(Count(j), Target(j));
}

template <class T>
TutorialActionDataPtr ReadPopup(const Json& j) {
    // A missing name becomes the empty string, and such a trigger equals only reports whose popup
    // name is empty too.
    return std::make_shared<T>(ZJson::ReadOr(j, "PopupName", std::string()), Count(j), Target(j));
}

template <class T>
TutorialActionDataPtr ReadMenu(const Json& j) {
    // LobbyMenu{} is the value 0, so a menu record without MenuId stands for the Home page.
    return std::make_shared<T>(ZJson::ReadOr(j, "MenuId", LobbyMenu{}), Count(j), Target(j));
}

TutorialActionDataPtr ReadButtonClick(const Json& j) {
    // Without TutorialButtonType the record is an ordinary ZButton, the enum's value 0, and is
    // compared by name.
    return std::make_shared<TutorialActionDataButtonClick>(
        ZJson::ReadOr(j, "TutorialButtonType", TutorialButtonType{}),
        ZJson::ReadOr(j, "ButtonName", std::string()), Count(j), Target(j));
}

TutorialActionDataPtr ReadWaitDuration(const Json& j) {
    return std::make_shared<TutorialActionDataWaitDuration>(ZJson::ReadOr(j, "AllowTapToContinue", false),
                                                            Count(j), Target(j));
}

TutorialActionDataPtr ReadBlastTiles(const Json& j) {
    std::shared_ptr<TutorialActionDataBlastTilesData> tiles;
    ZJson::Read(j, "BlastTilesData", tiles);
    std::shared_ptr<TutorialActionDataTileIndexDataList> highlighted;
    // The list is created only when the member is present and not null, so an absent one stays a
    // null pointer instead of turning into an empty list.
    if (const Json* list = ZJson::Find(j, "HighlightedTileIndexDataList"); list && !list->is_null()) {
        highlighted = std::make_shared<TutorialActionDataTileIndexDataList>();
        ZJson::Read(j, "HighlightedTileIndexDataList", *highlighted);
    }
    return std::make_shared<TutorialActionDataBlastTiles>(std::move(tiles), std::move(highlighted), Count(j),
                                                          Target(j));
}
}  // namespace

JsonSubtypeConverter<TutorialActionData, TutorialActionType>&
JsonSubtypeHelper::TutorialActionDataConverter() {
    using T = TutorialActionType;
    // Built on the first call and shared from then on, as the function returns a reference to this
    // static object. A new TutorialActionType needs an entry here as well as in the enum's name
    // table, since the reader is chosen by the Type stored in the JSON.
    static JsonSubtypeConverter<TutorialActionData, TutorialActionType> converter(
        "TutorialActionData", "Type", nullptr,
        {{T::Default, ReadAlways<TutorialActionDataDefault>},
         {T::ButtonClick, ReadButtonClick},
         {T::PopupShow, ReadPopup<TutorialActionDataPopupShow>},
         {T::PopupHide, ReadPopup<TutorialActionDataPopupHide>},
         {T::MenuShow, ReadMenu<TutorialActionDataMenuShow>},
         {T::MenuHide, ReadMenu<TutorialActionDataMenuHide>},
         {T::WaitDuration, ReadWaitDuration},
         {T::DerbyStart, ReadAlways<TutorialActionDataDerbyStart>},
         {T::DerbyComplete, ReadAlways<TutorialActionDataDerbyComplete>},
         {T::BlastTiles, ReadBlastTiles},
         {T::BoardFillCompleted, ReadAlways<TutorialActionDataBoardFillCompleted>},
         {T::HorseConditionSlotAnimationComplete,
          ReadAlways<TutorialActionDataHorseConditionSlotAnimationComplete>},
         {T::GameEndShow, ReadAlways<TutorialActionDataGameEndShow>}});
    return converter;
}

TutorialActionDataPtr ReadTutorialActionData(const Json& object, const char* name) {
    const Json* m = ZJson::Find(object, name);
    if (!m || m->is_null())
        return nullptr;
    // Puts the member's name in front of the message, so that a failure says which trigger could
    // not be read.
    try {
        return JsonSubtypeHelper::TutorialActionDataConverter().Read(*m);
    } catch (const std::exception& e) {
        ZJson::Fail("\"" + std::string(name) + "\": " + e.what());
    }
}
