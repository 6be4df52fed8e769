/*
 * Builds the kit's widgets as small object trees: Node or Stretch places a rectangle, an image or
 * text goes on it, and buttons and bars get a component that drives the parts afterwards. Sprites
 * are asked for by name through the factory's lookup while a widget is being built; where none is
 * found the image takes a flat colour, so a screen can still be laid out without its art. Larger
 * widgets are made from the simpler ones, a button's caption through Title for example. Of the
 * images and texts made here, only a button's face takes the pointer.
 */
#include "presentation/common/KitFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Button.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace presentation {

namespace {

using engine::Color;
using engine::Vec2;

// Stand-ins while a sprite is missing: the kit's own colours, flat.
Color StandIn(KitPanel kind) {
    switch (kind) {
        case KitPanel::Panel:
            return Color::FromBytes(72, 60, 190);
        case KitPanel::Popup:
            return Color::FromBytes(255, 240, 215);
        case KitPanel::Inset:
            return Color::FromBytes(30, 22, 80, 220);
        case KitPanel::HeaderPlate:
            return Color::FromBytes(255, 190, 50);
        case KitPanel::Ribbon:
            return Color::FromBytes(229, 37, 51);
        case KitPanel::Counter:
            return Color::FromBytes(40, 30, 100);
        case KitPanel::BarTrack:
            return Color::FromBytes(20, 14, 50);
    }
    // Reached only by a value outside the enum.
    return Color::FromBytes(128, 128, 128);
}

Color StandIn(KitButtonRole role) {
    Color c;
    Color::TryParseHex(KitSprites::RoleColour(role), c);
    return c;
}

// One line of bold text that shrinks to fit its rectangle instead of wrapping, down to
// kMinTextSize.
engine::Text* LetteringText(engine::RectTransform* rt, float size) {
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetFont(engine::Font::DefaultBold());
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->enableWordWrapping = false;
    t->raycastTarget = false;
    t->enableAutoSizing = true;
    // A size below the minimum is raised to it, so the auto-sizing range cannot turn upside down;
    // such a text has a single size.
    t->fontSizeMax = std::max(size, KitFactory::kMinTextSize);
    t->fontSizeMin = KitFactory::kMinTextSize;
    t->SetFontSize(t->fontSizeMax);
    return t;
}

}  // namespace

// The two face colours differ, which makes Title paint a vertical gradient.
KitLettering KitLettering::Gold(float size) {
    KitLettering look;
    look.size = size;
    look.face = Color::FromBytes(255, 246, 170);
    look.faceBottom = Color::FromBytes(255, 176, 30);
    look.outline = Color::FromBytes(92, 40, 8);
    return look;
}

KitFactory KitFactory::FromResources() {
    // The services are looked up at each call and not captured, so the factory may be made before
    // the container exists and holds no pointer to it.
    return KitFactory([](const std::string& name) -> std::shared_ptr<engine::Sprite> {
        app::ServiceContainer* services = app::ServiceContainer::Instance();
        app::ResourceService* resource = services ? services->Resource() : nullptr;
        if (!resource || !resource->Adapter() ||
            !resource->Adapter()->IsGroupLoaded(app::MainKey::LocalCommon))
            return nullptr;
        return engine::AssetSprites::Get(
            app::ResourceServiceExtensions::GetSprite(*resource, name, app::MainKey::LocalCommon));
    });
}

std::shared_ptr<engine::Sprite> KitFactory::Sprite(const std::string& name) const {
    return _lookup ? _lookup(name) : nullptr;
}

// Both anchors sit at the parent's centre, so the position counts from there and the size stays
// fixed when the parent is resized.
engine::RectTransform* KitFactory::Node(const std::string& name, engine::Transform* parent, Vec2 pos,
                                        Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Follows the parent's size, less the inset on each side: in a parent of 200 by 100, an inset of
// 10 gives 180 by 80. The upper offset is negative because it is measured from the parent's far
// corner.
engine::RectTransform* KitFactory::Stretch(const std::string& name, engine::Transform* parent, float inset) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return rt;
}

const char* KitFactory::PanelSprite(KitPanel kind) {
    switch (kind) {
        case KitPanel::Panel:
            return KitSprites::Panel;
        case KitPanel::Popup:
            return KitSprites::Popup;
        case KitPanel::Inset:
            return KitSprites::Inset;
        case KitPanel::HeaderPlate:
            return KitSprites::HeaderPlate;
        case KitPanel::Ribbon:
            return KitSprites::Ribbon;
        case KitPanel::Counter:
            return KitSprites::Counter;
        case KitPanel::BarTrack:
            return KitSprites::BarTrack;
    }
    return KitSprites::Panel;
}

