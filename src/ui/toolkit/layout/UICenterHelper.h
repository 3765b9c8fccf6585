#pragma once

#include "core/Prelude.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::UICenterHelper {

/// Centres an icon and the text that follows it `offset` later. The text's pivot is to be at its left edge.
inline void CenterImageWithText(Image& image, Text& text, float offset) {
    const auto moveTo = [](Transform& widget, float x) {
        const Vec3 position = widget.localPosition();
        widget.SetLocalPosition({x, position.y, position.z});
    };
    const float imageWidth = image.preferredWidth();
    const float left = -(text.preferredWidth() + imageWidth + offset) / 2;
    moveTo(image.transform(), left + imageWidth / 2);
    moveTo(text.transform(), left + imageWidth + offset);
}

}  // namespace Zeb::UICenterHelper
