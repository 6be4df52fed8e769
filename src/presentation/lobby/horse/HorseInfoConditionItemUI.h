#pragma once
// A horse's condition as a row of bars: the condition's icon, then as many bars as the stamina band
// reaches (none to seven), all in the colour of the horse's form. The owner sets the record, then
// shows the widget; a refresh redraws the bars from the record's condition.
#include <memory>
#include <vector>

#include "data/config/horse/HorseConditionData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}  // namespace engine

struct HorseInfoConditionItemUIData {
    explicit HorseInfoConditionItemUIData(std::shared_ptr<const ::HorseConditionData> condition)
        : HorseConditionData(std::move(condition)) {}
    std::shared_ptr<const ::HorseConditionData> HorseConditionData;
    void UpdateHorseConditionData(std::shared_ptr<const ::HorseConditionData> condition) {
        HorseConditionData = std::move(condition);
    }
};

class HorseInfoConditionItemUI : public engine::Component {
public:
    void SetWidgets(engine::Image* conditionType, std::vector<engine::Image*> bars);

    void SetData(std::shared_ptr<HorseInfoConditionItemUIData> data) { _data = std::move(data); }
    const std::shared_ptr<HorseInfoConditionItemUIData>& Data() const { return _data; }
    void Show();
    void Refresh() { RefreshBars(); }
    void Hide() {}

    // The bars lit now.
    int ActiveBarCount() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void RefreshBars();

    std::shared_ptr<HorseInfoConditionItemUIData> _data;
    engine::Ref<engine::Image> _imgConditionType;
    std::vector<engine::Ref<engine::Image>> _imgConditionList;
};
