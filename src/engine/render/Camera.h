#pragma once
// Orthographic cameras. A camera looks down +z from its position; it shows 2 x orthographicSize world
// units from the bottom of its viewport to the top. Several cameras draw in order of depth (lowest
// first), each into its own viewport.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

enum class CameraClearFlags { Nothing, SolidColor };

class Camera : public Component {
public:
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0 ? size : _orthographicSize; }
    // Normalised over the screen: (0, 0, 1, 1) is the whole screen.
    Rect rect() const { return _rect; }
    void SetRect(Rect normalised) { _rect = normalised; }
    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;
    float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    // Object layers this camera draws and sends pointer rays into (bit n = layer n).
    std::uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    CameraClearFlags clearFlags = CameraClearFlags::Nothing;
    Color backgroundColor = Color::Black();

    // Screen points are (x, y) in screen pixels and z, the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // The world rectangle the camera sees.
    Rect WorldView() const;

    // The first active camera tagged "MainCamera", else the first active camera; null when none.
    static Camera* main();
    // Active and enabled cameras, lowest depth first (ties in the order they were enabled).
    static std::vector<Camera*> allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    float _orthographicSize = 5;
    Rect _rect{0, 0, 1, 1};
    float _depth = 0;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
};

}  // namespace engine
