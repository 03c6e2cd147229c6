/*
 * Finds the main camera, converts points between world, viewport and screen, and builds the
 * matrices renderers use. Screen and world meet through the viewport: a screen point is first
 * scaled by PixelRect, then spread by the lens and placed by the node, with z carried along as the
 * distance in front. CurrentView gathers the node's place and the lens once, so both points of a
 * ray share them. Main answers from a static handle stamped with the world's version, and FindMain
 * is the slower path that renews both.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <cstring>

#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace dm {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearColor", &Camera::clearColor)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect);
}

Camera* Camera::FindMain() {
    const long version = World::Get().Version();
    Camera* c = main_.Get();
    // The camera found before is tested again first, so it stays the main one even if another
    // camera has gained the tag. Passing the test renews the stamp, and Main is quick again until
    // the world changes.
    if (c && c->Node()->CompareTag("MainCamera") && c->IsActiveAndEnabled() && !c->IsPendingDestroy()) {
        mainCheckedAt_ = version;
        return c;
    }
    // If the search finds nothing the handle stays empty, so each later call of Main searches
    // again.
    main_.Reset();
    // The list of cameras is remembered by the world; tags are read as they are now.
    for (Camera* cam : World::Get().FindObjectsOfType<Camera>())
        if (cam->Node()->CompareTag("MainCamera")) {
            main_ = Handle<Camera>(cam);
            mainCheckedAt_ = version;
            return cam;
        }
    return nullptr;
}

Vec3 Camera::Forward() const { return Node()->Forward(); }

Vec4 Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // rect holds x, y, width and height as shares of the screen: {0.5, 0, 0.5, 1} on 1280 by 720
    // gives {640, 0, 640, 720}.
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

float Camera::Aspect() const {
    Vec4 r = PixelRect();
    // A rectangle without height would divide by zero; it counts as square.
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    // Only position and rotation are undone, so the node's scale has no effect on what the camera
    // sees.
    Vec3 local = glm::inverse(Node()->Rotation()) * (world - Node()->Position());
    // In perspective the visible half height grows with the distance: a field of 60 gives a
    // tangent of about 0.577, so 5.77 units at z = 10. Behind the camera it turns negative and
    // mirrors x and y, so callers must look at z.
    float halfH = orthographic ? orthographicSize : HalfFieldTangent() * local.z;
    float halfW = halfH * Aspect();
    // A perspective point level with the camera has no place in the view; it gets the centre
    // instead of a division by zero.
    if (std::fabs(halfH) < 1e-12f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Camera::View Camera::CurrentView() const {
    return {Node()->Position(), Node()->Rotation(), orthographic ? orthographicSize : HalfFieldTangent(), Aspect()};
}

float Camera::HalfFieldTangent() const {
    std::uint32_t bits;
    std::memcpy(&bits, &fieldOfView, sizeof bits);  // bit for bit: a NaN field is looked at too
    if (bits != tangentOfBits_) {
        tangent_ = std::tan(glm::radians(fieldOfView) * 0.5f);
        tangentOfBits_ = bits;
    }
    return tangent_;
}

Vec3 Camera::ViewportToWorldPoint(const View& view, const Vec3& v) const {
    // In perspective view.halfHeight is a tangent and needs the distance; in orthographic it is
    // already a length. With halfW = 8, a viewport x of 0.75 lies (0.75 - 0.5) * 2 * 8 = 4 units
    // to the right.
    float halfH = orthographic ? view.halfHeight : view.halfHeight * v.z;
    float halfW = halfH * view.aspect;
    Vec3 local((v.x - 0.5f) * 2.0f * halfW, (v.y - 0.5f) * 2.0f * halfH, v.z);
    return view.position + view.rotation * local;
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const { return ViewportToWorldPoint(CurrentView(), v); }

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    Vec4 r = PixelRect();
    return {(s.x - r.x) / r.z, (s.y - r.y) / r.w, s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    Vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vec2& v) const {
    const View view = CurrentView();
    Vec3 nearPoint = ViewportToWorldPoint(view, {v.x, v.y, nearClipPlane});
    if (orthographic) return {nearPoint, Forward()};
    // A second point one unit deeper on the same sight line gives the direction. The ray starts on
    // the near plane, not at the camera.
    Vec3 farPoint = ViewportToWorldPoint(view, {v.x, v.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    Vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

Mat4 Camera::ViewMatrix() const {
    // World is left-handed with +Z forward; GL eye space looks down -Z.
    Mat4 rigid = glm::translate(Mat4(1.0f), Node()->Position()) * glm::mat4_cast(Node()->Rotation());
    // The flip stands on the left so that it acts last, on camera space: a point 10 units ahead
    // ends at z = -10.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(rigid);
}

Mat4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize,
                          nearClipPlane, farClipPlane);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

}  // namespace dm
