#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/graphics/Image.h"

namespace Zeb {

/// Makes images twinkle, each at a pace of its own.
class StarAnim final : public Component {
public:
    static void Describe(Fields<StarAnim>& fields);

    /// Lights every star up once, a second from now.
    void ShowOnce();
    /// Lights them up again and again.
    void ShowLoop() { StartTask(FlashForever()); }

private:
    void Awake() override;

    Task FlashForever();
    /// `fadeIn` and `fadeOut` are the shortest and the longest seconds.
    void Flash(float delay, Vec2 fadeIn, Vec2 fadeOut);

    /// When empty, every image under the object.
    std::vector<Handle<Image>> m_Stars;
    bool m_IsAutoPlay = true;
};

}  // namespace Zeb
