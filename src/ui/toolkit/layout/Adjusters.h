#pragma once

#include <span>

#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb {

/// Places and sizes its widget from corner points.
class RectTransformModify final : public Widget {
public:
    /// Of four points or more, the first and the third are opposite corners.
    void SetLocatingPoints(std::span<const Vec3> points, Vec2 sizeOffset = Vec2(0), Vec2 positionOffset = Vec2(0));
};

/// Keeps its widget as large as another, plus an offset.
class SizeAdjuster final : public Widget {
public:
    static void Describe(Fields<SizeAdjuster>& fields);

private:
    void Update() override;

    Handle<RectTransform> m_Target;
    Vec2 m_Offset{0};
};

/// Which side of the reference resolution a camera keeps.
ZEB_ENUM(CameraMatchMode, Width, Height);

/// Fits an orthographic camera to a reference resolution.
class CameraSizeAdjuster final : public Component {
public:
    using MatchMode = CameraMatchMode;

    static void Describe(Fields<CameraSizeAdjuster>& fields);

    void Adjust();

private:
    void Awake() override { Adjust(); }

    Vec2 m_ReferenceResolution{0};
    MatchMode m_MatchMode = MatchMode::Height;
    /// Whether to zoom out when the other axis would be cut off.
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100;
    Handle<Camera> m_Camera;
};

}  // namespace Zeb
