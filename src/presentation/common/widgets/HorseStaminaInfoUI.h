#pragma once
// A horse's carrot stamina as a row of up to seven bars, one per stamina band, coloured by the horse's
// form. The horse cards light every bar and make the unreached ones transparent (Fill); the racers show
// only the reached bars, drawn from the other end (Hide).
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class GameObject;
}  // namespace engine

enum class HorseStaminaInfoUIType { Fill = 0, Hide = 1 };

struct HorseStaminaInfoUIData {
    HorseStaminaInfoUIData(float stamina, HorseStaminaInfoUIType type)
        : Stamina(stamina), HorseStaminaInfoUIType(type) {}
    float Stamina;
    ::HorseStaminaInfoUIType HorseStaminaInfoUIType;
    void UpdateStamina(float stamina) { Stamina = stamina; }
};

class HorseStaminaInfoUI {
public:
    static constexpr int BarCount = 7;

    struct Bar {
        engine::GameObject* object = nullptr;
        engine::SpriteRenderer* fill = nullptr;
        engine::SpriteRenderer* frame = nullptr;
    };

    explicit HorseStaminaInfoUI(HorseStaminaInfoUIData data, std::vector<Bar> bars = {},
                                engine::GameObject* fillBackground = nullptr,
                                engine::GameObject* hideBackground = nullptr);

    void Show();
    void Refresh();
    void UpdateStamina(float stamina);
    void HorseStatusUpdated() { RefreshStaminaBarColors(); }
    void SetBackgroundVisibility(bool isActive);

    int ActiveBarCount() const { return _activeBarCount; }
    // Whether bar i is switched on, and the colours it was last given ("#RRGGBBAA" for fills).
    bool IsBarActive(int i) const { return _barActive.at(i); }
    const std::string& FillColor(int i) const { return _fillColors.at(i); }
    const std::string& FrameColor(int i) const { return _frameColors.at(i); }
    bool IsReversed() const { return _reversed; }

private:
    void RefreshStaminaBarColors();
    void RefreshStaminaBars();
    void SetBars();

    HorseStaminaInfoUIData _data;
    std::vector<Bar> _bars;
    engine::GameObject* _fillBackground;
    engine::GameObject* _hideBackground;
    int _activeBarCount = -1;
    bool _reversed = false;
    std::vector<bool> _barActive = std::vector<bool>(BarCount, false);
    std::vector<std::string> _fillColors = std::vector<std::string>(BarCount);
    std::vector<std::string> _frameColors = std::vector<std::string>(BarCount);
};
