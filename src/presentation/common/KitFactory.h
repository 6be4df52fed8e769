#pragma once
// Builds screens from the interface kit: each call makes one piece under a parent, with the kit's
// sprites (KitSprites) and the kit's text styles, and returns what a screen goes on to fill in.
//
//   auto kit = KitFactory::FromResources();
//   kit.Panel(kit.Node("Card", root, {0, 0}, {900, 1100}), KitPanel::Popup);
//   kit.RibbonTitle(root, "Title", {0, 560}, 760, "DAILY BONUS");
//   KitButton* play = kit.Button(root, "Play", {0, -420}, {520, 144}, KitButtonRole::Go, "PLAY");
//   play->onClick().AddListener([] { ... });
//   KitBar* bar = kit.Bar(root, "Progress", {0, 0}, {700, 64}, "Green");
//   bar->SetValue(0.4f);
//   kit.Counter(root, "Gold", {-300, 860}, 300, KitSprites::IconCoin, "12,500");
//
// Positions are from the parent's centre, sizes in canvas units (1080 x 1920); the kit's frames are
// nine-sliced, so they keep their rims at any size. Every text is at least kMinTextSize: a long caption
// shrinks to fit its box down to that size, never below. A sprite the lookup does not have leaves a
// flat stand-in colour (the screen still works, and the missing name is easy to spot).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/common/KitBar.h"
#include "presentation/common/KitButton.h"
#include "services/assets/KitSprites.h"

namespace framework {
class BorderedTextUIComponent;
}

namespace presentation {

enum class KitPanel { Panel, Popup, Inset, HeaderPlate, Ribbon, Counter, BarTrack };

// The title lettering: a bold face in front of a dark outline with a soft shadow under it.
struct KitLettering {
    float size = 64;
    engine::Color face = engine::Color::White();
    engine::Color faceBottom = engine::Color::White();  // a vertical gradient when it differs from face
    engine::Color outline = engine::Color::FromBytes(27, 18, 66);
    float outlineWidth = 5;
    engine::Vec2 shadowOffset{0, -6};
    engine::Color shadow = engine::Color::FromBytes(10, 6, 30, 110);

    static KitLettering Gold(float size);  // rewards and big numbers
};

class KitFactory {
public:
    using Lookup = std::function<std::shared_ptr<engine::Sprite>(const std::string& name)>;
    static constexpr float kMinTextSize = 28;

    explicit KitFactory(Lookup lookup) : _lookup(std::move(lookup)) {}
    // The kit of the loaded group Local_Common, through the resource service (stand-ins before the
    // group is loaded).
    static KitFactory FromResources();

    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) const;

    // A rectangle of that size at pos from the parent's centre.
    static engine::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vec2 pos,
                                       engine::Vec2 size);
    // A rectangle covering the parent, inset on every side.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent,
                                          float inset = 0);

    // A sliced kit frame on the rectangle (no taps: it is a background).
    engine::Image* Panel(engine::RectTransform* rt, KitPanel kind = KitPanel::Panel) const;
    // A simple picture kept in proportion (an icon).
    engine::Image* Icon(engine::RectTransform* rt, const std::string& sprite) const;

    // Title lettering over the whole rectangle, shrinking to fit down to kMinTextSize.
    static framework::BorderedTextUIComponent* Title(engine::RectTransform* rt, const std::string& text,
                                                     const KitLettering& look = {});
    // Plain body text, wrapped, shrinking to fit down to kMinTextSize.
    static engine::Text* Body(engine::RectTransform* rt, const std::string& text, float size,
                              engine::Color color = engine::Color::White());

    // A pill button of a role with a caption.
    KitButton* Button(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                      KitButtonRole role, const std::string& caption) const;
    // A counter pill of `width` with an icon on its left and a number on it; returns the number.
    framework::BorderedTextUIComponent* Counter(engine::Transform* parent, const std::string& name,
                                                engine::Vec2 pos, float width, const std::string& icon,
                                                const std::string& value) const;
    // A progress bar with a fill of one of KitSprites::kBarColours.
    KitBar* Bar(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                const std::string& colour) const;
    // The red ribbon with a title on it, and the gold header plate with one.
    framework::BorderedTextUIComponent* RibbonTitle(engine::Transform* parent, const std::string& name,
                                                    engine::Vec2 pos, float width,
                                                    const std::string& text) const;
    framework::BorderedTextUIComponent* HeaderTitle(engine::Transform* parent, const std::string& name,
                                                    engine::Vec2 pos, float width,
                                                    const std::string& text) const;

    static const char* PanelSprite(KitPanel kind);

private:
    Lookup _lookup;
};

}  // namespace presentation
