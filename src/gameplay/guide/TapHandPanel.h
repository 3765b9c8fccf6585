#pragma once

#include "ui/panels/AbstractAnimPanel.h"

namespace Zeb {

namespace Engine {
struct Gesture;
}

/// The first cut: the knife waits while a hand asks for taps. The first two taps are guided cuts, and the third hands
/// the knife to the player and ends the tutorial's step.
class TapHandPanel final : public AbstractAnimPanel {
public:
    static constexpr int TAPS = 3;

    int tapCount = 0;

private:
    void OnUIInit() override;
    void BeforDestroy() override;
    void OnTouchUp(const Gesture& gesture);
};

}  // namespace Zeb
