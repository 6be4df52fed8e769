// One frame of a busy screen on the headless software renderer at 540x960: 64 board sprites, 200
// interface images and 100 text labels (a heads-up row of buttons, a scrolling list behind a rect
// mask, a grid of icons with counts), with a label and the list changing every frame as they do in
// play (a tile falling, the selected one wobbling). Reports the median and the 99th percentile of the frame
// time (frame loop, layouts, clipping, drawing and present).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// Fills a d by d texture with an antialiased disc and wraps it in a sprite. Alpha is the clamped
// distance from the pixel centre to the rim, so only the last pixel fades. With d = 48 the radius
// is 24: a pixel in the middle of the left edge lies 23.505 from the centre and gets alpha 126,
// while a corner pixel lies about 33 away and gets 0.
std::shared_ptr<Sprite> Disc(int d, Color c) {
    auto tex = Texture::Create(d, d);
    SDL_Surface* s = tex->surface();
    float r = d * 0.5f;
    for (int y = 0; y < d; ++y) {
        // The pitch counts bytes and may exceed d * 4, so the row offset is applied to a byte
        // pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < d; ++x) {
            float dist = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = std::clamp(r - dist, 0.0f, 1.0f) * c.a;
            // Packs alpha, red, green and blue from the top byte down. The colour is not
            // multiplied by alpha, so fully transparent pixels still carry it.
            row[x] = (static_cast<Uint32>(a * 255) << 24) | (Color::ToByte(c.r) << 16) |
                     (Color::ToByte(c.g) << 8) | Color::ToByte(c.b);
        }
    }
    // The pixels were written straight into the surface, so the texture is told only after the
    // last write.
    tex->MarkChanged();
    auto sprite = Sprite::FromTexture(tex);
    // Borders of r - 1 leave a middle two pixels wide for any d (48 - 2 * 23 = 2). A sliced image
    // stretches only that middle, which keeps the corners round at any size.
    sprite->SetBorder({r - 1, r - 1, r - 1, r - 1});
    return sprite;
}