engine::Image* KitFactory::Panel(engine::RectTransform* rt, KitPanel kind) const {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->type = engine::ImageType::Sliced;
    if (auto sprite = Sprite(PanelSprite(kind))) {
        image->SetSprite(std::move(sprite));
        image->SetColor(Color::White());
    } else {
        image->SetColor(StandIn(kind));
    }
    return image;
}

engine::Image* KitFactory::Icon(engine::RectTransform* rt, const std::string& sprite) const {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->preserveAspect = true;
    if (auto s = Sprite(sprite))
        image->SetSprite(std::move(s));
    else
        image->SetColor(Color::FromBytes(255, 210, 63));
    return image;
}

// Stacks two texts with the same string on one rectangle: a border carrying the outline and
// shadow, and a face carrying the fill colour. The returned component holds both, so later changes
// of text should go through it to keep them equal.
framework::BorderedTextUIComponent* KitFactory::Title(engine::RectTransform* rt, const std::string& text,
                                                      const KitLettering& look) {
    auto* bordered = rt->gameObject().AddComponent<framework::BorderedTextUIComponent>();
    // Both texts leave room for the outline inside the rectangle, so it is never cut off.
    const float room = look.outlineWidth + std::max(0.0f, -look.shadowOffset.y);
    // An outline of 4 with a shadow 4 below gives a room of 8 on every side; a shadow pointing up
    // adds nothing. Border and face must share the same inset and size, or their letters would no
    // longer lie on each other.
    engine::Text* border = LetteringText(Stretch("Border", rt, room), look.size);
    border->SetColor(look.outline);
    border->outlineWidth = look.outlineWidth;
    border->outlineColor = look.outline;
    border->shadowOffset = look.shadowOffset;
    border->shadowColor = look.shadow;
    engine::Text* face = LetteringText(Stretch("Face", rt, room), look.size);
    // White remains only where the gradient supplies the colour; a face of one colour replaces it
    // just below.
    face->SetColor(Color::White());
    if (look.face == look.faceBottom) {
        face->SetColor(look.face);
    } else {
        face->enableVertexGradient = true;
        // The first two corners take the top colour and the last two the bottom one.
        face->colorGradientPreset = std::make_shared<engine::TextColorGradient>(
            engine::TextColorGradient{look.face, look.face, look.faceBottom, look.faceBottom});
    }
    bordered->SetTexts(border, face);
    bordered->SetText(text);
    return bordered;
}

// Unlike the lettering, this text wraps, and it has no border, so it suits longer passages.
engine::Text* KitFactory::Body(engine::RectTransform* rt, const std::string& text, float size, Color color) {
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetText(text);
    t->SetColor(color);
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->enableWordWrapping = true;
    t->raycastTarget = false;
    t->enableAutoSizing = true;
    t->fontSizeMax = std::max(size, kMinTextSize);
    t->fontSizeMin = kMinTextSize;
    t->SetFontSize(t->fontSizeMax);
    return t;
}

KitButton* KitFactory::Button(engine::Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
                              KitButtonRole role, const std::string& caption) const {
    engine::RectTransform* rt = Node(name, parent, pos, size);
    auto* face = rt->gameObject().AddComponent<engine::Image>();
    face->type = engine::ImageType::Sliced;
    face->raycastTarget = true;
    // The sprites are only collected here; KitButton's Refresh, called from Setup, puts the right
    // one on the face. The array is filled by the state's number, the same index Refresh reads
    // with.
    KitButton::Sprites sprites;
    for (KitButtonState state : KitSprites::kStates)
        sprites[static_cast<std::size_t>(state)] = Sprite(KitSprites::Button(role, state));
    if (!sprites[0])
        face->SetColor(StandIn(role));
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The caption covers the face: the pill's height less its lip, less the rounded ends' width.
    const float faceHeight = size.y - KitSprites::kButtonFaceTop - KitSprites::kButtonFaceBottom;
    // The smaller limit wins. With a face 100 high, a width of 400 gives a pad of 45 and a caption
    // 310 wide; a width of 120 gives 30 and 60. The caption so keeps at least half the button's
    // width.
    const float pad = std::min(size.x * 0.25f, faceHeight * 0.45f);
    engine::RectTransform* label = Node("Caption", rt, {0, 0}, {size.x - 2 * pad, faceHeight});
    KitLettering look;
    // A face 100 high asks for size 52; one of 130 would ask for 67.6 and gets 64.
    look.size = std::clamp(faceHeight * 0.52f, kMinTextSize, 64.0f);
    look.outlineWidth = 4;
    look.shadowOffset = {0, -4};
    framework::BorderedTextUIComponent* text = Title(label, caption, look);
    auto* kit = rt->gameObject().AddComponent<KitButton>();
    // Setup comes last because it takes the label's present position as home and refreshes at
    // once; the label is therefore made at the centre, and the lift onto the face is added there.
    kit->Setup(button, face, label, text, role, std::move(sprites));
    return kit;
}

