#pragma once

#include <array>
#include <vector>

#include "engine/physics/Proxy.h"
#include "engine/system/Handle.h"

namespace Zeb::Engine {

class RigidBody;

/// The inside of physics. Enabled colliders are merely listed; the simulation holds only the bodies that move and the
/// layers those can meet, so a step costs what moves in it and nothing at all when nothing does.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& movingBody);
    void Remove(RigidBody& movingBody);

    void Step(float seconds);
    void ShowBetweenSteps(float share);

    const std::vector<Collider*>& colliders(CollisionLayer layer) const { return m_Layers[static_cast<size_t>(layer)]; }
    int movingBodyCount() const { return static_cast<int>(m_Moving.size()); }
    btDiscreteDynamicsWorld& simulation() { return m_Simulation; }

private:
    static constexpr std::array LAYERS = {CollisionLayer::Default, CollisionLayer::Ground, CollisionLayer::Debris};

    using Pair = std::pair<const Collider*, const Collider*>;

    /// Two colliders that have just begun to touch. The normal points towards the first.
    struct Meeting {
        Handle<Collider> first;
        Handle<Collider> second;
        Vec3 point;
        Vec3 normal;
    };

    template <class Visit>
    void ForEachCollider(int layerBits, Visit visit);
    /// Returns the bits of the layers that the moving bodies can meet.
    int PrepareBodies(float seconds);
    void FinishBodies(float seconds);
    void PlaceObstacles(int layerBits);
    void CarryContacts();
    void FindContacts();
    void FindOverlaps(Collider& trigger);
    void NoteTouch(Collider& first, Collider& second, const btManifoldPoint& point);
    void AnnounceMeetings();

    std::array<std::vector<Collider*>, LAYERS.size()> m_Layers;
    std::vector<Collider*> m_Triggers;
    std::vector<RigidBody*> m_Moving;
    std::vector<Pair> m_Touching;
    /// Sorted.
    std::vector<Pair> m_TouchedBefore;
    std::vector<Meeting> m_Meetings;

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_Simulation{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
};

}  // namespace Zeb::Engine
