/*
 * Pays out gold in step with flying texts, and plays diamonds, a coin shower and a banner that pay
 * nothing. Each effect is driven by a timer whose ID doubles as its busy flag: a request during a
 * run is dropped, except that gold is added to m_GoldLeft for the next flight. The flyers come
 * from pools, which must have been added before the first launch. Gold is credited as a text takes
 * off, not as it lands, so CreditAllNow need not care about texts in the air.
 */
#include "screens/home/GoldAnim.h"

#include "core/helpers/RandomHelper.h"
#include "core/numbers/StringHelper.h"
#include "core/time/Timer.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/animation/WidgetTweens.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "gameplay/effects/EffectControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/audio/SoundControl.h"
#include "resources/pool/GameObjectPoolMgr.h"

namespace Zeb {
namespace {

constexpr float GOLD_TICK = 0.15F, GOLD_FLIGHT = 0.35F;
constexpr float DIAMOND_TICK = 0.1F, DIAMOND_FLIGHT = 0.2F;
constexpr int DIAMONDS_A_FLIGHT = 4;
constexpr float SHOWER_TICK = 0.003F;
constexpr int COINS_A_SHOWER = 15;
constexpr float PERFECT_DELAY = 2;

struct Flight {
    // Only a view, which Launch keeps until the flight ends, so the name must live that long; the
    // pool constants of GoldAnim do.
    std::string_view pool;
    const Transform& area;
    Vec2 start;
    const Transform& target;
    float seconds;
    Ease ease = Ease::OutQuad;
};

/// Sends an object of the pool from its place in the area to the target, and then back to the pool.
SceneObject& Launch(const Flight& flight) {
    SceneObject& flyer = *Handle(GameObjectPoolMgr::S()->Allocate(flight.pool));
    flyer.SetParent(&flight.area.object(), Keep::Local);
    flyer.transform().SetLocalPosition(Vec3(flight.start, 0));
    // A pooled object comes back as its last flight left it, so place and scale are set before it
    // is shown.
    flyer.transform().SetLocalScale(Vec3(1));
    flyer.SetActive(true);
    // The target's position is read once, at the start; a target that moves later is not followed.
    Tweens::Move(flyer.transform(), flight.target.position(), flight.seconds)
        .Eased(flight.ease)
        .WhenDone([&flyer, pool = flight.pool] {
            flyer.SetActive(false);
            GameObjectPoolMgr::S()->Recycle(pool, &flyer);
        });
    return flyer;
}

Vec2 AnywhereAlong(const RectTransform& area) {
    return {Random::Range(-area.size().x, area.size().x), 0};
}

void Credit(const BigInteger& gold) {
    if (gold > 0) PlayerInfoMgr::data()->AddGoldCount(gold, false);
}

}  // namespace

void GoldAnim::Describe(Fields<GoldAnim>& fields) {
    fields.Add("m_GoldTransform", &GoldAnim::m_GoldTransform);
    fields.Add("m_GoldParent", &GoldAnim::m_GoldParent);
    fields.Add("m_DiamondParent", &GoldAnim::m_DiamondParent);
    fields.Add("m_DiamondSpawnArea", &GoldAnim::m_DiamondSpawnArea);
    fields.Add("m_GoldImageParent", &GoldAnim::m_GoldImageParent);
    fields.Add("m_GoldImageSpawnArea", &GoldAnim::m_GoldImageSpawnArea);
    fields.Add("m_PerfectObj", &GoldAnim::m_PerfectObj);
    fields.Add("m_PerfectTwinkle", &GoldAnim::m_PerfectTwinkle);
}

void GoldAnim::FlyGold(const BigInteger& amount) {
    m_GoldLeft += amount;
    if (m_TimeID == IDLE) StartFlight();
}

void GoldAnim::StartFlight() {
    // Gold that arrives from here on gathers in m_GoldLeft again and cannot disturb the halves of
    // this flight.
    m_GoldTemp = std::exchange(m_GoldLeft, 0);
    m_TimeID = Timer::S()->Post2Really(Bind(this, &GoldAnim::OnGoldTick, m_GoldTemp / 2), GOLD_TICK, Timer::FOREVER);
}

void GoldAnim::OnGoldTick(const BigInteger& half) {
    // An odd rest is paid without a text. For 7 the half is 3: the ticks credit 3, 3 and the last
    // 1. For 1 the half is 0, so the first tick goes straight to the rest.
    if (m_GoldTemp > 1) {
        // Taken off before it is credited, so that a call of CreditAllNow during the credit would
        // not pay it twice.
        m_GoldTemp -= half;
        Credit(half);
        SceneObject& flyer =
            Launch({GOLD_TEXT_POOL, *m_GoldParent, AnywhereAlong(*m_GoldParent), *m_GoldTransform, GOLD_FLIGHT});
        flyer.GetComponentInChildren<Text>()->SetText("+" + StringHelper::FormatBigMoney(half));
        return;
    }
    Timer::Cancel(std::exchange(m_TimeID, IDLE));
    Credit(std::exchange(m_GoldTemp, 0));
    // The timer is checked again because a FlyGold call during the credit would already have
    // started the next flight.
    if (m_GoldLeft > 0 && m_TimeID == IDLE) StartFlight();
}

void GoldAnim::CreditAllNow() {
    // Both sums are emptied as they are read, so a second call, say a pause followed by quitting,
    // credits nothing more.
    Timer::Cancel(std::exchange(m_TimeID, IDLE));
    Credit(std::exchange(m_GoldTemp, 0) + std::exchange(m_GoldLeft, 0));
}

void GoldAnim::FlyDiamond() {
    if (m_DiamondTimerId != IDLE) return;
    m_DiamondTimerId = Timer::S()->Post2Really(Bind(this, &GoldAnim::OnDiamondTick), DIAMOND_TICK, DIAMONDS_A_FLIGHT);
}

void GoldAnim::OnDiamondTick(int tick) {
    // The last tick frees the effect for the next request; the timer stops by itself after its
    // count.
    if (tick == DIAMONDS_A_FLIGHT) m_DiamondTimerId = IDLE;
    Launch({DIAMOND_POOL, *m_DiamondSpawnArea, AnywhereAlong(*m_DiamondSpawnArea), *m_DiamondParent, DIAMOND_FLIGHT});
}

void GoldAnim::FlySliderGold() {
    if (m_GoldSliderTimerID != IDLE) return;
    m_GoldSliderTimerID = Timer::S()->Post2Really(Bind(this, &GoldAnim::OnShowerTick), SHOWER_TICK, COINS_A_SHOWER);
    EffectControl::S()->PlayDropMoney(MoneyEffect::Golds);
}

void GoldAnim::OnShowerTick(int tick) {
    // Coins start scattered over the area, and each has its own flight time, so they do not arrive
    // together.
    const Vec2 start{Random::Range(-310, 310), Random::Range(-340, 300)};
    const float seconds = RandomHelper::Range(0.4F, 0.6F);
    Launch({GOLD_IMAGE_POOL, *m_GoldImageSpawnArea, start, *m_GoldImageParent, seconds, Ease::InQuart});
    // The sound waits for the last of the 15 coins, so it is heard once a shower.
    if (tick < COINS_A_SHOWER) return;
    m_GoldSliderTimerID = IDLE;
    SoundControl::S()->PlayGoldRainSound();
}

void GoldAnim::ShowFloatAddGoldTextMessage(const std::string&, bool normal) {
    if (!normal) ShowPerfect();
}

void GoldAnim::ShowPerfect() {
    // Requests that come during the delay share one banner.
    if (m_ShowPerfectTimerID != IDLE) return;
    m_ShowPerfectTimerID = Timer::S()->Post2Really(Bind(this, &GoldAnim::PlayPerfect), PERFECT_DELAY);
}

void GoldAnim::PlayPerfect() {
    // Cleared at the start of the banner, so the next one can be asked for while this one plays.
    // The banner takes 0.5 + 0.1 + 2 = 2.6 seconds and the delay only 2, so the two can meet.
    m_ShowPerfectTimerID = IDLE;
    // Only now, not when the next banner is asked for: that would leave this one frozen on the screen until then.
    m_PerfectSequence.Kill();
    RectTransform& banner = *RectTransform::Of(m_PerfectObj);
    Image& image = *m_PerfectObj->GetComponent<Image>();
    banner.SetAnchoredPosition({1, 310});
    banner.SetSizeDelta({244, 98.67F});
    // Brings back the opacity that the last fade took away.
    image.SetColor(Color::White());
    m_PerfectObj->SetActive(true);

    constexpr float RISE = 0.5F, FLASH = 0.1F, FADE = 2;
    m_PerfectSequence = Tweens::NewTimeline()
                            .Then(Tweens::MoveAnchored(banner, {1, 441}, RISE))
                            .With(Tweens::Resize(banner, {281.5F, 113.8F}, RISE))
                            .Then(Tweens::Tint(*m_PerfectTwinkle, Color::White(), FLASH))
                            .Then(Tweens::Fade(*m_PerfectTwinkle, 0, FADE).Eased(Ease::OutSine))
                            .With(Tweens::Resize(banner, {366, 148}, FADE).Eased(Ease::OutSine))
                            .With(Tweens::Fade(image, 0, FADE).Eased(Ease::OutSine))
                            .WhenDone(Bind(m_PerfectObj.get(), &SceneObject::SetActive, false));
}

}  // namespace Zeb
