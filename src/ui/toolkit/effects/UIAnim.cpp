/*
 * Picks the sprite from game time alone, so animations with equal settings run in step.
 */
#include "ui/toolkit/effects/UIAnim.h"

#include "engine/system/Clock.h"

using namespace Zeb::Engine;

void UIAnim::Describe(Fields<UIAnim>& fields) {
    fields.Add("m_Sprites", &UIAnim::m_Sprites);
    fields.Add("speed", &UIAnim::speed);
    fields.Add("m_Sprite", &UIAnim::m_Sprite);
}

void UIAnim::Awake() {
    if (!m_Sprite) m_Sprite = GetComponent<Image>();
}

void UIAnim::Update() {
    if (!m_Sprite || m_Sprites.empty()) return;
    // A negative speed holds the first sprite. At speed 10, 2.5 seconds give 25, which among 4
    // sprites is index 1.
    const auto frame = static_cast<std::size_t>(Clock::time() * std::max(speed, 0.0F));
    m_Sprite->SetSprite(m_Sprites[frame % m_Sprites.size()]);
}
