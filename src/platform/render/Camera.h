#pragma once
// A camera looking along its node's forward (+Z) axis, perspective or orthographic.
// Points: screen in pixels (origin bottom left, z = distance in front of the camera),
// viewport in 0..1 of the camera's rectangle, world in scene units.
#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/NodeBehaviour.h"
#include "platform/scene/World.h"
#include "platform/object/TypeRegistry.h"

namespace dm {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public NodeBehaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;  // half the vertical extent
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rgba backgroundColor{0.05f, 0.07f, 0.16f, 1.0f};
    bool clearColor = true;  // false: draw over what earlier cameras drew
    int depth = 0;  // cameras draw in increasing depth
    Vec4 rect{0, 0, 1, 1};  // viewport rectangle on the screen, 0..1

    static void Describe(TypeBuilder<Camera>& t);

    // The enabled camera on an active node tagged "MainCamera", or null. Asked many times a
    // frame: the one found last stands while the world has not changed (its tag, state and
    // destruction all move the world's version).
    static Camera* Main() {
        Camera* c = main_.Get();
        return c && mainCheckedAt_ == World::Get().Version() ? c : FindMain();
    }

    Vec3 Forward() const;
    float Aspect() const;
    // Pixel rectangle of the viewport: x, y, width, height.
    Vec4 PixelRect() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;

    // The tangent of half the field of view: half the view's height one unit in front. Worked
    // out again only when the field changes (every ray of a hit test asks for it).
    float HalfFieldTangent() const;

    // For renderers (right-handed GL conventions).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

private:
    static Camera* FindMain();
    static inline Handle<Camera> main_;
    static inline long mainCheckedAt_ = -1;  // the world's version when main_ was last found live

    // What a viewport point's place in the world comes from, read once for both points of a ray.
    struct View {
        Vec3 position;
        Quat rotation;
        float halfHeight;  // orthographic; else the tangent of half the field of view
        float aspect;
    };
    View CurrentView() const;
    Vec3 ViewportToWorldPoint(const View& view, const Vec3& viewport) const;
    // The field of view's bits when tangent_ was made; it starts right for a field of 0.
    mutable std::uint32_t tangentOfBits_ = 0;
    mutable float tangent_ = 0;
};

}  // namespace dm
