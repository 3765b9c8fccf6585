/*
 * Moves a gift along the z axis by a tween while the physics step sways it in x and y, and offers
 * a video when a press hits it. A repeating timer starts each pass. The end of a pass and the
 * video's callback both send the gift back to the start, where it sways until the next pass.
 */
#include "screens/toolkit/GiftAnim.h"

#include "ads/display/VideoOffer.h"
#include "core/time/Timer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/system/Clock.h"
#include "engine/tween/Tweens.h"
#include "resources/audio/SoundControl.h"

namespace Zeb {

void GiftAnim::Describe(Fields<GiftAnim>& fields) {
    fields.Add("m_GiftRoot", &GiftAnim::m_GiftRoot);
    fields.Add("m_Gift", &GiftAnim::m_Gift);
    fields.Add("m_speed", &GiftAnim::m_speed);
    fields.Add("m_speed2", &GiftAnim::m_speed2);
    fields.Add("m_offsetXYZ", &GiftAnim::m_offsetXYZ);
    fields.Add("m_Time", &GiftAnim::m_Time);
    fields.Add("m_Duration", &GiftAnim::m_Duration);
}

void GiftAnim::InitMgr() {
    // Depth is zeroed because FixedUpdate adds the gift's current z; keeping it here would add the
    // start's depth again at every step.
    m_originalPos = Vec3(Vec2(m_GiftRoot.at(0)->position()), 0);
    StartGift();
    if (m_speed <= 0) m_speed = 1;
}

void GiftAnim::StartGift() {
    if (m_TimeID != NOT_STARTED) return;
    GiftSwimH();
    // The first pass starts at once, above. With the default times the timer then repeats every 50
    // + 10 = 60 seconds.
    m_TimeID = Timer::S()->Post2Really(Bind(this, &GiftAnim::GiftSwimH), m_Time + m_Duration, Timer::FOREVER);
}

void GiftAnim::GiftSwimH() {
    giftMove.Kill();
    giftMove = Tweens::Move(*m_Gift, Axis::Z, m_GiftRoot.back()->position().z, m_Time)
                   .Eased(Ease::Linear)
                   .WhenDone(Bind(this, &GiftAnim::WatchAnim));
}

void GiftAnim::FixedUpdate() {
    if (m_TimeID == NOT_STARTED) return;
    const double time = Clock::time();
    // Taking z from the gift itself preserves the tween's progress. The product of cosine and sine
    // peaks at one half, so a y offset of 0.25 sways by at most 0.125.
    const Vec3 sway(m_offsetXYZ.x * std::sin(time * m_speed2),
                    m_offsetXYZ.y * std::cos(time * m_speed) * std::sin(time * m_speed), m_Gift->position().z);
    m_Gift->SetPosition(m_originalPos + sway);
}

// Not in the physics step, which some frames lack and others have twice.
void GiftAnim::Update() {
    if (!Input::WasPointerPressed() || !Camera::Main()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::pointerPosition()));
    if (hit && hit->collider->object().tag() == "Gift") OnGiftClick();
}

void GiftAnim::OnGiftClick() {
    SoundControl::S()->PlayButtonClickSound();
    OfferVideo("Gift", FINISH_THE_VIDEO, Bind(this, &GiftAnim::WatchAnim));
}

void GiftAnim::WatchAnim() {
    // Stopped first, or a pass still under way would pull the gift from the start again.
    giftMove.Kill();
    m_Gift->SetPosition(m_GiftRoot.front()->position());
}

}  // namespace Zeb
