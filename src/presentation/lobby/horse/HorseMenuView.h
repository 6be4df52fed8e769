#pragma once
// The horse page: the active horse's panel and the slot machine, with the horse list that opens over
// them, in a content rectangle kept between the screen's safe edges. The page draws nothing of its
// own beyond its title; its three parts are placed in it.

#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "presentation/lobby/horse/HorseMenuModel.h"
#include "presentation/lobby/slot/SlotView.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class HorseInfoView;
class HorseSelectionMenuView;

class HorseMenuView : public framework::ZView<HorseMenuModel, HorseMenuModelData> {
public:
    // Fills the page's rectangle (the page host places it and the slot machine in it) and returns the
    // page.
    static HorseMenuView* Build(engine::RectTransform* page, ::SlotView* slot);

    struct Widgets {
        engine::RectTransform* Content = nullptr;
        ::HorseInfoView* HorseInfo = nullptr;
        ::HorseSelectionMenuView* HorseSelectionMenu = nullptr;
        ::SlotView* Slot = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    engine::RectTransform* Content() const { return _rtContent.get(); }
    ::HorseInfoView* HorseInfoView() const { return _horseInfoView.get(); }
    ::HorseSelectionMenuView* HorseSelectionMenuView() const { return _horseSelectionMenuView.get(); }
    ::SlotView* SlotView() const { return _slotView.get(); }

    // Keeps the content between the safe area's top and bottom edges.
    void FitContent();

protected:
    void OnShow() override { FitContent(); }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::RectTransform> _rtContent;
    engine::Ref<::HorseInfoView> _horseInfoView;
    engine::Ref<::HorseSelectionMenuView> _horseSelectionMenuView;
    engine::Ref<::SlotView> _slotView;
};
