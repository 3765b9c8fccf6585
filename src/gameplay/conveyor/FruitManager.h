#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/pool/ObjectPool.h"
#include "core/singleton/TMonoSingleton.h"
#include "gameplay/conveyor/Belt.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

/// The line of fruit that rides the road, head to tail, with a reward box in it now and then. What has passed the
/// blade goes back to its pool, and something new joins at the rear.
class FruitManager final : public TMonoSingleton<FruitManager> {
public:
    static constexpr float FRUIT_Y = 0.2F;
    static constexpr int CREATE_FIRST_NUM = 14;
    static constexpr float FRUIT_MOVE_LEN = 80;
    static constexpr float FIRST_FRUIT_POS = -10;

    /// Chances out of 100; what is left over is the chance of a plain fruit.
    struct BoxWeights {
        int gold = 0;
        int fruit = 0;
        int weapon = 0;
    };

    static void Describe(Fields<FruitManager>& fields);

    /// Makes a pool for every box and every fruit in use. Needs the player's data.
    void InitMgr();
    /// Lays the first line and sets it going.
    void Excute();
    void FruitMove(SceneObject& root, bool fast);

    /// The template of a box, or of a fruit in use; empty when there is no such thing.
    static std::string RandomByWeight(int gold, int fruit, int weapon);
    /// A box whose kind has nothing left to give leaves its chance to the gold box.
    static BoxWeights CurrentBoxWeights();

    /// Adds an item at the rear.
    void Respawn(const std::string& name);
    void Clear();
    /// Takes items off the front for as long as their names follow those that are being spawned.
    void ClearOne();

    /// Front first.
    const std::vector<Handle<SceneObject>>& items() const { return m_Fruits; }

private:
    void AddPool(const std::string& name, int limit, int start);
    /// An item from its pool, which a fruit gets the first time it is asked for.
    SceneObject* Take(const std::string& name);
    void ReSpawn();
    void Circulate();
    std::vector<Handle<SceneObject>> CheckInRecycle() const;
    void RecycleFruit(const std::vector<Handle<SceneObject>>& fruits);
    void CreateBoxes();
    void OnBoxDue(BoxWeights weights);
    void ListFruitInUse();
    void FruitPause(int key, const EventArgs& args);
    void MoveFastMode(int key, const EventArgs& args);

    /// The z in the world past which an item is out of sight.
    float m_RecycleLength = 0;

    Pooled<ResLoader> m_ResLoader;
    /// The names whose pool has been made, or tried for.
    std::set<std::string, std::less<>> m_PoolsTried;
    std::vector<Handle<SceneObject>> m_Fruits;
    /// The templates that new items are drawn from.
    std::vector<std::string> m_PrefabName;
    Belt m_Belt;
    bool m_IsInMode = false;
    int m_CirculateTimerID = -1;
    int m_BoxesTimerID = -1;
};

}  // namespace Zeb
