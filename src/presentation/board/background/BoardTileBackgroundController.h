#pragma once
// The controller of a background square. The board builds one per cell and shows, hides and de-inits it
// with the board; the square itself does everything on show.
#include "framework/mvc/ZController.h"
#include "presentation/board/background/BoardTileBackgroundView.h"

class BoardTileBackgroundController final
    : public framework::ZController<BoardTileBackgroundModel, BoardTileBackgroundModelData,
                                    BoardTileBackgroundView> {
public:
    // Called for the cell under a tile that fades or merges away: the hook for a cell's reaction.
    void PlayBlastAnimation() {
        if (BoardTileBackgroundView* view = View())
            view->PlayBlastAnimation();
    }

protected:
    void OnInit() override {}
    void OnDeInit() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