// Both anchors sit on one point of the parent, so size is the absolute size and pos an offset from
// that point.
RectTransform* Node(Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create("Node", parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

Image* AddImage(RectTransform* rt, const std::shared_ptr<Sprite>& s, Color c, bool sliced) {
    auto* img = rt->gameObject().AddComponent<Image>();
    img->SetSprite(s);
    img->SetColor(c);
    if (sliced)
        img->type = ImageType::Sliced;
    return img;
}

// The anchors span the whole parent with no size delta, so the label takes its size from the
// parent. It is no raycast target, which leaves the pointer to the button or image beneath it.
Text* AddLabel(Transform* parent, const std::string& s, float size) {
    RectTransform* rt = RectTransform::Create("Label", parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* t = rt->gameObject().AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// The counts are tallied while building and checked before any timing. The pointers do not own
// their objects and must not be used once the world is reset.
struct Scene {
    int images = 0, labels = 0, sprites = 0;
    Text* clock = nullptr;
    RectTransform* list = nullptr;
    std::vector<Transform*> tiles;
};

// Creates the scene in the current world, so the world has to be reset before this call, not after
// it. The camera comes first because the canvas is bound to it.
Scene Build() {
    Scene sc;
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);

    auto tile = Disc(110, {1, 1, 1, 1});
    for (int i = 0; i < 64; ++i) {
        GameObject* t = GameObject::Create("Tile");
        // Eight columns, filled row by row: i = 10 is column 2, row 1, at x = -1.8 and y = 1.7.
        t->transform().SetPosition(
            {-4.2f + 1.2f * static_cast<float>(i % 8), 0.5f + 1.2f * static_cast<float>(i / 8), 0});
        auto* r = t->AddComponent<SpriteRenderer>();
        r->SetSprite(tile);
        // Red depends on the column and blue on the row, so the 64 tiles share one sprite but have
        // 64 different tints. The extremes, red 220 and blue 95, stay within a byte.
        r->SetColor(Color::FromBytes(static_cast<std::uint8_t>(80 + 20 * (i % 8)), 140,
                                     static_cast<std::uint8_t>(200 - 15 * (i / 8))));
        r->SetSortingLayerName("BoardTile");
        sc.tiles.push_back(&t->transform());
        ++sc.sprites;
    }

    GameObject* cg = GameObject::Create("Canvas");
    auto* canvas = cg->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(cam);
    canvas->SetSortingLayerName("UI-HUD");
    cg->AddComponent<CanvasScaler>();
    cg->AddComponent<GraphicRaycaster>();
    Transform* root = &cg->transform();
    auto panel = Disc(48, {1, 1, 1, 1});
    auto icon = Disc(64, {1, 1, 1, 1});

    // Heads-up buttons: 10 images, 10 labels.
    for (int i = 0; i < 10; ++i) {
        RectTransform* b = Node(root, {0.5f, 1}, {-450.0f + 100.0f * static_cast<float>(i), -60}, {92, 92});
        AddImage(b, panel, Color::FromBytes(60, 150, 90), true);
        b->gameObject().AddComponent<Button>();
        Text* t = AddLabel(b, std::to_string(i * 25), 34);
        if (i == 0)
            sc.clock = t;
        ++sc.images;
        ++sc.labels;
    }

    // A list of 20 rows behind a rect mask: 100 images, 40 labels.
    RectTransform* view = Node(root, {0.5f, 0.5f}, {0, 80}, {1000, 520});
    view->gameObject().AddComponent<RectMask2D>();
    RectTransform* content = RectTransform::Create("Content", view);
    // Anchors and pivot lie on the top edge, so the rows hang down from the top of the view and a
    // positive y offset scrolls the list up.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // 96 is a row's preferred height of 90 plus the spacing of 6; change the three together. The
    // 1920 units are far taller than the view's 520, so most rows are clipped.
    content->SetSizeDelta({0, 20 * 96});
    auto* v = content->gameObject().AddComponent<VerticalLayoutGroup>();
    v->spacing = 6;
    v->childControlWidth = true;
    v->childControlHeight = true;
    v->childForceExpandHeight = false;
    for (int i = 0; i < 20; ++i) {
        RectTransform* row = RectTransform::Create("Row", content);
        AddImage(row, panel, Color::FromBytes(70, 80, 110), true);
        // The row is given no size of its own; the vertical group takes its height from this
        // preference.
        row->gameObject().AddComponent<LayoutElement>()->SetPreferredHeight(90);
        ++sc.images;
        for (int k = 0; k < 4; ++k) {
            RectTransform* ic = Node(row, {0, 0.5f}, {60.0f + 80.0f * static_cast<float>(k), 0}, {64, 64});
            AddImage(ic, icon, Color::FromBytes(240, 200, 60), false);
            ++sc.images;
        }
        RectTransform* name = Node(row, {0.5f, 0.5f}, {120, 15}, {420, 50});
        AddLabel(name, "Racer " + std::to_string(i + 1), 36);
        RectTransform* score = Node(row, {1, 0.5f}, {-100, 0}, {160, 50});
        AddLabel(score, std::to_string(1000 - 37 * i), 36);
        sc.labels += 2;
    }
    sc.list = content;

    // A grid of 90 icons in 9 rows laid out by horizontal groups; 50 carry a count.
    for (int r = 0; r < 9; ++r) {
        RectTransform* row = Node(root, {0.5f, 0}, {0, 120.0f + 84.0f * static_cast<float>(r)}, {1000, 76});
        auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
        h->spacing = 8;
        h->childControlWidth = true;
        h->childControlHeight = true;
        for (int c = 0; c < 10; ++c) {
            RectTransform* ic = RectTransform::Create("Icon", row);
            AddImage(ic, icon, Color::FromBytes(static_cast<std::uint8_t>(100 + 15 * c), 120, 220), false);
            ++sc.images;
            // The indices 0 to 89 make ten full runs of nine with five labels each, which gives
            // the 50 counts. With 10 button labels and 40 list labels that makes exactly 100.
            if ((r * 10 + c) % 9 < 5 && sc.labels < 100) {
                AddLabel(ic, "x" + std::to_string(r * 10 + c), 30);
                ++sc.labels;
            }
        }
    }
    return sc;
}

void BM_RenderFrame(benchmark::State& state) {
    DisplayOptions o;
    o.headless = true;  // 540x960 window, software renderer
    std::string error;
    if (!Display::Open(o, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Application::ResetWorld();
    Time::SetFixedDelta(1.0 / 60);
    // The handle is kept for removing the hook at the end. The order of -1000 is there to put the
    // clear ahead of the scene's drawing, which it would otherwise wipe out.
    auto clear = Application::AddHook(
        FramePhase::Draw,
        [] {
            Painter::Clear(Color::FromBytes(0, 0, 0));
            Painter::FillRect(Rect(0, 0, kCanvasWidth, kCanvasHeight), Color::FromBytes(24, 74, 46));
        },
        -1000);
    Scene sc = Build();
    // Stops an edit to the scene from quietly changing the amount of work measured: 10 + 100 + 90
    // images and 10 + 40 + 50 labels.
    if (sc.sprites != 64 || sc.images != 200 || sc.labels != 100) {
        state.SkipWithError("scene has the wrong number of pieces");
        return;
    }
    // The counter runs on from the warm-up, so the measured frames are 61 to 660.
    int frame = 0;
    auto step = [&] {
        ++frame;
        // The text changes every frame but keeps its length, from 0:100 to 0:159. It repeats after
        // 60 frames, so the warm-up has already shown each one.
        sc.clock->SetText("0:" + std::to_string(100 + frame % 60));
        sc.list->SetAnchoredPosition({0, static_cast<float>((frame * 3) % 600)});
        // A falling tile, and the selected one wobbling.
        Transform* falling = sc.tiles[static_cast<std::size_t>(frame / 10 % 64)];
        Vec3 p = falling->localPosition();
        // One tile has ten frames: five steps down, then five up, so a full turn brings it back to
        // its height. Frames 20 to 24 lower tile 2 and frames 25 to 29 raise it.
        falling->SetLocalPosition({p.x, p.y + ((frame / 5) % 2 ? 0.1f : -0.1f), 0});
        sc.tiles[0]->SetLocalEulerAngles({0, 0, 10 * std::sin(static_cast<float>(frame) * 0.3f)});
        Application::RunFrame(1.0 / 60);
        Display::Present();
    };
    for (int i = 0; i < 60; ++i)
        step();  // glyphs drawn once, textures uploaded

    std::vector<double> ms;
    for (auto _ : state) {
        // Each frame is timed separately because percentiles need the single samples, not the
        // benchmark's average. Storing the sample falls outside the two clock readings.
        auto t0 = std::chrono::steady_clock::now();
        step();
        auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    // Reads the sorted samples, so the sort must come first, and needs at least one. With 600
    // samples, 0.5 picks index 300 and 0.99 index 594; the min keeps p = 1 in range.
    auto pct = [&](double p) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * static_cast<double>(ms.size())))];
    };
    state.counters["median_ms"] = pct(0.5);
    state.counters["p99_ms"] = pct(0.99);
    state.counters["sprites"] = sc.sprites;
    state.counters["images"] = sc.images;
    state.counters["labels"] = sc.labels;

    Application::RemoveHook(clear);
    Application::ResetWorld();
    Display::Close();
}

// A fixed count gives the percentiles the same number of samples in each run. It also covers three
// full passes of the list's 200-frame scroll cycle.
BENCHMARK(BM_RenderFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
