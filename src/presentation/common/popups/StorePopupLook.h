#pragma once
// The common look of the store's purchase popups: the dimmed full-screen root a popup hangs from, its
// framed card with the ribbon title, the lettering, the pictures and the gold balance pill. Every
// purchase popup is built from these so the five read as one family.
#include <array>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace framework {
class BorderedTextUIComponent;
class IZPopup;
}  // namespace framework
namespace presentation {
class KitFactory;
class KitBar;
class KitButton;
}  // namespace presentation
struct StoreRewardSprite;
class StoreItemConfigData;
class HorseItemData;
class HorseScriptableConfigData;

// The middle of the item and success popups: a reward's picture over its frame, or a horse on its
// rarity's banner with its rating, and the line saying what it gives.
// One of the horse's statistics: its name, a bar of the value out of 100 and the number.
struct StorePopupStatRow {
    engine::GameObject* Root = nullptr;
    engine::Text* Name = nullptr;
    presentation::KitBar* Bar = nullptr;
    framework::BorderedTextUIComponent* Value = nullptr;
};

struct StorePopupContent {
    static constexpr int StatRowCount = 3;

    engine::Image* Content = nullptr;
    engine::Image* Horse = nullptr;
    engine::Image* BackgroundFrame = nullptr;
    engine::Image* HorseBanner = nullptr;
    framework::BorderedTextUIComponent* Info = nullptr;
    framework::BorderedTextUIComponent* Rating = nullptr;
    engine::GameObject* DefaultContainer = nullptr;
    engine::GameObject* HorseContainer = nullptr;
    std::array<StorePopupStatRow, StatRowCount> Stats{};
};

struct StorePopupLook {
    static constexpr float CardWidth = 900;

    static const presentation::KitFactory& Kit();
    // The popup's root, covering the screen, hidden, named as the popup manager knows it.
    static engine::RectTransform* Root(engine::Transform* parent, const char* name);
    // The framed card with its ribbon title; returns the card.
    static engine::RectTransform* Card(engine::RectTransform* root, float height, const std::string& title);
    static framework::BorderedTextUIComponent* Lettering(engine::RectTransform* rt, float size,
                                                         engine::Color face = engine::Color::White());
    // A picture kept in proportion; hidden while it has no sprite.
    static engine::Image* Picture(engine::RectTransform* rt);
    static void SetPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite);
    static std::shared_ptr<engine::Sprite> RewardSprite(const StoreRewardSprite& sprite);
    // The round close button at the card's top right.
    static presentation::KitButton* CloseButton(engine::RectTransform* card);
    // The pill with the coin and the player's gold on it; returns the number.
    static framework::BorderedTextUIComponent* GoldBalance(engine::RectTransform* root,
                                                           engine::GameObject** pill);
    // Gives the text's inline sprite 0: the gold coin, or the trophy for a trophy count.
    static void UseCoinGlyph(framework::BorderedTextUIComponent* text);
    static void UseTrophyGlyph(framework::BorderedTextUIComponent* text);

    static StorePopupContent BuildContent(engine::RectTransform* card);
    // Draws the item's reward; an item that is no product or daily deal leaves it as it was.
    static void FillContent(const StorePopupContent& content, const StoreItemConfigData& item);

    static std::shared_ptr<const HorseScriptableConfigData> HorseAsset(const std::string& horseId);
    static std::shared_ptr<HorseItemData> HorseItem(const std::string& horseId);
    static int GoldBalanceValue();
    // A store tutorial part (the free reward or the first horse) runs now.
    static bool IsStoreTutorialRunning();
    // The soft haptic and then the sound ("CommonButton_SFXAudioData" unless named).
    static void PlayButtonFeedback(const std::string& sound = "");
    // Through the popup manager when it holds the popup, so its queue moves on.
    static void HidePopup(framework::IZPopup& popup);
};
