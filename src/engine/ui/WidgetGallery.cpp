/*
 * Draws its sprites in code and assembles them into a world scene and a canvas, so the picture
 * needs no image files. Small helpers stack up: one paints a rounded sprite, others place a
 * rectangle and attach an image or text to it, and the button and label helpers combine those. The
 * world comes before the canvas, because the canvas draws through the main camera created there.
 * For a picture, the time step and the quad cache are pinned first, then the scene is built,
 * stepped and saved.
 */
#include "engine/ui/WidgetGallery.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/QuadCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Packs a colour into one 32-bit pixel with alpha in the top byte, then red, green and blue.
// Coverage scales the alpha alone, so a half-covered edge pixel keeps its full colour and does not
// darken.
Uint32 Argb(Color c, float coverage) {
    auto b = [](float v) { return static_cast<Uint32>(Color::ToByte(v)); };
    return (b(c.a * coverage) << 24) | (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

// A rounded rectangle with a soft one-pixel edge (radius = half the height gives a pill, a square
// with radius = half its side a disc).
std::shared_ptr<Sprite> Rounded(int w, int h, float radius, Color c, const char* name) {
    auto tex = Texture::Create(w, h, name);
    SDL_Surface* s = tex->surface();
    for (int y = 0; y < h; ++y) {
        // Rows are found through the pitch, which counts bytes and may be larger than w * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // The nearest point of the inner rectangle, which lies one radius in from each side.
            // The radius may be at most half the shorter side, or the clamp would get a lower
            // bound above its upper one; 55 on a height of 110 just fits.
            float cx = std::clamp(px, radius, w - radius), cy = std::clamp(py, radius, h - radius);
            float d = std::hypot(px - cx, py - cy);
            // Coverage falls from 1 to 0 as the distance goes from radius - 0.5 to radius + 0.5.
            // With 64 x 64 and radius 24, the corner pixel is about 33.2 away and gets 0, while
            // the pixel halfway down the left edge is 23.5 away and gets 1.
            float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            // A light top edge makes the shapes read as buttons rather than flat boxes.
            float shade = 1.0f - 0.25f * static_cast<float>(y) / static_cast<float>(h);
            row[x] = Argb({c.r * shade, c.g * shade, c.b * shade, c.a}, coverage);
        }
    }
    tex->MarkChanged();
    auto sprite = Sprite::FromTexture(tex, name);
    // The slice border takes in the whole corner curve plus a pixel. Radius 24 gives 25, which
    // leaves a 14-pixel middle of a 64-pixel sprite to stretch while the corners keep their shape.
    float b = std::ceil(radius) + 1;
    sprite->SetBorder({b, b, b, b});
    return sprite;
}

// Places a rectangle of fixed size. Both anchors are the same point, so the size delta is the size
// itself, and pos runs from that anchor to the pivot. With anchor {0.5, 1} and pos {0, -70} the
// pivot lies 70 below the middle of the parent's top edge.
RectTransform* Node(const char* name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                    Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Fills the parent, less the inset on each side. The maximum offset is negated because it points
// outwards: an inset of {24, 10} in a 440 x 90 box leaves 392 x 70.
void Stretch(RectTransform* rt, Vec2 inset = {0, 0}) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin(inset);
    rt->SetOffsetMax({-inset.x, -inset.y});
}

// Sliced drawing lets one small sprite serve boxes of many sizes, with the colour as its tint. A
// null sprite is allowed and gives a plain coloured quad, as the dimming image uses it.
Image* AddImage(RectTransform* rt, std::shared_ptr<Sprite> sprite, Color c = Color::White()) {
    auto* img = rt->gameObject().AddComponent<Image>();
    img->type = ImageType::Sliced;
    img->SetSprite(std::move(sprite));
    img->SetColor(c);
    return img;
}

Text* AddText(RectTransform* rt, const std::string& s, float size, Color c, TextAnchor align,
              bool bold = false) {
    auto* t = rt->gameObject().AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(c);
    t->alignment = align;
    // Text takes no hits, so a press on a caption reaches the image of the button or field beneath
    // it.
    t->raycastTarget = false;
    if (bold)
        t->SetFont(Font::DefaultBold());
    return t;
}

Text* Label(Transform* parent, const std::string& s, float size, Color c = Color::White(),
            bool bold = false) {
    RectTransform* rt = RectTransform::Create("Label", parent);
    Stretch(rt);
    return AddText(rt, s, size, c, TextAnchor::MiddleCenter, bold);
}

// The position is measured from the middle of the parent's top edge to the button's centre. The
// size equals that of the pill and grey sprites, so a sprite of another size would be stretched
// here.
Button* MakeButton(Transform* parent, const char* name, Vec2 pos, const std::string& caption,
                   const std::shared_ptr<Sprite>& sprite) {
    RectTransform* rt = Node(name, parent, {0.5f, 1}, pos, {300, 110});
    AddImage(rt, sprite);
    auto* b = rt->gameObject().AddComponent<Button>();
    Label(rt, caption, 44, Color::White(), true);
    return b;
}

void BuildWorld() {
    GameObject* camGo = GameObject::Create("Main Camera");
    // BuildCanvas asks for Camera::main(), so this camera must exist before the canvas is built.
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::FromBytes(22, 48, 64);

    // A small board: a back plate and two rows of tiles; one tile is turned and one is half faded.
    GameObject* board = GameObject::Create("Board");
    board->transform().SetPosition({0, 6.9f, 0});
    auto* plate = GameObject::Create("Plate", &board->transform())->AddComponent<SpriteRenderer>();
    plate->SetSprite(Rounded(740, 280, 36, Color::FromBytes(40, 86, 60), "Plate"));
    plate->SetSortingLayerName("BoardTile-Back");
    // The colour index wraps round the six entries and shifts by two in the second row, so no
    // column shows one colour twice: row 1, column 4 gives (4 + 2) % 6 = 0, the first colour.
    const Color tileColors[] = {Color::FromBytes(230, 70, 70),  Color::FromBytes(70, 190, 90),
                                Color::FromBytes(70, 130, 230), Color::FromBytes(240, 200, 60),
                                Color::FromBytes(170, 90, 210), Color::FromBytes(250, 140, 50)};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) {
            // Positions are local to the board. The columns run from x = -3 to 3 and the rows lie
            // at 0.6 and -0.6, which centres the tiles on the plate.
            GameObject* t = GameObject::Create("Tile", &board->transform());
            t->transform().SetLocalPosition(
                {-3.0f + 1.2f * static_cast<float>(col), 0.6f - 1.2f * static_cast<float>(row), 0});
            auto* r = t->AddComponent<SpriteRenderer>();
            r->SetSprite(Rounded(104, 104, 26, tileColors[(col + row * 2) % 6], "Tile"));
            r->SetSortingLayerName("BoardTile");
            r->SetSortingOrder(50);
            if (row == 0 && col == 2)
                t->transform().SetLocalEulerAngles({0, 0, 30});
            if (row == 1 && col == 4)
                r->SetAlpha(0.4f);
        }

    // A bolt across the board: a jagged line with a width curve and a colour ramp.
    auto* bolt = GameObject::Create("Bolt")->AddComponent<LineRenderer>();
    // Thirteen points from x = -3.6 to 3.6, alternating between y = 6.55 and 7.25, so the line
    // crosses the board's centre height in every segment.
    std::vector<Vec3> points;
    for (int i = 0; i <= 12; ++i)
        points.push_back({-3.6f + 0.6f * static_cast<float>(i), 6.9f + ((i % 2) ? 0.35f : -0.35f), 0});
    bolt->SetPositions(points);
    bolt->widthCurve = WidthCurve({{0, 0.05f}, {0.5f, 0.22f}, {1, 0.05f}});
    bolt->colorGradient =
        Gradient::Between(Color::FromBytes(120, 220, 255), Color::FromBytes(255, 255, 255, 120));
    bolt->SetSortingLayerName("GameplayOverlay");

    // A comet whose trail the gallery's frames draw out.
    GameObject* comet = GameObject::Create("Comet");
    // The same place Mover computes for time zero, so the trail does not begin with a jump.
    comet->transform().SetPosition({-4.5f, 5.05f, 0});
    auto* head = comet->AddComponent<SpriteRenderer>();
    head->SetSprite(Rounded(40, 40, 20, Color::White(), "Comet"));
    head->SetSortingLayerName("GameplayOverlay");
    head->SetSortingOrder(1);
    auto* trail = comet->AddComponent<TrailRenderer>();
    // At 15 units a second, 0.4 s keeps about 6 units of trail. A frame of 1/60 s moves the comet
    // at least 0.25 units, well above the minimum vertex distance.
    trail->time = 0.4f;
    trail->minVertexDistance = 0.05f;
    trail->widthCurve = WidthCurve::Linear(0.3f, 0);
    trail->colorGradient =
        Gradient::Between(Color::FromBytes(255, 220, 120), Color::FromBytes(255, 80, 40, 0));
    trail->SetSortingLayerName("GameplayOverlay");

    // The position is worked out from the clock and not added up frame by frame, so the same time
    // gives the same picture. After 0.5 s the comet has travelled 7.5 units, to x = 3.
    struct Mover : Component {
        void Update() override {
            float t = static_cast<float>(Time::time());
            transform().SetPosition({-4.5f + 15.0f * t, 5.05f + 0.25f * std::sin(t * 12), 0});
        }
    };
    comet->AddComponent<Mover>();

    auto* worldText = GameObject::Create("World text")->AddComponent<TextRenderer>();
    worldText->transform().SetPosition({0, 8.85f, 0});
    worldText->SetText("World text on <color=#FFD23F>GameplayOverlay</color>");
    worldText->SetFontSize(40);
    worldText->size = {9, 0.6f};
    worldText->SetSortingLayerName("GameplayOverlay");
}

