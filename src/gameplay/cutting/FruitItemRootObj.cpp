#include "gameplay/cutting/FruitItemRootObj.h"

#include <algorithm>
#include <limits>

#include "core/events/EventSystem.h"
#include "core/helpers/RandomHelper.h"
#include "core/numbers/StringHelper.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "gameplay/cutting/Fruit.h"
#include "gameplay/cutting/KnifeControl.h"
#include "gameplay/effects/EffectControl.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb {
namespace {

constexpr float RELEASE_INTERVAL = 0.03F;
constexpr float UNCUT_DELAY = 0.11F;
constexpr Vec3 SPARGING_POSITION{0, 0.26F, 0};
/// High above the road, so that a push also tips the slice forwards.
constexpr Vec3 PUSH_POINT{0, 10, 0};
constexpr int PERCENT = 100;
/// Enough to tip a slice over onto its face and off the line, not to throw it.
constexpr float DROP_SIDEWAYS = 40;
constexpr float DROP_FORWARDS = 80;

/// A loose slice flies, lands and lies a moment, so that its face is seen, and then shrinks away.
constexpr float LOOSE_SLICE_STAYS = 0.6F;
constexpr float LOOSE_SLICE_SHRINKS = 0.25F;
/// One that rides on with the road goes sooner, so that even the fast road never brings it to the near end.
constexpr float RIDING_SLICE_STAYS = 0.25F;

/// For show only, so that how slices fall cannot change the course of a game.
RandomStream s_DropLooks{7};

Vec3 RandomPush() {
    const int sideways = RandomHelper::Range(-50, 50);
    const int upwards = RandomHelper::Range(70, 100);
    const int forwards = RandomHelper::Range(100, 200);
    return {sideways, upwards, forwards};
}

/// The share of the cut price that a critical cut pays, in percent. The rate comes from a save or a table and may lie
/// beyond an int, where converting the float would be undefined (and in practice paid nothing); it is held to what an
/// int can carry, and a rate below -100 pays nothing rather than taking gold.
int CriticalPercent(float rate) {
    const double percent = rate + static_cast<float>(PERCENT);
    if (!(percent > 0)) return 0;
    return static_cast<int>(std::min(percent, double{std::numeric_limits<int>::max()}));
}

bool RollCritical(float chance) {
    if (KnifeControl::S()->GetIsUperIncome()) return true;
    return static_cast<float>(RandomHelper::Range(0, PERCENT * PERCENT)) <= chance * PERCENT;
}

}  // namespace

void FruitItemRootObj::Describe(Fields<FruitItemRootObj>& fields) {
    fields.Add("m_CutPositionZ", &FruitItemRootObj::m_CutPositionZ);
    fields.Add("m_LeftChildCount", &FruitItemRootObj::m_LeftChildCount);
    fields.Add("m_HeadChildMaxIndex", &FruitItemRootObj::m_HeadChildMaxIndex);
    fields.Add("m_HeadChildMinIndex", &FruitItemRootObj::m_HeadChildMinIndex);
    fields.Add("m_Shadow", &FruitItemRootObj::m_Shadow);
    fields.Add("m_FallPastBlade", &FruitItemRootObj::m_FallPastBlade);
}

void FruitItemRootObj::Init() {
    if (!std::exchange(m_HasBeenUsed, true)) {
        RecordSlices();
        const FruitInfo& record = *PlayerInfoMgr::data()->m_FruitInfoList.at(GetComponent<Fruit>()->GetDataIndex());
        effectJuiceName = record.m_ParticleJuice;
        effectSparging = record.m_ParticleSparging;
        effectClastic = record.m_ParticleClastic;
    }
    m_BeforeCutIndex = 0;
    m_CurrentIndex = -1;
    m_KnifeCount = 0;
    m_IsCut = false;
    Timer::Cancel(std::exchange(m_TimerId, -1));
}

void FruitItemRootObj::Update() {
    if (m_FallPastBlade >= 0 && m_SlicesGone < std::ssize(m_ChildrenArray)) DropSlicesPastTheBlade();
    if (m_SlicesGone > 0) ShrinkLandedSlices();
}

