/*
 * Places the cards in a centred grid and sizes the scrolled content to fit. Cards are created
 * under the container first and positioned by a later LayoutCards call, which reads nothing but
 * the child order. The panel's safe edges are set when the widgets arrive and again at each show.
 */
#include "presentation/lobby/horse/HorseSelectionMenuView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "presentation/lobby/horse/HorseItemView.h"
#include "presentation/lobby/horse/HorsePageTemplates.h"
#include "presentation/lobby/pages/LobbyPageSafeArea.h"

void HorseSelectionMenuView::SetWidgets(const Widgets& widgets) {
    _root = widgets.Root;
    _transformHorseItemContainer = widgets.HorseItemContainer;
    FitSafeArea();
}

void HorseSelectionMenuView::FitSafeArea() {
    if (engine::RectTransform* root = _root.get()) {
        root->SetOffsetMax({0, lobbypage::TopSafeOffset()});
        root->SetOffsetMin({0, lobbypage::BottomSafeOffset()});
    }
}

void HorseSelectionMenuView::OnShow() {
    FitSafeArea();
}

HorseItemView* HorseSelectionMenuView::CreateHorseItemView() {
    engine::RectTransform* container = _transformHorseItemContainer.get();
    return container ? HorsePageTemplates::BuildHorseItemView(container) : nullptr;
}

void HorseSelectionMenuView::LayoutCards() {
    engine::RectTransform* container = _transformHorseItemContainer.get();
    if (!container)
        return;
    const int columns = HorsePageTemplates::CardColumns;
    const engine::Vec2 pitch = HorsePageTemplates::CardPitch;
    const int count = container->childCount();
    // Rounds up so that a part-filled row counts: 7 cards give (7 + 2) / 3 = 3 rows, and 0 cards
    // give 0.
    const int rows = (count + columns - 1) / columns;
    const float width = pitch.x * static_cast<float>(columns);
    for (int i = 0; i < count; ++i) {
        auto* card = dynamic_cast<engine::RectTransform*>(container->GetChild(i));
        if (!card)
            continue;
        const int column = i % columns;
        const int row = i / columns;
        card->SetAnchors({0.5f, 1}, {0.5f, 1});
        card->SetPivot({0.5f, 0.5f});
        // Positions run from the container's top centre to the card's centre, with y negative
        // downwards. With a pitch of 302 by 424, the columns sit at x -302, 0 and 302, and the
        // first two rows at y -228 and -652.
        card->SetAnchoredPosition(
            {-width / 2 + pitch.x * (static_cast<float>(column) + 0.5f),
             -HorsePageTemplates::CardTopMargin - pitch.y * (static_cast<float>(row) + 0.5f)});
    }
    const engine::Vec2 size = container->sizeDelta();
    // The width is kept. The height has the margin at top and bottom: 3 rows give 32 + 1272 =
    // 1304.
    container->SetSizeDelta(
        {size.x, HorsePageTemplates::CardTopMargin * 2 + pitch.y * static_cast<float>(rows)});
}
