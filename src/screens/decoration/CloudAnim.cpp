/*
 * Moves the object sideways each frame and takes its height from a sine of x, so the wave stands
 * still in space. RandomPath draws direction, speed, base height and wave height at the start, and
 * again when Update finds the object outside m_Rect.
 */
#include "screens/decoration/CloudAnim.h"

#include <cmath>

#include "core/helpers/RandomHelper.h"
#include "engine/system/Clock.h"

namespace Zeb {
namespace {

constexpr int RIGHTWARD_IN_TEN = 6;
constexpr float MIN_SPEED = 30;
constexpr int MIN_LIFT = 10;
constexpr int MAX_LIFT = 100;
constexpr float MIN_WAVE_HEIGHT = 15;
constexpr float RADIANS_PER_UNIT = 0.03F;

}  // namespace

void CloudAnim::Describe(Fields<CloudAnim>& fields) {
    fields.Add("m_Rect", &CloudAnim::m_Rect);
    fields.Add("m_SpeedX", &CloudAnim::m_SpeedX);
    fields.Add("m_R", &CloudAnim::m_R);
}

void CloudAnim::Awake() {
    m_OriPosition = transform().localPosition();
    RandomPath(true);
}

void CloudAnim::RandomPath(bool keepPosition) {
    const bool rightward = RandomHelper::Range(0, 10) < RIGHTWARD_IN_TEN;
    const float speed = std::trunc(RandomHelper::Range(MIN_SPEED, m_SpeedX));
    m_CurrentSpeed = rightward ? speed : -speed;
    // Measured from the first position, so that the lifts do not add up from path to path.
    m_BaseY = m_OriPosition.y + static_cast<float>(RandomHelper::Range(MIN_LIFT, MAX_LIFT));
    m_R = RandomHelper::Range(MIN_WAVE_HEIGHT, m_Rect.height);
    // It enters by the edge it will move away from: a rightward path starts at the left.
    if (!keepPosition) transform().SetLocalPosition({rightward ? m_Rect.min().x : m_Rect.max().x, m_BaseY, 0});
}

void CloudAnim::Update() {
    Vec3 position = transform().localPosition();
    position.x += m_CurrentSpeed * Clock::deltaTime();
    position.y = m_BaseY + std::sin(RADIANS_PER_UNIT * position.x) * m_R;
    transform().SetLocalPosition(position);
    if (position.x > m_Rect.max().x || position.x < m_Rect.min().x) RandomPath(false);
}

}  // namespace Zeb
