#pragma once
// Base of everything the interface draws (images, texts). A graphic fills its rect transform; its
// canvas draws it in hierarchy order. Rect masks above it give it a clip rectangle (in the root
// canvas's space) and may cull it when it lies wholly outside.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class Camera;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return _color; }
    virtual void SetColor(Color c) { _color = c; }
    float alpha() const { return _color.a; }
    void SetAlpha(float a) { SetColor(_color.WithAlpha(a)); }

    // Takes pointer hits (and so blocks what lies under it).
    bool raycastTarget = true;
    // Follows the masks above it.
    bool maskable = true;

    // The interface default material when none is set.
    const std::shared_ptr<Material>& material() const;
    void SetMaterial(std::shared_ptr<Material> m) { _material = std::move(m); }
    // What the graphic draws with; a graphic may return a modified copy (the inverse mask does).
    virtual std::shared_ptr<const Material> materialForRendering() const { return material(); }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Clipping, set by the rect masks before each draw. The rectangle is in the root canvas's space.
    void SetClipRect(const Rect& canvasRect, bool valid);
    void DisableClipRect() { _hasClip = false; }
    bool hasClipRect() const { return _hasClip; }
    const Rect& clipRect() const { return _clipRect; }
    // Culled (not drawn, not hit) when the clip is invalid or does not meet this graphic.
    void Cull(const Rect& canvasClip, bool valid);
    bool culled() const { return _culled; }
    void SetCulled(bool c) { _culled = c; }
    void SetClipSoftness(Vec2 softness) { _softness = softness; }
    Vec2 clipSoftness() const { return _softness; }
    // This graphic's rectangle in its root canvas's space (the bounds of its corners).
    Rect canvasRect() const;

    // Tint from the widget states (pressed, disabled), on top of the colour.
    Color stateTint() const { return _stateTint; }
    void SetStateTint(Color c) { _stateTint = c; }

    // Whether a screen point hits this graphic (its own rectangle only; masks and groups are the
    // event system's business). eventCamera is the camera that shows the canvas.
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;

    // Fills mesh with the graphic's triangles in its own space.
    virtual void PopulateMesh(UIMesh& mesh) = 0;

protected:
    bool WantsUpdate() const override { return false; }

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    std::shared_ptr<Material> _material;
    Rect _clipRect;
    bool _hasClip = false;
    bool _culled = false;
    Vec2 _softness{0, 0};
};

}  // namespace engine
