#include "presentation/lobby/horse/HorseMenuView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "presentation/lobby/horse/HorseInfoView.h"
#include "presentation/lobby/horse/HorsePageTemplates.h"
#include "presentation/lobby/horse/HorseSelectionMenuView.h"
#include "presentation/lobby/pages/LobbyPageSafeArea.h"

void HorseMenuView::SetWidgets(const Widgets& widgets) {
    _rtContent = widgets.Content;
    _horseInfoView = widgets.HorseInfo;
    _horseSelectionMenuView = widgets.HorseSelectionMenu;
    _slotView = widgets.Slot;
    FitContent();
}

void HorseMenuView::FitContent() {
    engine::RectTransform* content = _rtContent.get();
    if (!content)
        return;
    content->SetOffsetMax({0, lobbypage::TopSafeOffset()});
    content->SetOffsetMin({0, lobbypage::BottomSafeOffset()});
}

// The page's parts stand in the content, which the safe area bounds: the panel of the active horse in
// the upper half, over the slot machine; the horse list, over the whole page, keeps itself in the safe
// area.
HorseMenuView* HorseMenuView::Build(engine::RectTransform* page, ::SlotView* slot) {
    auto stretch = [](const char* name, engine::Transform* parent, engine::Vec2 anchorMin,
                      engine::Vec2 anchorMax) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        return rt;
    };
    engine::RectTransform* content = stretch("Content", page, {0, 0}, {1, 1});
    Widgets widgets;
    widgets.Content = content;
    widgets.HorseInfo =
        HorsePageTemplates::BuildHorseInfoView(stretch("HorseInfoView", content, {0, 0.5f}, {1, 1}));
    widgets.Slot = slot;
    widgets.HorseSelectionMenu = HorsePageTemplates::BuildHorseSelectionMenuView(
        stretch("HorseSelectionMenuView", page, {0, 0}, {1, 1}));
    widgets.HorseSelectionMenu->gameObject().SetActive(false);
    auto* view = page->gameObject().AddComponent<HorseMenuView>();
    view->SetWidgets(widgets);
    return view;
}
