/*
 * Turns the live scene into JSON text. Json() writes the frame header and hands each root object
 * to Walk, which goes down the hierarchy depth first and appends one entry per active object.
 * Describe builds an entry from the object's components, and the helpers above it project world
 * corners through a camera and round the numbers. Nothing is kept between calls, so a dump shows
 * the scene as it stands at that moment. Write puts the same text into a file.
 */
#include "engine/debug/SceneDump.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugPanelHost.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
using JsonDoc = nlohmann::ordered_json;

// Hundredths of a pixel: enough to tell objects apart, few enough digits to read and compare.
double Round2(double v) {
    // 12.3456 becomes 1234.56, rounds to 1235 and comes out as 12.35.
    return std::round(v * 100.0) / 100.0;
}

// Keeps only the first six digits of the hex form; Describe reports alpha as a number of its own.
std::string Hex6(Color c) {
    return "#" + c.ToHex().substr(0, 6);
}

JsonDoc RectJson(const Rect& r) {
    return JsonDoc::array({Round2(r.x), Round2(r.y), Round2(r.width), Round2(r.height)});
}

Rect ScreenRectOfWorld(const Camera& cam, const Vec3 corners[4]);

// The camera a world object is seen through: of those that show its layer, the last drawn (on top) that
// has it on screen, else the first that shows its layer. Cameras filming apart (the race's, beside the
// board's) each see only their own part of the world.
const Camera* CameraFor(const GameObject& go, const Vec3 corners[4]) {
    const Camera* first = nullptr;
    const Camera* onScreen = nullptr;
    for (Camera* cam : Camera::allCameras()) {
        // One mask bit stands for each layer: layer 5 tests 1u << 5, which is 32. The & 31 keeps
        // the shift within the width of the mask.
        if (!(cam->cullingMask() & (1u << static_cast<unsigned>(go.layer() & 31))))
            continue;
        if (!first)
            first = cam;
        // There is no break here: a later camera that also has the object on screen replaces the
        // earlier one, so the topmost wins.
        if (ScreenRectOfWorld(*cam, corners).Overlaps(cam->pixelRect()))
            onScreen = cam;
    }
    return onScreen ? onScreen : first;
}