void BuildCanvas() {
    GameObject* cg = GameObject::Create("Canvas");
    auto* canvas = cg->AddComponent<Canvas>();
    // Drawing through the camera with a sorting layer gives this canvas a place among the world's
    // layers, unlike the overlay canvas at the end.
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(Camera::main());
    canvas->SetSortingLayerName("UI-Menu");
    cg->AddComponent<CanvasScaler>();
    cg->AddComponent<GraphicRaycaster>();
    Transform* root = &cg->transform();

    // Panel and disc are white so that the image colour decides how they look, and the panel
    // sprite is shared by most boxes below. Pill, grey and coin carry their own colour and are
    // drawn untinted.
    auto panel = Rounded(64, 64, 24, Color::FromBytes(255, 255, 255), "Panel");
    auto pill = Rounded(300, 110, 55, Color::FromBytes(60, 160, 90), "Pill");
    auto grey = Rounded(300, 110, 55, Color::FromBytes(120, 120, 130), "Grey");
    auto coin = Rounded(48, 48, 24, Color::FromBytes(255, 200, 40), "Coin");
    auto disc = Rounded(64, 64, 32, Color::White(), "Disc");

    // Stands on its bottom edge, 30 above the screen's. Most children hang from its top edge with
    // negative y, so a change of its height moves them against the scroll view, which is anchored
    // at the bottom.
    RectTransform* back = Node("Panel", root, {0.5f, 0}, {0, 30}, {1020, 1390}, {0.5f, 0});
    AddImage(back, panel, Color::FromBytes(250, 246, 236));

    RectTransform* title = Node("Title", back, {0.5f, 1}, {0, -70}, {980, 100});
    Text* t = AddText(title, "Widget gallery", 76, Color::White(), TextAnchor::MiddleCenter, true);
    t->enableVertexGradient = true;
    t->colorGradientPreset = std::make_shared<TextColorGradient>(
        TextColorGradient{Color::FromBytes(255, 170, 40), Color::FromBytes(255, 120, 30),
                          Color::FromBytes(200, 60, 20), Color::FromBytes(160, 40, 90)});

    // Centres 330 apart with a width of 300 leave gaps of 30 between the three buttons.
    MakeButton(back, "Play", {-330, -200}, "Play", pill);
    Button* locked = MakeButton(back, "Locked", {0, -200}, "Locked", pill);
    // It shares the pill sprite with Play, so a difference in look comes from the button's
    // disabled state.
    locked->SetInteractable(false);
    Button* faded = MakeButton(back, "Faded", {330, -200}, "Faded", grey);
    // The group's alpha fades the image and the caption together.
    faded->gameObject().AddComponent<CanvasGroup>()->alpha = 0.45f;

    // Slider: background, fill area with its fill, handle area with its handle.
    RectTransform* sliderRt = Node("Slider", back, {0.5f, 1}, {0, -320}, {900, 40});
    AddImage(sliderRt, panel, Color::FromBytes(210, 205, 195));
    // The zero anchors and sizes are only a start: Stretch replaces them for the two areas, and
    // the slider drives the fill and the handle.
    RectTransform* fillArea = Node("Fill Area", sliderRt, {0, 0}, {0, 0}, {0, 0});
    Stretch(fillArea);
    RectTransform* fill = Node("Fill", fillArea, {0, 0}, {0, 0}, {0, 0});
    AddImage(fill, panel, Color::FromBytes(90, 180, 110));
    RectTransform* handleArea = Node("Handle Area", sliderRt, {0, 0}, {0, 0}, {0, 0});
    // The inset keeps the handle's centre 30 away from the ends, so a handle 70 wide sticks out by
    // no more than 5.
    Stretch(handleArea, {30, 0});
    RectTransform* handle = Node("Handle", handleArea, {0, 0}, {0, 0}, {70, 30});
    AddImage(handle, disc, Color::FromBytes(250, 250, 250));
    auto* slider = sliderRt->gameObject().AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->targetGraphic = handle->gameObject().GetComponent<Image>();
    // The value follows the rectangles, so that there is a fill and a handle for it to place.
    slider->SetValue(0.65f);
    // Set again after the slider has placed the handle, so that this size is the one that stands.
    handle->SetSizeDelta({70, 30});

    // Builds one input field: a tinted box, an empty text for the typed value and a placeholder in
    // the same inset area. The captured references are used only while BuildCanvas runs.
    auto field = [&](const char* name, Vec2 pos, const std::string& value, bool focus) {
        RectTransform* rt = Node(name, back, {0.5f, 1}, pos, {440, 90});
        AddImage(rt, panel, Color::White());
        RectTransform* textRt = RectTransform::Create("Text", rt);
        Stretch(textRt, {24, 10});
        Text* text = AddText(textRt, "", 44, Color::FromBytes(40, 40, 50), TextAnchor::MiddleLeft);
        RectTransform* phRt = RectTransform::Create("Placeholder", rt);
        Stretch(phRt, {24, 10});
        Text* ph = AddText(phRt, "Your name", 44, Color::FromBytes(150, 150, 160), TextAnchor::MiddleLeft);
        auto* f = rt->gameObject().AddComponent<InputField>();
        f->textComponent = text;
        f->placeholder = ph;
        // Limit and content type are in place before the text arrives. The sample "Stride42!" has
        // nine characters, within the limit of 11, and ends in one that is not alphanumeric.
        f->SetCharacterLimit(11);
        f->SetContentType(InputContentType::Alphanumeric);
        f->SetText(value);
        if (focus)
            f->ActivateInputField();
        rt->gameObject().GetComponent<Image>()->SetColor(focus ? Color::FromBytes(255, 252, 220)
                                                               : Color::White());
    };
    field("Name", {-240, -430}, "Stride42!", true);
    field("Empty", {240, -430}, "", false);

    RectTransform* rich = Node("Rich", back, {0.5f, 1}, {0, -540}, {980, 70});
    Text* richText =
        AddText(rich, "Gold <color=#E8A317>1250</color> <sprite=0>   Stamina <color=#2E8B57>80/100</color>",
                46, Color::FromBytes(50, 50, 60), TextAnchor::MiddleCenter);
    // The tag <sprite=0> in the text picks an entry of this list by index, so the coin has to be
    // the first.
    richText->spriteAsset.push_back(coin);

    // Anchor and pivot are both the top left corner, so the box spans 40 to 510 across the panel.
    // The two auto-size boxes hang from the top right and begin at 1020 - 40 - 430 = 550.
    RectTransform* para = Node("Paragraph", back, {0, 1}, {40, -600}, {470, 250}, {0, 1});
    AddImage(para, panel, Color::FromBytes(235, 228, 212));
    RectTransform* paraText = RectTransform::Create("Text", para);
    Stretch(paraText, {18, 14});
    AddText(paraText, "Long texts wrap at the edge of their box and keep to its alignment, line after line.",
            34, Color::FromBytes(60, 55, 50), TextAnchor::UpperCenter);

    RectTransform* autoBox = Node("Auto size", back, {1, 1}, {-40, -600}, {430, 110}, {1, 1});
    AddImage(autoBox, panel, Color::FromBytes(70, 110, 170));
    RectTransform* autoText = RectTransform::Create("Text", autoBox);
    Stretch(autoText, {10, 6});
    Text* at = AddText(autoText, "AUTO SIZE", 30, Color::White(), TextAnchor::MiddleCenter, true);
    // With auto-sizing on, the size is chosen between the two limits and the 30 given above does
    // not decide it. The short and the long text share the same box size to show both directions.
    at->enableAutoSizing = true;
    at->fontSizeMin = 12;
    at->fontSizeMax = 200;

    RectTransform* small = Node("Auto size small", back, {1, 1}, {-40, -730}, {430, 110}, {1, 1});
    AddImage(small, panel, Color::FromBytes(70, 110, 170));
    RectTransform* smallText = RectTransform::Create("Text", small);
    Stretch(smallText, {10, 6});
    Text* st = AddText(smallText, "The same box fits a longer text at a smaller size", 30, Color::White(),
                       TextAnchor::MiddleCenter);
    st->enableAutoSizing = true;
    st->fontSizeMin = 12;
    st->fontSizeMax = 200;

    // A row of chips laid out by a horizontal group, with the middle one lit by a stencil mask: an
    // inverse image dims everything around it.
    RectTransform* row = Node("Chips", back, {0.5f, 1}, {0, -920}, {980, 120});
    // Padding of 20 at both ends and four gaps of 16 leave 876 of the 980 for five chips. The
    // third has twice the flexible weight of the others, and the symmetry keeps it in the row's
    // centre.
    auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    h->spacing = 16;
    h->padding = {20, 20, 10, 10};
    h->childControlWidth = true;
    h->childControlHeight = true;
    const Color chip[] = {Color::FromBytes(230, 70, 70), Color::FromBytes(240, 200, 60),
                          Color::FromBytes(70, 190, 90), Color::FromBytes(70, 130, 230),
                          Color::FromBytes(170, 90, 210)};
    for (int i = 0; i < 5; ++i) {
        RectTransform* c = RectTransform::Create("Chip", row);
        AddImage(c, panel, chip[i]);
        c->gameObject().AddComponent<LayoutElement>()->SetFlexibleWidth(i == 2 ? 2.0f : 1.0f);
        Label(c, std::to_string(i + 1), 48, Color::White(), true);
    }
    // Centred on the same point as the row but not its child, so the layout group does not move
    // it. If the row moves, this must move with it.
    RectTransform* spot = Node("Spotlight", back, {0.5f, 1}, {0, -920}, {200, 100});
    AddImage(spot, panel);
    // The mask shape is still written to the stencil; only its own picture is left out.
    spot->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    // A child of the mask so that the stencil applies to it, and 10 larger than the row on each
    // side so that all chips lie under it.
    RectTransform* dimRt = Node("Dim", spot, {0.5f, 0.5f}, {0, 0}, {1000, 140});
    Image* dim = AddImage(dimRt, nullptr, Color(0.05f, 0.05f, 0.1f, 0.55f));
    dim->raycastTarget = false;
    // A copy, because changing the default material would change the other graphics that use it.
    // NotEqual turns the test round: the image is drawn where the mask did not write.
    auto inverse = Material::CopyOf(*Material::DefaultUI());
    inverse->SetInt(MaterialProperty::StencilComp, static_cast<int>(CompareFunction::NotEqual));
    dim->SetMaterial(inverse);

    // A list in a scroll view, clipped by a rect mask and scrolled part of the way down.
    RectTransform* view = Node("Scroll View", back, {0.5f, 0}, {0, 40}, {940, 330}, {0.5f, 0});
    AddImage(view, panel, Color::FromBytes(60, 64, 80));
    RectTransform* viewport = RectTransform::Create("Viewport", view);
    Stretch(viewport, {12, 12});
    viewport->gameObject().AddComponent<RectMask2D>();
    // Anchored along the viewport's top edge with the pivot there too, so the list hangs down from
    // the top and a positive y scrolls it up.
    RectTransform* content = RectTransform::Create("Content", viewport);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // The width follows the viewport, while the height is ten rows of 80 and nine gaps of 8, 872
    // in all. It is worked out by hand, so it must change with the row count, row height or
    // spacing.
    content->SetSizeDelta({0, 10 * 80 + 9 * 8});
    auto* v = content->gameObject().AddComponent<VerticalLayoutGroup>();
    v->spacing = 8;
    v->childControlWidth = true;
    v->childControlHeight = true;
    // Without forced expansion the rows keep their preferred height of 80.
    v->childForceExpandHeight = false;
    for (int i = 0; i < 10; ++i) {
        RectTransform* item = RectTransform::Create("Row", content);
        AddImage(item, panel, i % 2 ? Color::FromBytes(96, 104, 130) : Color::FromBytes(110, 120, 150));
        item->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(80);
        RectTransform* label = RectTransform::Create("Text", item);
        Stretch(label, {24, 0});
        AddText(label, "Row " + std::to_string(i + 1) + (i == 3 ? "  <color=#FFD23F>new</color>" : ""), 40,
                Color::White(), TextAnchor::MiddleLeft);
    }
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    // A row and its gap take 88, so 130 hides the first row and 42 of the second. The viewport
    // shows 306, which leaves the fourth row, the one with the coloured tag, fully in view.
    content->SetAnchoredPosition({0, 130});

    // An overlay canvas lies over everything else.
    GameObject* og = GameObject::Create("Overlay");
    auto* overlay = og->AddComponent<Canvas>();
    overlay->SetSortingOrder(5);
    RectTransform* toast = Node("Toast", &og->transform(), {0.5f, 0}, {0, 20}, {620, 80}, {0.5f, 0});
    AddImage(toast, panel, Color(0.1f, 0.1f, 0.12f, 0.8f));
    Label(toast, "Overlay canvas", 40);
}

}  // namespace

// The order matters: BuildCanvas needs the camera that BuildWorld creates.
void WidgetGallery::Build() {
    BuildWorld();
    BuildCanvas();
}

bool WidgetGallery::RenderToPng(const std::string& path, std::string* error) {
    // Checked before anything is changed, so a failure here leaves the scene, the time step and
    // the quad cache as they were. The error pointer may be null.
    if (!Display::renderer()) {
        if (error)
            *error = "no display is open";
        return false;
    }
    Time::SetFixedDelta(1.0 / 60);
    QuadCache::SetEveryCopyInItsFrame(true);  // the same picture on any machine
    Build();
    // Thirty frames of 1/60 s make half a second, longer than the 0.4 s the trail lasts, so the
    // picture shows a trail of full length.
    Application::Step(kFrames, 1.0 / 60);
    // The result is kept so that the cache setting is switched back whether or not the save
    // worked.
    const bool saved = Display::SaveScreenshot(path, error);
    QuadCache::SetEveryCopyInItsFrame(false);
    return saved;
}

}  // namespace engine