void FruitItemRootObj::ShrinkLandedSlices() {
    for (int i = 0; i <= lastSlice(); ++i) {
        Transform& slice = *m_ChildrenArray[i];
        const LooseSlice& loose = m_Loose[i];
        if (loose.since < 0 || slice.localScale() == Vec3(0)) continue;
        const auto shrunk = static_cast<float>(Clock::time() - loose.since - loose.stays) / LOOSE_SLICE_SHRINKS;
        if (shrunk <= 0) continue;
        slice.SetLocalScale(loose.scale * (1 - Clamp01(shrunk * shrunk)));
    }
}

void FruitItemRootObj::DropSlicesPastTheBlade() {
    // The head goes first, so the slices past the blade are those at the front of the list.
    for (int i = 0; i <= lastSlice(); ++i) {
        if (m_ChildrenArray[i]->position().z <= m_CutPositionZ + m_FallPastBlade) return;
        if (!Loosen(i, Ride::On)) continue;
        const float side = s_DropLooks.Range(-DROP_SIDEWAYS, DROP_SIDEWAYS);
        const Vec3 push{side, 0, DROP_FORWARDS * (1 + s_DropLooks.Value())};
        m_ChildrenArray[i]->GetComponent<RigidBody>()->AddForceAtPoint(push, PUSH_POINT);
    }
}

bool FruitItemRootObj::Loosen(int index, Ride ride) {
    Transform& slice = *m_ChildrenArray[index];
    RigidBody& body = *slice.GetComponent<RigidBody>();
    if (!body.isKinematic()) return false;
    // The belt that carries the fruit carries its children, through the air too, and would heap them at the near end.
    if (ride == Ride::Off) slice.object().SetParent(nullptr);
    body.SetKinematic(false);
    SetSlicesGone(m_SlicesGone + 1);
    m_Loose[index] = {.since = Clock::time(),
                      .stays = ride == Ride::On ? RIDING_SLICE_STAYS : LOOSE_SLICE_STAYS,
                      .scale = slice.localScale()};
    return true;
}

void FruitItemRootObj::RecordSlices() {
    for (const auto& child : object().children()) {
        m_ChildrenArray.emplace_back(&child->transform());
        m_ChildrenInitPositionArray.push_back(child->transform().localPosition());
        m_ChildrenInitScales.push_back(child->transform().localScale());
    }
    m_Loose.resize(m_ChildrenArray.size());
}

void FruitItemRootObj::ResetState() {
    // A release that outlived the ride would knock a slice off the next one.
    m_ReleaseTimers.Clear();
    for (int i = 0; i <= lastSlice(); ++i) {
        Transform& slice = *m_ChildrenArray[i];
        slice.GetComponent<RigidBody>()->SetKinematic(true);
        slice.object().SetParent(&object(), Keep::Local);
        // Head to tail again, as the cut reads them.
        slice.object().SetSiblingIndex(i);
        slice.SetLocalPosition(m_ChildrenInitPositionArray[i]);
        slice.SetLocalRotation(NO_ROTATION);
        slice.SetLocalScale(m_ChildrenInitScales[i]);
        m_Loose[i] = {};
    }
    SetSlicesGone(0);
}

void FruitItemRootObj::OnDestroy() {
    // A slice that a cut threw has left the fruit, and would outlive it.
    for (const Handle<Transform>& slice : m_ChildrenArray) {
        if (slice && !slice->object().IsWithin(object())) Destroy(&slice->object());
    }
}

void FruitItemRootObj::SetSlicesGone(int count) {
    m_SlicesGone = count;
    const float shareGone = static_cast<float>(count) / static_cast<float>(m_ChildrenArray.size());
    if (m_Shadow) m_Shadow->SetColor(m_Shadow->color().WithAlpha(1 - shareGone));
}

void FruitItemRootObj::Split(int knifeCount) {
    PlayCutEffects();
    PlayerInfoMgr::data()->AddCutCount(1);

    const int index = BinarySearch(m_ChildrenArray, 0, lastSlice() + 1, m_CutPositionZ);
    if (m_IsCut && knifeCount == m_KnifeCount) {
        ContinueCut(index);
    } else {
        NewCut(index);
    }
    m_IsCut = true;
    m_KnifeCount = knifeCount;
    AddCutPrice();
}

void FruitItemRootObj::SetIsCut() {
    Timer::Cancel(m_TimerId);
    const auto markUncut = [self = Handle<FruitItemRootObj>(this)] {
        if (self) self->m_IsCut = false;
    };
    m_TimerId = Timer::S()->Post2Really(markUncut, UNCUT_DELAY);
}

