/*
 * Sways the target, or its own object if there is none, on a sine whose amplitude shrinks by the
 * second, then calls OnFinish. A press starts it through StartAction, and m_PreRotateAngle carries
 * the turn so far from one sway to the next.
 */
#include "screens/decoration/CircleRotateAnim.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/RandomHelper.h"
#include "engine/system/Clock.h"

namespace Zeb {
namespace {

constexpr int DECAY_SPREAD = 5;
constexpr float MIN_DECAY = 2;
constexpr int AMPLITUDE_SPREAD = 10;
constexpr float MIN_AMPLITUDE = 5;

float Vary(float value, int spread, float least) {
    return std::max(value + static_cast<float>(RandomHelper::Range(-spread, spread)), least);
}

}  // namespace

void CircleRotateAnim::Describe(Fields<CircleRotateAnim>& fields) {
    fields.Add("m_MaxOffsetAngle", &CircleRotateAnim::m_MaxOffsetAngle);
    fields.Add("m_DecalFactor", &CircleRotateAnim::m_DecalFactor);
    fields.Add("m_RotateSpeed", &CircleRotateAnim::m_RotateSpeed);
    fields.Add("m_RandomDecalFactor", &CircleRotateAnim::m_RandomDecalFactor);
    fields.Add("m_Target", &CircleRotateAnim::m_Target);
}

void CircleRotateAnim::OnEnable() {
    if (m_Target) m_Target->SetLocalRotation(NO_ROTATION);
    m_PreRotateAngle = 0;
}

void CircleRotateAnim::StartAction() {
    float decay = m_DecalFactor;
    float amplitude = m_MaxOffsetAngle;
    if (m_RandomDecalFactor) {
        // The floor keeps the decay above zero, without which the sway would not end: 4 - 5 gives
        // -1, raised to 2.
        decay = Vary(decay, DECAY_SPREAD, MIN_DECAY);
        amplitude = Vary(amplitude, AMPLITUDE_SPREAD, MIN_AMPLITUDE);
    }
    StopAllTasks();
    StartTask(Sway(amplitude, decay));
}

Task CircleRotateAnim::Sway(float amplitude, float decay) {
    for (float seconds = 0; seconds * decay < amplitude; seconds += Clock::deltaTime()) {
        const float offset = std::sin(glm::radians(m_RotateSpeed * seconds)) * (amplitude - seconds * decay);
        Transform& target = m_Target ? *m_Target : transform();
        // Turns by the change alone: from an offset of 8 to one of 5 it turns by -3. A new sway
        // starts at offset 0, so its first step undoes what the last one left.
        target.Rotate({0, 0, offset - std::exchange(m_PreRotateAngle, offset)});
        co_await NextFrame();
    }
    OnFinish();
}

}  // namespace Zeb
