/*
 * Casts rays straight down from the blade points and acts on what they meet: a fruit is split, a
 * reward box is opened and its content announced as an event. A stroke enters at `RaycastToCut`,
 * which tries point after point until one has cut or opened something. If the first guide is
 * unfinished when the component awakes, a timer also probes with the same rays, cutting nothing,
 * to report the first fruit that arrives.
 */
#include "gameplay/cutting/RaycastCutControl.h"

#include "core/events/EventSystem.h"
#include "core/time/Timer.h"
#include "engine/physics/Physics.h"
#include "engine/system/Random.h"
#include "gameplay/cutting/Fruit.h"
#include "gameplay/cutting/FruitItemRootObj.h"
#include "gameplay/cutting/ItemTags.h"
#include "gameplay/cutting/PropType.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "tables/game/GuideId.h"
#include "tutorial/GuideMgr.h"

namespace Zeb {
namespace {

constexpr int POINT_STEP = 2;
constexpr int CUTS_IN_A_GOLD_BOX = 50;
constexpr float PROBE_INTERVAL = 0.1F;
constexpr int PROBE_TICKS = 300;

/// Announces one of the records that the player does not own, if any is left.
void OfferLocked(PropType type, const auto& records) {
    std::vector<int> locked;
    for (int i = 0; i < std::ssize(records); ++i) {
        if (!records[i]->m_IsUnlock) locked.push_back(i);
    }
    // With everything owned no `BoxesOpen` is sent, though the box itself has already been opened.
    if (locked.empty()) return;
    EventSystem::S()->Send(EventID::BoxesOpen, type, locked[Random::Range(0, static_cast<int>(locked.size()))]);
}

PropType ContentOf(const SceneObject& item) {
    if (item.tag() == ItemTags::GOLD_BOX) return PropType::Gold;
    if (item.tag() == ItemTags::FRUIT_BOX) return PropType::Fruit;
    if (item.tag() == ItemTags::WEAPON_BOX) return PropType::Weapon;
    return PropType::None;
}

void OpenBox(SceneObject& box, PropType content) {
    box.GetComponent<Fruit>()->Open();
    const PlayerInfo& player = *PlayerInfoMgr::data();
    if (content == PropType::Gold) {
        // The reward follows the current cut price: at a price of 3 the box gives 3 * 50 = 150
        // gold.
        EventSystem::S()->Send(EventID::BoxesOpen, content, UpgradeInfoHelper::GetCutPrice() * CUTS_IN_A_GOLD_BOX);
    } else if (content == PropType::Fruit) {
        OfferLocked(content, player.m_FruitInfoList);
    } else {
        OfferLocked(content, player.m_WeaponInfoList);
    }
}

}  // namespace

void RaycastCutControl::Describe(Fields<RaycastCutControl>& fields) {
    fields.Add("m_RayCastTransformList", &RaycastCutControl::m_RayCastTransformList);
}

void RaycastCutControl::Awake() {
    if (GuideMgr::IsGuideFinish(GuideId::FIRST_CUTS)) return;
    m_TimerID =
        Timer::S()->Post2Really(Bind(this, &RaycastCutControl::ProbeForFirstFruit), PROBE_INTERVAL, PROBE_TICKS);
}

void RaycastCutControl::ProbeForFirstFruit() {
    for (int i = 0; i < std::ssize(m_RayCastTransformList); i += POINT_STEP) {
        if (!GuideRayCast(i)) continue;
        // The exchange puts the ID back to -1 and hands the old one to `Cancel`, so the probing
        // ends with the first fruit found.
        Timer::Cancel(std::exchange(m_TimerID, -1));
        EventSystem::S()->Send(EventID::FirstGuideFruitReach);
        return;
    }
}

void RaycastCutControl::RaycastToCut(int knifeCount) {
    // Tries points 0, 2, 4 and so on, and stops at the first that acts, so one call cuts or opens
    // at most one item. An object with another tag does not end the search.
    for (int i = 0; i < std::ssize(m_RayCastTransformList); i += POINT_STEP) {
        if (RayCast(i, knifeCount)) return;
    }
}

bool RaycastCutControl::RayCast(int pointIndex, int knifeCount) {
    SceneObject* item = ObjectUnder(pointIndex);
    if (!item) return false;
    if (item->tag() == ItemTags::FRUIT) {
        item->GetComponent<FruitItemRootObj>()->Split(knifeCount);
        return true;
    }
    const PropType content = ContentOf(*item);
    if (content != PropType::None) OpenBox(*item, content);
    // True for a box even when it had no locked record left to offer, so the stroke is spent on it
    // all the same.
    return content != PropType::None;
}

bool RaycastCutControl::GuideRayCast(int pointIndex) const {
    const SceneObject* item = ObjectUnder(pointIndex);
    return item && item->tag() == ItemTags::FRUIT;
}

SceneObject* RaycastCutControl::ObjectUnder(int pointIndex) const {
    // `at` throws for an index outside the list, so callers must pass one that exists.
    const auto hit = Physics::Raycast({m_RayCastTransformList.at(pointIndex)->position(), -AXIS_Y});
    return hit ? &hit->collider->object() : nullptr;
}

}  // namespace Zeb