void FruitItemRootObj::PlayCutEffects() {
    const auto play = [](SceneObject* parent, Vec3 position, const std::string& name) {
        if (EffectControl::IsEffectName(name)) EffectControl::S()->PlayEffect(parent, position, name);
    };
    play(nullptr, transform().position(), effectJuiceName);
    play(&object(), SPARGING_POSITION, effectSparging);
    play(nullptr, transform().position(), effectClastic);
}

int FruitItemRootObj::BinarySearch(std::span<const Handle<Transform>> slices, int low, int high, float cutZ) {
    const int last = static_cast<int>(slices.size()) - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (middle > last) return last;
        if (slices[middle]->position().z > cutZ) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void FruitItemRootObj::NewCut(int index) {
    m_BeforeCutIndex = index;
    if (index > m_HeadChildMaxIndex) {
        StartRelease({.first = index - m_LeftChildCount,
                      .ticks = 2 * m_LeftChildCount + 1,
                      .highest = lastSlice(),
                      .mark = Release::Mark::Advances});
    } else {
        const int highest = index > m_HeadChildMinIndex ? m_HeadChildMaxIndex - 1 : index;
        StartRelease({.first = -1, .ticks = m_HeadChildMaxIndex + 1, .highest = highest});
    }
}

void FruitItemRootObj::ContinueCut(int index) {
    const int headTicks = m_HeadChildMaxIndex + 1;
    if (index > m_HeadChildMaxIndex) {
        StartRelease({.first = m_BeforeCutIndex - m_LeftChildCount,
                      .ticks = index + 1 - m_BeforeCutIndex + 2 * m_LeftChildCount,
                      .lowest = m_HeadChildMaxIndex + 1,
                      .highest = lastSlice(),
                      .mark = Release::Mark::Advances});
    } else if (index > m_HeadChildMinIndex) {
        m_BeforeCutIndex = index;
        StartRelease({.first = 0, .ticks = headTicks, .highest = m_HeadChildMaxIndex - 1});
    } else {
        StartRelease(
            {.first = 1, .ticks = headTicks, .step = 2, .highest = index, .mark = Release::Mark::FollowsSlice});
    }
}

void FruitItemRootObj::StartRelease(const Release& release) {
    // With the first stroke's release far ahead nothing is left to do, and a count below zero would tick for ever.
    if (release.ticks <= 0) return;
    m_ReleaseTimers.Add(Timer::S()->Post2Really(Bind(this, &FruitItemRootObj::OnReleaseTick, release), RELEASE_INTERVAL,
                                                release.ticks));
}

void FruitItemRootObj::OnReleaseTick(const Release& release, int tick) {
    const int slice = release.first + (tick - 1) * release.step;
    if (slice <= m_CurrentIndex || slice < release.lowest || slice > release.highest) return;
    SetCurrentIndex(slice);
    if (release.mark == Release::Mark::Advances) ++m_BeforeCutIndex;
    if (release.mark == Release::Mark::FollowsSlice) m_BeforeCutIndex = slice + 1;
}

void FruitItemRootObj::SetCurrentIndex(int index) {
    if (index <= m_CurrentIndex || index > lastSlice()) return;
    m_CurrentIndex = index;
    // Drawn whatever happens to the slice, so that how slices fell before the cut cannot change the course of a game.
    const Vec3 push = RandomPush();
    // A slice that came loose past the blade lies on the road, which carries it: pushed, it would fly along with the
    // belt and heap at the near end.
    if (Loosen(index, Ride::Off)) m_ChildrenArray[index]->GetComponent<RigidBody>()->AddForceAtPoint(push, PUSH_POINT);
}

void FruitItemRootObj::AddCutPrice() {
    PlayerInfo& player = *PlayerInfoMgr::data();
    const UpgradeInfoHelper& upgrades = *player.GetUpgradeInfoHelper();
    const bool isCritical = RollCritical(upgrades.GetCriticalChance());
    BigInteger money = UpgradeInfoHelper::GetCutPrice();
    if (isCritical) money = money * CriticalPercent(upgrades.GetCriticalRate()) / PERCENT;

    player.AddGoldCount(money, true);
    if (isCritical) EventSystem::S()->Send(EventID::Critical);
    EventSystem::S()->Send(EventID::ShowFloatAddGold, StringHelper::FormatBigMoney(money), !isCritical);
}

}  // namespace Zeb
