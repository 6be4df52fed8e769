#pragma once
// The carrot condition bars of a line-up card: as many bars as the horse's stamina band gives (0 to 7),
// in the colour of its form.
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include "data/config/horse/HorseEnums.h"
#include "engine/core/Object.h"
#include "framework/core/ZBehaviour.h"
#include "framework/core/ZBehaviourData.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class MatchmakingHorseInfoConditionItemUIData : public framework::ZBehaviourData {
public:
    MatchmakingHorseInfoConditionItemUIData(float stamina, HorseStatusType horseStatusType)
        : Stamina(stamina), HorseStatusType(horseStatusType) {}
    float Stamina;
    ::HorseStatusType HorseStatusType;
};

class MatchmakingHorseInfoConditionItemUI
    : public framework::ZBehaviour<MatchmakingHorseInfoConditionItemUIData> {
public:
    // One image and one object per bar, in order; the template sets them.
    void SetBars(std::vector<engine::Image*> images, std::vector<engine::GameObject*> objects);
    void Init() { Draw(); }
    // Bars shown now.
    int VisibleBarCount() const;

protected:
    void OnShow() override { Draw(); }
    void OnRefresh() override { Draw(); }
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    void Draw();
    std::vector<engine::Ref<engine::Image>> _barImages;
    std::vector<engine::Ref<engine::GameObject>> _barObjects;
};
