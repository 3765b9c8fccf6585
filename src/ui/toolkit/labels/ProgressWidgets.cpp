/*
 * Turns a progress into fill amounts for a row of images, or into a point on a line. The bar
 * passes the progress along its images in order, each taking off its share, so an image starts to
 * fill only once those before it are full.
 */
#include "ui/toolkit/labels/ProgressWidgets.h"

namespace Zeb {

void MultiStepProgressBar::Describe(Fields<MultiStepProgressBar>& fields) {
    fields.Add("m_AutoBiild", &MultiStepProgressBar::m_AutoBiild);
    fields.Add("m_TargetImages", &MultiStepProgressBar::m_TargetImages);
    fields.Add("m_Progress", &MultiStepProgressBar::m_Progress);
    fields.Add("m_Precents", &MultiStepProgressBar::m_Precents);
}

void MultiStepProgressBar::Awake() {
    if (!m_AutoBiild) return;
    const float width = rectTransform().size().x;
    m_Precents.clear();
    for (const auto& image : m_TargetImages) {
        // An image 30 wide in a bar of 120 gets 0.25. A bar without width gives shares of 0, which
        // `setProgress` skips rather than divide by.
        m_Precents.push_back(width > 0 ? image->rectTransform().size().x / width : 0);
    }
}

void MultiStepProgressBar::setProgress(float progress) {
    m_Progress = Clamp01(progress);
    // With shares 0.5, 0.3 and 0.2, a progress of 0.6 passes on 1.2, about 0.33 and -1, so keeping
    // to 0 to 1 is left to `SetFillAmount`.
    float left = m_Progress;
    for (std::size_t step = 0; step < std::min(m_TargetImages.size(), m_Precents.size()); ++step) {
        const float share = m_Precents[step];
        if (share > 0) m_TargetImages[step]->SetFillAmount(left / share);
        left -= share;
    }
}

void ProgressPositionSetter::Describe(Fields<ProgressPositionSetter>& fields) {
    fields.Add("m_Progress", &ProgressPositionSetter::m_Progress);
    fields.Add("m_Target", &ProgressPositionSetter::m_Target);
    fields.Add("m_StartLocalPosition", &ProgressPositionSetter::m_StartLocalPosition);
    fields.Add("m_EndLocalPosition", &ProgressPositionSetter::m_EndLocalPosition);
}

void ProgressPositionSetter::setProgress(float progress) {
    m_Progress = progress;
    // Between x 0 and 200, a progress of 1.2 gives 240.
    if (m_Target) m_Target->SetLocalPosition(Lerp(m_StartLocalPosition, m_EndLocalPosition, progress));
}

}  // namespace Zeb
