/*
 * Declares the widget that shows one horse statistic, together with the small record it draws
 * from. The owner hands over the widgets and a record, then calls Show; a new record set while the
 * widget is visible appears only at the next Show.
 */
#pragma once
// One statistic of a horse: its name, its value and a bar out of 100. A tap shows what the statistic
// does in a tool-tip at the widget's tip point.
#include <optional>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
class RectTransform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class ZButton;
}  // namespace framework

struct HorseStatInfoComponentData {
    // Copies the type and the value out of the statistics, so later changes to the source need a
    // new SetData.
    explicit HorseStatInfoComponentData(const HorseStatisticsData& statistics)
        : HorseStatType(statistics.StatType), HorseStatValue(statistics.Value) {}
    ::HorseStatType HorseStatType;
    int HorseStatValue;
};

class HorseStatInfoComponent : public engine::Component {
public:
    struct Widgets {
        framework::ZButton* Stat = nullptr;
        engine::Slider* Progress = nullptr;
        framework::BorderedTextUIComponent* StatName = nullptr;
        framework::BorderedTextUIComponent* StatValue = nullptr;
        engine::RectTransform* ToolTipPoint = nullptr;
    };
    // Null widgets are accepted, and the parts that use them are then skipped.
    void SetWidgets(const Widgets& widgets);

    static const char* StatName(HorseStatType type);

    void SetData(const HorseStatInfoComponentData& data) { _data = data; }
    const std::optional<HorseStatInfoComponentData>& Data() const { return _data; }
    void Show();
    void Hide();
    void OnBtnStatClicked();

    framework::BorderedTextUIComponent* StatValueText() const { return _txtStatValue.get(); }
    framework::ZButton* Button() const { return _btnStat.get(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void DrawTexts();

    // Empty until SetData and again after Hide; drawing and the tool-tip both stop early while it
    // is empty.
    std::optional<HorseStatInfoComponentData> _data;
    engine::Ref<framework::ZButton> _btnStat;
    engine::Ref<engine::Slider> _sliderProgress;
    engine::Ref<framework::BorderedTextUIComponent> _txtStatName;
    engine::Ref<framework::BorderedTextUIComponent> _txtStatValue;
    // Its position and pivot are both passed to the tool-tip manager when the statistic is tapped.
    engine::Ref<engine::RectTransform> _transformStatToolTipInfoPoint;
};
