/*
 * Titles a lobby page from its model's page each time it is shown, and reads that title back.
 */
#include "presentation/lobby/pages/LobbyPageView.h"

#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/lobby/pages/LobbyPageTitles.h"

// Returns a reference, so the fallback is a static that outlives the call.
const std::string& LobbyPageView::Title() const {
    static const std::string none;
    return _title ? _title->Text() : none;
}

void LobbyPageView::OnShow() {
    if (_title && _model)
        _title->SetText(LobbyPageTitles::TitleOf(_model->Data->LobbyMenu));
}
