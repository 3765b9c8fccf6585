/*
 * Turns points between world, viewport and pixel space for a camera, and keeps the list of enabled
 * cameras that Main and All read. OnEnable and OnDisable maintain that list. The projection matrix
 * and the world conversions both take their extents from HalfSizeAt, whose aspect comes from
 * pixelSize, so a converted point matches where it is drawn. World to screen and back goes through
 * viewport space.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

std::vector<Camera*>& Enabled() {
    return Immortal<std::vector<Camera*>>();
}

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::m_Orthographic);
    fields.Add("orthographicSize", &Camera::m_OrthographicSize);
    fields.Add("fieldOfView", &Camera::m_FieldOfView);
    fields.Add("near", &Camera::m_Near);
    fields.Add("far", &Camera::m_Far);
    fields.Add("depth", &Camera::m_Depth);
    fields.Add("layers", &Camera::m_Layers);
    fields.Add("clear", &Camera::m_Clear);
    fields.Add("background", &Camera::m_Background);
}

Camera* Camera::Main() {
    const auto main =
        std::ranges::find_if(Enabled(), [](const Camera* camera) { return camera->object().tag() == "MainCamera"; });
    return main == Enabled().end() ? nullptr : *main;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Enabled();
    // Works on a copy, so the shared list keeps the order of enabling. The stable sort lets
    // cameras of equal depth draw in that order.
    std::ranges::stable_sort(cameras, {}, &Camera::m_Depth);
    return cameras;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

bool Camera::Shows(int layer) const {
    return std::ranges::find(m_Layers, layer) != m_Layers.end();
}

Vec2 Camera::pixelSize() const {
    return m_Target ? Vec2(m_Target->width(), m_Target->height()) : Screen::size();
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::viewMatrix() const {
    // The inverse of the camera's placement: the position is taken off first, then the conjugate
    // undoes the unit rotation. Scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = HalfSizeAt(m_Near);
    return m_Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                          : glm::frustum(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

Vec2 Camera::HalfSizeAt(float distance) const {
    // With a field of view of 90 degrees, distance 2 gives 2 * tan(45°) = 2, and an aspect of 2
    // makes the result (4, 2). An orthographic camera ignores the distance.
    const float height = m_Orthographic ? m_OrthographicSize : distance * std::tan(glm::radians(m_FieldOfView) / 2);
    return {height * aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 seen = glm::conjugate(transform().rotation()) * (point - transform().position());
    const Vec2 half = HalfSizeAt(-seen.z);
    // A perspective camera sees nothing of a point level with itself, and the division below would
    // be by zero.
    if (half.y == 0) {
        return Vec3(0);
    }
    // Maps -half..half to 0..1: with half.x = 4, a seen.x of 2 gives 2 / 8 + 0.5 = 0.75. Behind
    // the camera the returned z is negative.
    return {Vec2(seen) / (half * 2.0F) + 0.5F, -seen.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 seen((Vec2(point) * 2.0F - 1.0F) * HalfSizeAt(point.z), -point.z);
    return transform().position() + transform().rotation() * seen;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& point) const {
    // Dividing by 1 leaves z, the distance, as it is.
    return point / Vec3(pixelSize(), 1);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& point) const {
    return point * Vec3(pixelSize(), 1);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    // Two points under the same pixel, on the near and far planes, give the direction for both
    // kinds of projection.
    const Vec3 origin = ScreenToWorldPoint({point, m_Near});
    return {origin, glm::normalize(ScreenToWorldPoint({point, m_Far}) - origin)};
}

}  // namespace Zeb::Engine
