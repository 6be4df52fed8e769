#pragma once
// A tutorial action record is both a trigger and a report. Kept in the tutorial progress, it says which
// action starts a part, starts a step or completes a step, and how many times it must happen; built by a
// view, manager or rule when something happens (count 0, target 1), it reports the action, and the
// tutorial compares it with the stored trigger (the trigger is always the receiver of IsEqual).
//
// One record type per TutorialActionType; the saved JSON names the kind in "Type" (written by name), by
// which the tutorial collection's reader picks the record type.
#include <memory>
#include <string>
#include <vector>

#include "data/tutorial/LobbyMenu.h"
#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class TutorialActionType {
    Default = 0,
    ButtonClick = 1,
    PopupShow = 2,
    PopupHide = 3,
    MenuShow = 4,
    MenuHide = 5,
    WaitDuration = 6,
    DerbyStart = 7,
    DerbyComplete = 8,
    BlastTiles = 9,
    BoardFillCompleted = 10,
    HorseConditionSlotAnimationComplete = 11,
    GameEndShow = 12,
};

// ZButton: an ordinary button, known by the name of its scene object. ZButton_FullScreen: a named button
// whose tap area the tutorial spreads over the whole screen. TutorialButton_FullScreen: the tutorial's
// own full-screen button, reported with an empty name.
enum class TutorialButtonType { ZButton = 0, ZButton_FullScreen = 1, TutorialButton_FullScreen = 2 };

template <>
struct framework::ZEnumTable<TutorialActionType> {
    using T = TutorialActionType;
    static constexpr ZEnumEntry<T> entries[] = {
        {T::Default, "Default"},
        {T::ButtonClick, "ButtonClick"},
        {T::PopupShow, "PopupShow"},
        {T::PopupHide, "PopupHide"},
        {T::MenuShow, "MenuShow"},
        {T::MenuHide, "MenuHide"},
        {T::WaitDuration, "WaitDuration"},
        {T::DerbyStart, "DerbyStart"},
        {T::DerbyComplete, "DerbyComplete"},
        {T::BlastTiles, "BlastTiles"},
        {T::BoardFillCompleted, "BoardFillCompleted"},
        {T::HorseConditionSlotAnimationComplete, "HorseConditionSlotAnimationComplete"},
        {T::GameEndShow, "GameEndShow"}};
};

template <>
struct framework::ZEnumTable<TutorialButtonType> {
    static constexpr ZEnumEntry<TutorialButtonType> entries[] = {
        {TutorialButtonType::ZButton, "ZButton"},
        {TutorialButtonType::ZButton_FullScreen, "ZButton_FullScreen"},
        {TutorialButtonType::TutorialButton_FullScreen, "TutorialButton_FullScreen"}};
};

class TutorialActionData;
using TutorialActionDataPtr = std::shared_ptr<TutorialActionData>;

class TutorialActionData {
public:
    virtual ~TutorialActionData() = default;

    TutorialActionType Type;
    // How often the action has happened so far.
    int ActionCount = 0;
    // How often it must happen; for WaitDuration the wait in seconds. 0 or less allows at once.
    int ActionCountTarget = 0;

    void IncreaseActionCount(int n) { OnIncreaseActionCount(n); }
    // Count reached the target; each answer is logged on "TutorialLog".
    bool AllowStart();
    bool AllowComplete();
    // False for records of different kinds; otherwise the kind's own rule.
    bool IsEqual(const TutorialActionData& other) const;
    // A record of the same kind with the same members and counters.
    TutorialActionDataPtr Copy() const;
    virtual std::string ToString() const;

    // The record's JSON: "Type" by name, the counters and the kind's own members.
    virtual void ToJson(framework::Json& j) const;

protected:
    TutorialActionData(TutorialActionType type, int actionCount, int actionCountTarget)
        : Type(type), ActionCount(actionCount), ActionCountTarget(actionCountTarget) {}

    virtual void OnIncreaseActionCount(int n) { ActionCount += n; }
    virtual bool OnAllowStart() const { return ActionCount >= ActionCountTarget; }
    virtual bool OnAllowComplete() const { return ActionCount >= ActionCountTarget; }
    // Only asked with a record of this very kind.
    virtual bool OnIsEqual(const TutorialActionData& /*other*/) const { return false; }
    virtual TutorialActionDataPtr OnCopy() const = 0;
};

