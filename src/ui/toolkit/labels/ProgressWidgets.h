#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/graphics/Image.h"

namespace Zeb {

/// A bar made of several images that fill one after the other.
class MultiStepProgressBar final : public Widget {
public:
    static void Describe(Fields<MultiStepProgressBar>& fields);

    float progress() const { return m_Progress; }
    void setProgress(float progress);
    const std::vector<Handle<Image>>& targetImages() const { return m_TargetImages; }
    void setTargetImages(std::vector<Handle<Image>> images) { m_TargetImages = std::move(images); }
    /// Each image's share of the bar.
    const std::vector<float>& precents() const { return m_Precents; }
    void setPrecents(std::vector<float> shares) { m_Precents = std::move(shares); }

private:
    void Awake() override;

    /// Takes the shares from the images' widths.
    bool m_AutoBiild = false;
    std::vector<Handle<Image>> m_TargetImages;
    float m_Progress = 0;
    std::vector<float> m_Precents;
};

/// Slides a marker along a line as a progress grows, and beyond its ends if the progress does.
class ProgressPositionSetter final : public Component {
public:
    static void Describe(Fields<ProgressPositionSetter>& fields);

    float progress() const { return m_Progress; }
    void setProgress(float progress);

private:
    float m_Progress = 0;
    Handle<Transform> m_Target;
    Vec3 m_StartLocalPosition{0};
    Vec3 m_EndLocalPosition{0};
};

}  // namespace Zeb
