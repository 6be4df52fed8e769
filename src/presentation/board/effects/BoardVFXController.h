#pragma once
// The board effects screen: it has no children and hears no events; the match screen calls its
// operations and it hands them to its view.
#include <functional>
#include <vector>

#include "framework/mvc/ZController.h"
#include "presentation/board/effects/BoardVFXView.h"

class BoardVFXController final
    : public framework::ZController<BoardVFXModel, BoardVFXModelData, BoardVFXView> {
public:
    void PlaySwitchVFX(const SwitchMatchResultData& switchMatchResultData) {
        if (BoardVFXView* view = Ready())
            view->PlaySwitchVFX(switchMatchResultData);
    }
    // onComplete runs when the flash is over, also when there is no view to flash.
    void PlayMatchVFX(const std::vector<MatchGroupData>& matchGroupDataList, MatchResult matchResult,
                      std::function<void()> onComplete) {
        if (BoardVFXView* view = Ready())
            view->PlayMatchVFX(matchGroupDataList, matchResult, std::move(onComplete));
        else if (onComplete)
            onComplete();
    }
    void PlayBlastVFXs(const std::vector<BlastTileSequenceData>& blastTileDataList, bool isAutoMatch) {
        if (BoardVFXView* view = Ready())
            view->PlayBlastVFXs(blastTileDataList, isAutoMatch);
    }
    void PlayColorChangeVFXs(const std::vector<BoardTileData>& affectedTileDataList) {
        if (BoardVFXView* view = Ready())
            view->PlayColorChangeVFXs(affectedTileDataList);
    }

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    // The view while it shows the model (a hidden view has let go of it).
    BoardVFXView* Ready() const {
        BoardVFXView* view = View();
        return view && view->Visible() ? view : nullptr;
    }
};