// The upright box around the four projected corners. Their order does not matter, and a turned
// sprite gets the box that encloses it.
Rect ScreenRectOfWorld(const Camera& cam, const Vec3 corners[4]) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The first corner sets all four bounds. Comparing against the starting zeros instead would
    // stretch a box from x 300 to 500 back to 0.
    for (int i = 0; i < 4; ++i) {
        Vec3 p = cam.WorldToScreenPoint(corners[i]);
        if (i == 0 || p.x < x0)
            x0 = p.x;
        if (i == 0 || p.x > x1)
            x1 = p.x;
        if (i == 0 || p.y < y0)
            y0 = p.y;
        if (i == 0 || p.y > y1)
            y1 = p.y;
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The first enabled component of the type, or null. Describe thereby treats a disabled component
// as if the object did not have it.
template <class T>
T* Enabled(const GameObject& go) {
    for (T* c : go.GetComponents<T>())
        if (c->enabled())
            return c;
    return nullptr;
}

std::string SceneOf(const GameObject& go) {
    int handle = go.scene();
    if (handle == kPersistentScene)
        return "(kept across loads)";
    if (handle == SceneManager::ActiveSceneHandle())
        return SceneManager::ActiveSceneName();
    return "(unloading)";
}

// Keys appear in the order they are set here, because ordered_json keeps insertion order; dumps of
// two frames can then be compared line by line. A key is left out when the object has nothing for
// it, so readers must expect gaps.
JsonDoc Describe(const GameObject& go, const std::string& path) {
    JsonDoc o;
    o["path"] = path;
    o["name"] = go.name();
    o["scene"] = SceneOf(go);

    Graphic* graphic = Enabled<Graphic>(go);
    Renderer* renderer = Enabled<Renderer>(go);
    Canvas* ownCanvas = Enabled<Canvas>(go);

    // The cases are tried in order and the first match decides. A RectTransform with no canvas
    // above it gets no "rect", and does not fall through to its renderer or collider.
    if (auto* rt = dynamic_cast<RectTransform*>(&go.transform())) {
        if (Canvas* canvas = go.GetComponentInParent<Canvas>())
            o["rect"] = RectJson(RectTransformUtility::ScreenRect(*rt, canvas->eventCamera()));
    } else if (auto* sr = dynamic_cast<SpriteRenderer*>(renderer); sr && sr->sprite()) {
        // A sprite's own corners are used rather than its bounds. A sprite renderer without a
        // sprite goes to the bounds case below.
        Vec3 c[4];
        sr->GetWorldCorners(c);
        if (const Camera* cam = CameraFor(go, c))
            o["rect"] = RectJson(ScreenRectOfWorld(*cam, c));
    } else if (renderer || Enabled<Collider2D>(go)) {
        Rect b = renderer ? renderer->bounds() : Enabled<Collider2D>(go)->bounds();
        // Bounds are flat, so the corners lie at z 0. The renderer's bounds come before the
        // collider's when the object has both.
        Vec3 c[4] = {{b.x, b.y, 0},
                     {b.x + b.width, b.y, 0},
                     {b.x, b.y + b.height, 0},
                     {b.x + b.width, b.y + b.height, 0}};
        if (const Camera* cam = CameraFor(go, c))
            o["rect"] = RectJson(ScreenRectOfWorld(*cam, c));
    }

    if (auto* text = dynamic_cast<Text*>(graphic))
        o["text"] = text->text();
    std::shared_ptr<Sprite> sprite;
    if (auto* image = dynamic_cast<Image*>(graphic))
        sprite = image->sprite();
    else if (auto* sr = dynamic_cast<SpriteRenderer*>(renderer))
        sprite = sr->sprite();
    if (sprite)
        o["sprite"] = sprite->name();

    if (graphic) {
        o["color"] = Hex6(graphic->color());
        o["alpha"] = Round2(graphic->color().a);
        // Written only when a group really fades the object, apart from the graphic's own alpha,
        // so a reader can tell which of the two hides it.
        float group = CanvasGroup::AlphaAt(go);
        if (group != 1.0f)
            o["groupAlpha"] = Round2(group);
    } else if (auto* sr = dynamic_cast<SpriteRenderer*>(renderer)) {
        o["color"] = Hex6(sr->color());
        o["alpha"] = Round2(sr->color().a);
    }

    // Interface objects sort with the canvas they are drawn in; world objects with their renderer.
    const Canvas* sorting = nullptr;
    if (ownCanvas)
        sorting = ownCanvas->sortingCanvas();
    else if (graphic && graphic->canvas())
        sorting = graphic->canvas()->sortingCanvas();
    if (sorting) {
        o["sortingLayer"] = sorting->sortingLayerName();
        o["sortingOrder"] = sorting->sortingOrder();
    } else if (renderer) {
        o["sortingLayer"] = renderer->sortingLayerName();
        o["sortingOrder"] = renderer->sortingOrder();
    }

    // Disabled components count towards hasInput but not takesInput. So "input": false means the
    // object could take input but does not now, while a missing key means it has nothing to take
    // input with. One working component is enough for true.
    bool takesInput = false, hasInput = false;
    for (Selectable* s : go.GetComponents<Selectable>()) {
        hasInput = true;
        takesInput = takesInput || (s->enabled() && s->IsInteractable());
    }
    for (Collider2D* c : go.GetComponents<Collider2D>()) {
        hasInput = true;
        takesInput = takesInput || c->enabled();
    }
    if (hasInput)
        o["input"] = takesInput;
    return o;
}

// An inactive object, or one waiting to be destroyed, ends the walk for its whole subtree. Paths
// are names joined by "/", such as "Board/Cell/Icon", so siblings with the same name share a path.
void Walk(const GameObject& go, const std::string& parentPath, JsonDoc& out) {
    if (!go.activeInHierarchy() || go.IsDestroyRequested())
        return;
    std::string path = parentPath.empty() ? go.name() : parentPath + "/" + go.name();
    out.push_back(Describe(go, path));
    for (Transform* child : go.transform().children())
        Walk(child->gameObject(), path, out);
}
}  // namespace

std::string SceneDump::Json() {
    JsonDoc doc;
    doc["frame"] = Time::frameCount();
    // Rounded to millionths of a second.
    doc["time"] = std::round(Time::time() * 1e6) / 1e6;
    doc["scene"] = SceneManager::ActiveSceneName();
    doc["canvas"] = {{"width", kCanvasWidth}, {"height", kCanvasHeight}};
    JsonDoc objects = JsonDoc::array();
    // Only roots start a walk; Walk reaches the children itself, and starting from them too would
    // list them twice.
    for (GameObject* go : GameObject::FindAll(false))
        if (!go->transform().parent())
            Walk(*go, {}, objects);
    doc["objects"] = std::move(objects);
    // The debug options panel is no object of the scene; while it shows, its items are listed apart.
    const auto panel = DebugPanelHost::CanvasItems();
    if (!panel.empty()) {
        JsonDoc items = JsonDoc::array();
        for (const auto& item : panel) {
            JsonDoc o;
            o["category"] = item.category;
            if (!item.name.empty())
                o["name"] = item.name;
            if (!item.option.empty())
                o["option"] = item.option;
            o["rect"] = RectJson(Rect{item.rect.x, item.rect.y, item.rect.w, item.rect.h});
            items.push_back(std::move(o));
        }
        doc["debugPanel"] = std::move(items);
    }
    // One space of indent, with non-ASCII text left as it is. The replace handler puts a
    // replacement character where a name or text holds invalid UTF-8; the default handler would
    // throw and lose the whole dump.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool SceneDump::Write(const std::string& path, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        out << Json();
    // Tested after the write, so a file that did not open and a write the stream saw fail share
    // one message. The JSON is not built at all when the open failed.
    if (!out) {
        if (error)
            *error = "cannot write the scene dump '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
