/*
 * Builds tweens that drive widget properties. Most hand a getter, its setter and a target value to
 * Property, while Type runs a count and shows the matching prefix of a text.
 */
#include "engine/widgets/animation/WidgetTweens.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/RichText.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::Engine::Tweens {

Tween MoveAnchored(RectTransform& widget, Vec2 to, float seconds) {
    return Property(widget, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween Resize(RectTransform& widget, Vec2 sizeDelta, float seconds) {
    return Property(widget, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Property(graphic, &Graphic::color, &Graphic::SetColor, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Property(image, &Image::fillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Type(Text& label, std::string text, float seconds) {
    // The size of the parse result, not the number of bytes, and taken before the text is moved
    // into the lambda below.
    const auto length = static_cast<int>(ParseRichText(text, 0, true).size());
    return Between(&label, 0, length, seconds, [&label, text = std::move(text)](int count) {
        // The floor of 0 covers an ease that dips below its start: a count of -2 shows the same as
        // 0.
        label.SetText(RichTextPrefix(text, std::max(count, 0)));
    });
}

}  // namespace Zeb::Engine::Tweens