framework::BorderedTextUIComponent* KitFactory::Counter(engine::Transform* parent, const std::string& name,
                                                        Vec2 pos, float width, const std::string& icon,
                                                        const std::string& value) const {
    // The icon is 20 taller than the pill, so it stands out above and below as well as on the
    // left.
    constexpr float kHeight = 96, kIcon = 116;
    engine::RectTransform* rt = Node(name, parent, pos, {width, kHeight});
    Panel(rt, KitPanel::Counter);
    // The icon stands over the pill's left end, a little out of it.
    Icon(Node("Icon", rt, {-width / 2 + kIcon * 0.32f, 2}, {kIcon, kIcon}), icon);
    // The space kept free for the icon and for the right end. With a width of 300, left is 90.48,
    // so the value is 183.52 wide and its centre lies 32.24 right of the pill's; the width must
    // exceed 116.48 to leave any room.
    const float left = kIcon * 0.78f, right = 26;
    engine::RectTransform* number =
        Node("Value", rt, {(left - right) / 2, 2}, {width - left - right, kHeight - 14});
    // Both face colours are white, so Title paints the number flat. The values are given by
    // position and must follow the order of KitLettering's fields.
    return Title(number, value,
                 {46,
                  Color::White(),
                  Color::White(),
                  Color::FromBytes(20, 12, 50),
                  4,
                  {0, -4},
                  Color::FromBytes(10, 6, 30, 90)});
}

KitBar* KitFactory::Bar(engine::Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
                        const std::string& colour) const {
    engine::RectTransform* rt = Node(name, parent, pos, size);
    Panel(rt, KitPanel::BarTrack);
    // The fill's parent is the track less its rim, so a full bar ends inside the rim.
    engine::RectTransform* area = Stretch("Fill Area", rt, KitSprites::kBarInset);
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", area);
    fill->SetAnchors({0, 0}, {0, 1});
    // With zero offsets the fill's edges lie exactly on its anchors, and KitBar can set the width
    // by moving the right anchor alone; any offset left here would be added at every value.
    fill->SetOffsetMin({0, 0});
    fill->SetOffsetMax({0, 0});
    auto* image = fill->gameObject().AddComponent<engine::Image>();
    image->type = engine::ImageType::Sliced;
    image->raycastTarget = false;
    if (auto sprite = Sprite(KitSprites::BarFill(colour)))
        image->SetSprite(std::move(sprite));
    else
        image->SetColor(Color::FromBytes(76, 224, 58));
    auto* bar = rt->gameObject().AddComponent<KitBar>();
    // Setup applies the bar's initial value of 0, so the fill is hidden until a value is set.
    bar->Setup(fill);
    return bar;
}

framework::BorderedTextUIComponent* KitFactory::RibbonTitle(engine::Transform* parent,
                                                            const std::string& name, Vec2 pos, float width,
                                                            const std::string& text) const {
    // The title is centred on the band: its middle is 76 down, which is 12 above the ribbon's own
    // centre at 88. The label's 104 leaves 4 free above and below, and the 180 taken from the
    // width is both folds plus 10 on each side, so a ribbon of 600 has 420 for its text.
    constexpr float kHeight = 176;
    engine::RectTransform* rt = Node(name, parent, pos, {width, kHeight});
    Panel(rt, KitPanel::Ribbon);
    // The band runs 20 to 132 pixels down the ribbon; its ends fold 80 pixels in from each side.
    engine::RectTransform* label = Node("Title", rt, {0, kHeight / 2 - 76}, {width - 180, 104});
    KitLettering look;
    look.size = 60;
    look.outline = Color::FromBytes(96, 6, 16);
    return Title(label, text, look);
}

framework::BorderedTextUIComponent* KitFactory::HeaderTitle(engine::Transform* parent,
                                                            const std::string& name, Vec2 pos, float width,
                                                            const std::string& text) const {
    // The face's middle is 66 down, 4 above the plate's centre at 70, and the label's height of
    // 100 leaves 8 free above and below. A plate 500 wide has 430 for its text, 35 being kept at
    // each end.
    constexpr float kHeight = 140;
    engine::RectTransform* rt = Node(name, parent, pos, {width, kHeight});
    Panel(rt, KitPanel::HeaderPlate);
    // The plate's face runs 8 to 124 pixels down.
    engine::RectTransform* label = Node("Title", rt, {0, kHeight / 2 - 66}, {width - 70, 100});
    KitLettering look;
    look.size = 56;
    look.outline = Color::FromBytes(110, 50, 0);
    return Title(label, text, look);
}

}  // namespace presentation
