/*
 * Keeps a line of pooled fruit and boxes moving down the road on a Belt that carries this
 * manager's own object. InitMgr has to run first, since it makes the loader that AddPool uses.
 * Excute empties and refills the line and starts a timer; at each tick Circulate takes off what
 * has passed m_RecycleLength and sends replacements to the rear through Respawn. m_Fruits stays in
 * road order, the item farthest along in front, and Respawn relies on its back being the last in
 * line.
 */
#include "gameplay/conveyor/FruitManager.h"

#include <algorithm>

#include "ads/display/VideoOffer.h"
#include "core/events/EventSystem.h"
#include "core/time/Timer.h"
#include "engine/scene/Template.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Random.h"
#include "gameplay/conveyor/RoadManager.h"
#include "gameplay/cutting/Fruit.h"
#include "gameplay/cutting/FruitItemRootObj.h"
#include "gameplay/cutting/ItemTags.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/pool/GameObjectPoolMgr.h"
#include "services/rating/RateMgr.h"
#include "tables/game/GuideId.h"
#include "tutorial/GuideMgr.h"

namespace Zeb {
namespace {

constexpr int FRUIT_POOL_LIMIT = 20;
constexpr int FRUIT_POOL_START = 16;
constexpr int BOX_POOL_LIMIT = 10;
constexpr int BOX_POOL_START = 2;

constexpr float CIRCULATE_INTERVAL = 0.5F;
constexpr float BOX_DELAY = 30;
// These add up to 100, the range of the roll in RandomByWeight; with a smaller sum the remainder
// would go to plain fruit.
constexpr FruitManager::BoxWeights BOX_WEIGHTS{.gold = 40, .fruit = 30, .weapon = 30};

/// The order of the player's props.
enum PropIndex { GOLD_BOX, FRUIT_BOX, WEAPON_BOX };

PlayerInfo& Player() {
    return *PlayerInfoMgr::data();
}

int RandomIndex(const auto& list) {
    // The list must not be empty; both callers check that first.
    return Random::Range(0, static_cast<int>(list.size()));
}

std::string RandomFruit() {
    // With zero weights no roll lands on a box, which leaves the fruit in use.
    return FruitManager::RandomByWeight(0, 0, 0);
}

/// The place of a template's record among the player's props or fruit.
std::optional<int> DataIndexOf(const std::string& name) {
    // The index does not tell which list it belongs to. Props are searched last, so a prop would
    // win over a fruit of the same name.
    std::optional<int> index;
    const PlayerInfo& player = Player();
    for (int i = 0; i < std::ssize(player.m_FruitInfoList); ++i) {
        if (player.m_FruitInfoList[i]->m_FruitName == name) index = i;
    }
    for (int i = 0; i < std::ssize(player.m_PropInfoList); ++i) {
        if (player.m_PropInfoList[i]->m_PropName == name) index = i;
    }
    return index;
}

/// A box is opened by watching a video, so none is sent out unless one is ready.
bool CanOfferBox() {
    return GuideMgr::IsGuideFinish(GuideId::FIRST_LEVEL_UP) && IsAdReady(Define::REWARD_SLOT);
}

void ReturnToPool(SceneObject& item) {
    // Effects that hang on the item go back to the pool by themselves first, so they are not
    // stored away along with it.
    for (SceneObject* child : item.childHandles()) {
        if (child->tag() == ItemTags::EFFECT) GameObjectPoolMgr::S()->Recycle(child);
    }
    if (item.tag() == ItemTags::FRUIT) item.GetComponent<FruitItemRootObj>()->ResetState();
    GameObjectPoolMgr::S()->Recycle(&item);
}

}  // namespace

void FruitManager::Describe(Fields<FruitManager>& fields) {
    fields.Add("m_RecycleLength", &FruitManager::m_RecycleLength);
}

void FruitManager::InitMgr() {
    EventSystem::S()->Register(EventID::RoadFastMode, Bind(this, &FruitManager::MoveFastMode));
    EventSystem::S()->Register(EventID::RoadFruitStop, Bind(this, &FruitManager::FruitPause));

    m_ResLoader.reset(ResLoader::Allocate("FruitManager"));
    // The pool of a fruit that the player does not use yet is made when it first comes on the road, so as not to hold
    // every kind's template and a road's worth of each from the start.
    for (const auto& fruit : Player().m_UsedFruitInfoList)
        AddPool(fruit->m_FruitName, FRUIT_POOL_LIMIT, FRUIT_POOL_START);
    // Boxes come one at a time, so their pools are smaller than those of the fruit.
    for (const auto& prop : Player().m_PropInfoList) AddPool(prop->m_PropName, BOX_POOL_LIMIT, BOX_POOL_START);
}

void FruitManager::AddPool(const std::string& name, int limit, int start) {
    // Noted before loading, so a failed load counts as tried too.
    m_PoolsTried.insert(name);
    if (AssetRef<Template> prefab = m_ResLoader->LoadSync<Template>(name)) {
        GameObjectPoolMgr::S()->AddPool(name, std::move(prefab), limit, start);
    }
}

SceneObject* FruitManager::Take(const std::string& name) {
    // Once for each name: a template that is missing is not looked for again at every turn of the line.
    if (!m_PoolsTried.contains(name) && DataIndexOf(name)) AddPool(name, FRUIT_POOL_LIMIT, 0);
    return GameObjectPoolMgr::S()->Allocate(name);
}

void FruitManager::Excute() {
    ListFruitInUse();
    // The boxes are listed as well, until Circulate lists the fruit alone for its random picks.
    for (const auto& prop : Player().m_PropInfoList) m_PrefabName.push_back(prop->m_PropName);
    Clear();
    ReSpawn();
}

void FruitManager::ListFruitInUse() {
    m_PrefabName.clear();
    for (const auto& fruit : Player().m_UsedFruitInfoList) m_PrefabName.push_back(fruit->m_FruitName);
}

void FruitManager::Clear() {
    m_Belt.Stop();
    // RecycleFruit erases from m_Fruits while it walks its argument, so it is given a copy.
    RecycleFruit(std::vector(m_Fruits));
    // Undoes the distance that the belt has carried this object, after the belt has stopped.
    transform().SetPosition(Vec3(0));
}

void FruitManager::ClearOne() {
    for (const std::string& name : m_PrefabName) {
        if (!m_Fruits.empty() && m_Fruits.front()->name() == name) RecycleFruit({m_Fruits.front()});
    }
}

void FruitManager::ReSpawn() {
    for (int i = 0; i < CREATE_FIRST_NUM; ++i) Respawn(RandomFruit());
    FruitMove(object(), false);
    // Without this, a second Excute would leave two timers calling Circulate.
    Timer::Cancel(m_CirculateTimerID);
    m_CirculateTimerID =
        Timer::S()->Post2Really(Bind(this, &FruitManager::Circulate), CIRCULATE_INTERVAL, Timer::FOREVER);
}

void FruitManager::FruitMove(SceneObject& root, bool fast) {
    // At the road's speed, or the fruit would slide along it.
    const float roadSeconds = fast ? RoadManager::ROAD_MOVE_FAST_TIME : RoadManager::ROAD_MOVE_TIME;
    // The time shrinks in proportion to the length. If the road took 4 seconds for 20 units, a
    // loop of 5 units would get 5 * 4 / 20 = 1 second.
    m_Belt.Run(root, FRUIT_MOVE_LEN, FRUIT_MOVE_LEN * roadSeconds / RoadManager::ROAD_MOVE_LEN);
}

void FruitManager::Circulate() {
    const auto passed = CheckInRecycle();
    if (passed.empty()) return;
    RecycleFruit(passed);
    ListFruitInUse();
    CreateBoxes();
    // Starts at 1 because CreateBoxes has dealt with the first replacement. Three passed items
    // mean one call of CreateBoxes and two fruit here.
    for (std::size_t i = 1; i < passed.size() && !m_PrefabName.empty(); ++i) {
        Respawn(m_PrefabName[RandomIndex(m_PrefabName)]);
    }
}

std::vector<Handle<SceneObject>> FruitManager::CheckInRecycle() const {
    std::vector<Handle<SceneObject>> passed;
    for (SceneObject* item : m_Fruits) {
        // Measured in the world, since local places change each time the belt rewinds.
        if (item->transform().position().z > m_RecycleLength) passed.emplace_back(item);
    }
    return passed;
}

void FruitManager::RecycleFruit(const std::vector<Handle<SceneObject>>& fruits) {
    for (SceneObject* item : fruits) {
        std::erase_if(m_Fruits, [item](SceneObject* other) { return other == item; });
        ReturnToPool(*item);
    }
}

void FruitManager::CreateBoxes() {
    // While a box is on its way, or may not be offered, a fruit fills the place at once. Otherwise
    // the line stays one item short until OnBoxDue.
    if (m_BoxesTimerID != -1 || !CanOfferBox()) return Respawn(RandomFruit());
    // The weights are bound now, so what the player unlocks during the wait does not change them.
    m_BoxesTimerID = Timer::S()->Post2Really(Bind(this, &FruitManager::OnBoxDue, CurrentBoxWeights()), BOX_DELAY);
}

void FruitManager::OnBoxDue(BoxWeights weights) {
    // Cleared first, so that the next Circulate may order another box.
    m_BoxesTimerID = -1;
    Respawn(RandomByWeight(weights.gold, weights.fruit, weights.weapon));
}

FruitManager::BoxWeights FruitManager::CurrentBoxWeights() {
    const PlayerInfo& player = Player();
    BoxWeights weights = BOX_WEIGHTS;
    // A box with nothing left to unlock gives its share to gold, which keeps the sum: 40/30/30
    // becomes 70/0/30 once every fruit is in use, and 100/0/0 when the weapons are unlocked too.
    if (player.m_UsedFruitInfoList.size() == player.m_FruitInfoList.size()) {
        weights.gold += std::exchange(weights.fruit, 0);
    }
    if (std::ranges::all_of(player.m_WeaponInfoList, [](const auto& weapon) { return weapon->m_IsUnlock; })) {
        weights.gold += std::exchange(weights.weapon, 0);
    }
    return weights;
}

std::string FruitManager::RandomByWeight(int gold, int fruit, int weapon) {
    const auto box = [&props = Player().m_PropInfoList](PropIndex index) {
        return index < std::ssize(props) ? props[index]->m_PropName : std::string();
    };
    // The weights cut the range into consecutive stretches. With 40/30/30, a roll of 0 to 39 is
    // gold, 40 to 69 fruit and 70 to 99 weapon.
    const int roll = Random::Range(0, 100);
    if (roll < gold) return box(GOLD_BOX);
    if (roll < gold + fruit) return box(FRUIT_BOX);
    if (roll < gold + fruit + weapon) return box(WEAPON_BOX);
    const auto& inUse = Player().m_UsedFruitInfoList;
    // The name is empty when no fruit is in use, as it is above for a box that the player's list
    // lacks.
    return inUse.empty() ? std::string() : inUse[RandomIndex(inUse)]->m_FruitName;
}

void FruitManager::Respawn(const std::string& name) {
    SceneObject* item = Take(name);
    // The first fruit stands in for what cannot be had, or the line would shrink until nothing is left to cut.
    if (!item && !Player().m_FruitInfoList.empty()) {
        item = Take(Player().m_FruitInfoList.front()->m_FruitName);
    }
    if (!item) return;

    // Boxes pass through here too, so their templates need a Fruit component just as the fruit do.
    Fruit& fruit = *item->GetComponent<Fruit>();
    fruit.Restore();
    item->SetActive(true);
    const std::optional<int> dataIndex = DataIndexOf(item->name());
    const float length = dataIndex ? fruit.InitRoot(*dataIndex) : 0;
    if (item->tag() == ItemTags::FRUIT) item->GetComponent<FruitItemRootObj>()->Init();

    // An empty line starts afresh up the road, however far the belt has gone.
    float z = FIRST_FRUIT_POS - transform().position().z;
    if (!m_Fruits.empty()) {
        const SceneObject& ahead = *m_Fruits.back();
        // Places are centres, so half of each length keeps the two edge to edge. Behind an item of
        // length 4 at -10, one of length 2 goes to -10 - 2 - 1 = -13.
        z = ahead.transform().localPosition().z - ahead.GetComponent<Fruit>()->GetFruitLength() / 2 - length / 2;
    }
    item->SetParent(&object());
    item->transform().SetLocalPosition({0, FRUIT_Y, z});
    item->transform().SetLocalRotation(NO_ROTATION);
    // Appending keeps the rearmost item at the back, where the next Respawn looks for it.
    m_Fruits.emplace_back(item);
}

void FruitManager::FruitPause(int /*key*/, const EventArgs& args) {
    // An event without arguments changes nothing; otherwise the first one says whether to hold the
    // belt.
    if (!args.empty()) m_Belt.SetPaused(args.Get<bool>(0));
}

void FruitManager::MoveFastMode(int /*key*/, const EventArgs& args) {
    if (args.empty()) return;
    const bool fast = args.Get<bool>(0);
    // A repeated request is logged and dropped before it can restart the belt or bring up the
    // rating panel.
    if (fast == m_IsInMode) return EngineLog::Error("错误的重复调用!!!");
    if (!fast) RateMgr::OpenPanelUnlessRated();
    m_IsInMode = fast;
    // The belt changes speed from where it stands, so items already on the road do not jump.
    FruitMove(object(), fast);
}

}  // namespace Zeb
