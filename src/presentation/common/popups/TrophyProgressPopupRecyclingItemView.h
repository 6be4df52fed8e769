#pragma once
// One row of the trophy road: the total trophy count that reaches the level, the level's progress bar,
// its first reward's picture with the reward's label and amount, and the claimed look (the check and a
// shade over the row, the reward tinted) of a level already reached. Every row view of the list is
// refilled from a row model whenever its row comes into sight.
#include <memory>
#include <string>
#include <vector>

#include "data/save/trophy/TrophyData.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/ui/RecyclingListItemView.h"
#include "presentation/common/widgets/TrophyRewardFace.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
}
namespace presentation {
class KitBar;
}
class RewardData;

class TrophyProgressPopupItemModelData : public framework::ZModelData {
public:
    TrophyProgressPopupItemModelData(TrophyLevelDataPtr trophyLevelData, bool isFirstRewardWithTheSameType)
        : TrophyLevelData(std::move(trophyLevelData)),
          IsFirstRewardWithTheSameType(isFirstRewardWithTheSameType) {}
    TrophyLevelDataPtr TrophyLevelData;
    bool IsFirstRewardWithTheSameType = false;
};

class TrophyProgressPopupItemModel : public framework::ZModel<TrophyProgressPopupItemModelData> {
public:
    using ZModel::ZModel;
    const TrophyLevelDataPtr& TrophyLevelData() const { return Data->TrophyLevelData; }
    bool IsFirstRewardWithTheSameType() const { return Data->IsFirstRewardWithTheSameType; }
};

class TrophyProgressPopupRecyclingItemView : public framework::RecyclingListItemView {
public:
    static constexpr float Width = 940;
    static constexpr float Height = 250;
    static constexpr const char* TemplateName = "TrophyProgressPopupRecyclingItem";

    // The row's object tree, as the list copies it.
    static engine::GameObject* Build();

    // The label and the amount of a first reward; the amount is "" where the row shows none.
    static std::string RewardLabel(const RewardData& reward);
    static std::string RewardValue(const RewardData& reward);
    // Whether the amount is shown: for gold and energy, and for a booster given again, more than one.
    static bool ShowsRewardValue(const RewardData& reward, bool isFirstRewardWithTheSameType);

    void SetData(std::shared_ptr<TrophyProgressPopupItemModel> model) { _model = std::move(model); }
    const std::shared_ptr<TrophyProgressPopupItemModel>& Model() const { return _model; }
    void Init();
    void DeInit() {}

    std::string TrophyValueText() const;
    std::string RewardLabelText() const;
    std::string RewardValueText() const;
    bool IsClaimedShown() const;
    bool IsRewardValueShown() const;
    bool IsRewardLockShown() const;
    float SliderValue() const;
    engine::Color RewardTint() const;
    const TrophyRewardFace& RewardFace() const { return _face; }

private:
    void InitSlider();
    void InitImages();
    void InitTexts();
    void InitContainers();

    std::shared_ptr<TrophyProgressPopupItemModel> _model;
    engine::Ref<presentation::KitBar> _sliderProgress;
    engine::Ref<engine::Transform> _transformSliderProgressContainer;
    engine::Ref<framework::BorderedTextUIComponent> _txtTrophyValue;
    engine::Ref<framework::BorderedTextUIComponent> _txtRewardLabel;
    engine::Ref<framework::BorderedTextUIComponent> _txtRewardValue;
    engine::Ref<engine::GameObject> _goClaimedContent;
    std::vector<engine::Ref<engine::GameObject>> _goClaimedShadowList;
    engine::Ref<engine::GameObject> _goRewardTxtValueContainer;
    TrophyRewardFace _face;
};