// The kinds without members of their own, which equal every report of their kind.
template <TutorialActionType TKind>
class TutorialActionDataAlways final : public TutorialActionData {
public:
    explicit TutorialActionDataAlways(int actionCount = 0, int actionCountTarget = 1)
        : TutorialActionData(TKind, actionCount, actionCountTarget) {}

protected:
    bool OnIsEqual(const TutorialActionData& /*other*/) const override { return true; }
    TutorialActionDataPtr OnCopy() const override { return std::make_shared<TutorialActionDataAlways>(); }
};

// No condition of its own: offered to a part whose start trigger is of this kind.
using TutorialActionDataDefault = TutorialActionDataAlways<TutorialActionType::Default>;
// The game scene's derby started.
using TutorialActionDataDerbyStart = TutorialActionDataAlways<TutorialActionType::DerbyStart>;
// A derby finished.
using TutorialActionDataDerbyComplete = TutorialActionDataAlways<TutorialActionType::DerbyComplete>;
// The board finished shifting and refilling.
using TutorialActionDataBoardFillCompleted = TutorialActionDataAlways<TutorialActionType::BoardFillCompleted>;
// The slot machine's spin on the horse page finished.
using TutorialActionDataHorseConditionSlotAnimationComplete =
    TutorialActionDataAlways<TutorialActionType::HorseConditionSlotAnimationComplete>;
// The game-end screen was shown.
using TutorialActionDataGameEndShow = TutorialActionDataAlways<TutorialActionType::GameEndShow>;

class TutorialActionDataButtonClick final : public TutorialActionData {
public:
    TutorialActionDataButtonClick(::TutorialButtonType tutorialButtonType, std::string buttonName,
                                  int actionCount = 0, int actionCountTarget = 1)
        : TutorialActionData(TutorialActionType::ButtonClick, actionCount, actionCountTarget),
          TutorialButtonType(tutorialButtonType),
          ButtonName(std::move(buttonName)) {}

    // Written by name.
    ::TutorialButtonType TutorialButtonType;
    std::string ButtonName;

    std::string ToString() const override;
    void ToJson(framework::Json& j) const override;

protected:
    // The tutorial's full-screen button is one button whatever its name.
    bool OnIsEqual(const TutorialActionData& other) const override;
    TutorialActionDataPtr OnCopy() const override;
};

// PopupShow and PopupHide: a popup was shown or hidden, known by its name.
template <TutorialActionType TKind>
class TutorialActionDataPopup final : public TutorialActionData {
public:
    explicit TutorialActionDataPopup(std::string popupName, int actionCount = 0, int actionCountTarget = 1)
        : TutorialActionData(TKind, actionCount, actionCountTarget), PopupName(std::move(popupName)) {}

    std::string PopupName;

    std::string ToString() const override;
    void ToJson(framework::Json& j) const override;

protected:
    bool OnIsEqual(const TutorialActionData& other) const override {
        return PopupName == static_cast<const TutorialActionDataPopup&>(other).PopupName;
    }
    TutorialActionDataPtr OnCopy() const override {
        return std::make_shared<TutorialActionDataPopup>(PopupName);
    }
};

using TutorialActionDataPopupShow = TutorialActionDataPopup<TutorialActionType::PopupShow>;
using TutorialActionDataPopupHide = TutorialActionDataPopup<TutorialActionType::PopupHide>;

// MenuShow and MenuHide: a lobby page was shown or hidden (nothing reports hiding yet).
template <TutorialActionType TKind>
class TutorialActionDataMenu final : public TutorialActionData {
public:
    explicit TutorialActionDataMenu(LobbyMenu menuId, int actionCount = 0, int actionCountTarget = 1)
        : TutorialActionData(TKind, actionCount, actionCountTarget), MenuId(menuId) {}

    // Written by name.
    LobbyMenu MenuId;

    std::string ToString() const override;
    void ToJson(framework::Json& j) const override;

protected:
    bool OnIsEqual(const TutorialActionData& other) const override {
        return MenuId == static_cast<const TutorialActionDataMenu&>(other).MenuId;
    }
    TutorialActionDataPtr OnCopy() const override { return std::make_shared<TutorialActionDataMenu>(MenuId); }
};

using TutorialActionDataMenuShow = TutorialActionDataMenu<TutorialActionType::MenuShow>;
using TutorialActionDataMenuHide = TutorialActionDataMenu<TutorialActionType::MenuHide>;

// A wait of ActionCountTarget seconds elapsed (or the player tapped to continue).
class TutorialActionDataWaitDuration final : public TutorialActionData {
public:
    explicit TutorialActionDataWaitDuration(bool allowTapToContinue, int actionCount = 0,
                                            int actionCountTarget = 1)
        : TutorialActionData(TutorialActionType::WaitDuration, actionCount, actionCountTarget),
          AllowTapToContinue(allowTapToContinue) {}

    // The step offers the tap-to-continue button, which skips the wait.
    bool AllowTapToContinue;

    std::string ToString() const override;
    void ToJson(framework::Json& j) const override;

protected:
    // The wait is over once, whatever amount the timer reports.
    void OnIncreaseActionCount(int /*n*/) override { ActionCount = ActionCountTarget; }
    bool OnIsEqual(const TutorialActionData& other) const override {
        return ActionCountTarget == other.ActionCountTarget;
    }
    TutorialActionDataPtr OnCopy() const override {
        return std::make_shared<TutorialActionDataWaitDuration>(AllowTapToContinue);
    }
};

// A board cell: column and row, row 0 at the bottom.
class TutorialActionDataTileIndexData {
public:
    TutorialActionDataTileIndexData() = default;
    TutorialActionDataTileIndexData(int columnIndex, int rowIndex)
        : ColumnIndex(columnIndex), RowIndex(rowIndex) {}

    int ColumnIndex = 0;
    int RowIndex = 0;

    // Shares its column or its row with the other cell.
    bool IsInLine(const TutorialActionDataTileIndexData& other) const {
        return ColumnIndex == other.ColumnIndex || RowIndex == other.RowIndex;
    }
};

// The two tiles of a switch: the one the swipe started on and the one it was switched with.
class TutorialActionDataBlastTilesData {
public:
    TutorialActionDataBlastTilesData() = default;
    TutorialActionDataBlastTilesData(std::shared_ptr<TutorialActionDataTileIndexData> selected,
                                     std::shared_ptr<TutorialActionDataTileIndexData> switched)
        : SelectedBlastTileIndexData(std::move(selected)), SwitchedBlastTileIndexData(std::move(switched)) {}

    std::shared_ptr<TutorialActionDataTileIndexData> SelectedBlastTileIndexData;
    std::shared_ptr<TutorialActionDataTileIndexData> SwitchedBlastTileIndexData;
};

using TutorialActionDataTileIndexDataList = std::vector<std::shared_ptr<TutorialActionDataTileIndexData>>;

// The player switched two tiles on the board.
class TutorialActionDataBlastTiles final : public TutorialActionData {
public:
    TutorialActionDataBlastTiles(
        std::shared_ptr<TutorialActionDataBlastTilesData> blastTilesData,
        std::shared_ptr<TutorialActionDataTileIndexDataList> highlightedTileIndexDataList,
        int actionCount = 0, int actionCountTarget = 1)
        : TutorialActionData(TutorialActionType::BlastTiles, actionCount, actionCountTarget),
          BlastTilesData(std::move(blastTilesData)),
          HighlightedTileIndexDataList(std::move(highlightedTileIndexDataList)) {}

    // Absent in triggers that take any switch.
    std::shared_ptr<TutorialActionDataBlastTilesData> BlastTilesData;
    // The cells shown highlighted during the step (the pointing hand travels over them).
    std::shared_ptr<TutorialActionDataTileIndexDataList> HighlightedTileIndexDataList;

    void ToJson(framework::Json& j) const override;

protected:
    // Each of the trigger's two cells shares a row or a column with one of the switched cells, so the
    // direction of the swipe does not matter; the highlighted cells are not compared.
    bool OnIsEqual(const TutorialActionData& other) const override;
    // Shares the tile data and the highlighted list with this record.
    TutorialActionDataPtr OnCopy() const override {
        return std::make_shared<TutorialActionDataBlastTiles>(BlastTilesData, HighlightedTileIndexDataList);
    }
};

void to_json(framework::Json& j, const TutorialActionData& action);
void to_json(framework::Json& j, const TutorialActionDataTileIndexData& cell);
void from_json(const framework::Json& j, TutorialActionDataTileIndexData& cell);
void to_json(framework::Json& j, const TutorialActionDataBlastTilesData& tiles);
void from_json(const framework::Json& j, TutorialActionDataBlastTilesData& tiles);

// A trigger member ("ActionDataStart", "ActionDataComplete") read with the action family's converter;
// none when absent or null.
TutorialActionDataPtr ReadTutorialActionData(const framework::Json& object, const char* name);
