#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <functional>

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

/// Enough for single bodies on a floor; nothing here is stacked or jointed.
constexpr int SOLVER_ITERATIONS = 4;
/// Room kept ready for this many contacts; more come from the heap.
constexpr int POOLED_CONTACTS = 128;
constexpr float TOUCHING_DISTANCE = 0.01F;
constexpr float SCALE_TOLERANCE = 1e-3F;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return pools;
}

void WakeIfResting(Collider& collider) {
    if (auto* body = collider.GetComponent<RigidBody>(); body && body->isResting()) {
        body->WakeUp();
    }
}

void Notify(const Handle<Collider>& collider, const Handle<Collider>& other, Vec3 point, Vec3 normal) {
    if (!collider) return;
    // Whatever a listener destroys keeps its memory to the end of the frame.
    for (ContactListener* listener : collider->object().GetComponents<ContactListener>()) {
        if (!collider || !other || !dynamic_cast<Component&>(*listener).isActiveAndEnabled()) continue;
        Guarded([&] {
            if (collider->isTrigger() || other->isTrigger()) {
                listener->OnTriggerEnter(*other);
            } else {
                listener->OnCollisionEnter({*other, point, normal});
            }
        });
    }
}

/// Hands on the points at which the tested object really overlaps another.
struct OverlapFinder final : btCollisionWorld::ContactResultCallback {
    std::function<void(Collider& other, const btManifoldPoint& point)> found;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() <= 0) {
            // Only the tested object has no proxy.
            const auto* other = first->getCollisionObject()->getUserPointer() ? first : second;
            found(*Proxy::Of(other->getCollisionObject()).collider(), point);
        }
        return 0;
    }
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return Immortal<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : m_Configuration(SmallPools()) {
    m_Simulation.getSolverInfo().m_numIterations = SOLVER_ITERATIONS;
    // One search for overlaps in each step, not one for each body that has moved.
    m_Broadphase.m_deferedcollide = true;
}

void PhysicsWorld::Add(Collider& collider) {
    auto& layer = m_Layers[static_cast<size_t>(collider.m_Layer)];
    collider.m_IndexInLayer = static_cast<int>(layer.size());
    layer.push_back(&collider);
    if (collider.m_IsTrigger) {
        m_Triggers.push_back(&collider);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    const int index = collider.m_IndexInLayer;
    if (index == Collider::UNLISTED) {
        return;
    }
    auto& layer = m_Layers[static_cast<size_t>(collider.m_Layer)];
    layer[index] = layer.back();
    layer[index]->m_IndexInLayer = index;
    layer.pop_back();
    collider.m_IndexInLayer = Collider::UNLISTED;

    std::erase(m_Triggers, &collider);
    std::erase_if(m_TouchedBefore, [&](Pair pair) { return pair.first == &collider || pair.second == &collider; });
    // Only what has stood in the simulation can be holding up a resting body.
    if (collider.m_Obstacle) {
        ForEachCollider(PartnersOf(collider.m_Layer), WakeIfResting);
    }
}

void PhysicsWorld::Add(RigidBody& movingBody) {
    m_Moving.push_back(&movingBody);
}

void PhysicsWorld::Remove(RigidBody& movingBody) {
    std::erase(m_Moving, &movingBody);
}

template <class Visit>
void PhysicsWorld::ForEachCollider(int layerBits, Visit visit) {
    for (const CollisionLayer layer : LAYERS) {
        if (layerBits & LayerBit(layer)) {
            std::ranges::for_each(colliders(layer), [&](Collider* collider) { visit(*collider); });
        }
    }
}

void PhysicsWorld::Step(float seconds) {
    if (m_Moving.empty() && m_Triggers.empty()) {
        return;
    }
    int layersMet = PrepareBodies(seconds);
    for (const Collider* trigger : m_Triggers) {
        layersMet |= PartnersOf(trigger->m_Layer);
    }
    PlaceObstacles(layersMet);
    CarryContacts();

    m_Simulation.stepSimulation(seconds, 0);

    FindContacts();
    for (Collider* trigger : m_Triggers) {
        FindOverlaps(*trigger);
    }
    FinishBodies(seconds);
    AnnounceMeetings();
}

// A body may rest only while nothing that could hit it moves, since at rest it would stand like a wall.

int PhysicsWorld::PrepareBodies(float seconds) {
    int layersMet = 0;
    // Woken bodies join the list as it is walked.
    for (size_t i = 0; i < m_Moving.size(); ++i) {
        m_Moving[i]->BeforeStep(seconds);
        const int partners = m_Moving[i]->m_Proxy->partners();
        ForEachCollider(partners & ~layersMet, WakeIfResting);
        layersMet |= partners;
    }
    return layersMet;
}

void PhysicsWorld::FinishBodies(float seconds) {
    int layersAtRisk = 0;
    for (RigidBody* body : m_Moving) {
        body->AfterStep(seconds);
        if (!body->isSettled()) layersAtRisk |= body->m_Proxy->partners();
    }
    // Backwards, since a body that comes to rest leaves the list.
    for (size_t i = m_Moving.size(); i-- > 0;) {
        RigidBody& body = *m_Moving[i];
        if (body.isSettled() && !(body.m_Proxy->layerBit() & layersAtRisk)) body.Rest();
    }
}

void PhysicsWorld::ShowBetweenSteps(float share) {
    for (RigidBody* body : m_Moving) {
        body->ShowBetweenSteps(share);
    }
}

void PhysicsWorld::PlaceObstacles(int layerBits) {
    ForEachCollider(layerBits, [](Collider& collider) {
        if (collider.m_IsMovedByBody || collider.m_IsTrigger) {
            return;
        }
        const Transform& transform = collider.transform();
        std::unique_ptr<Proxy>& obstacle = collider.m_Obstacle;
        if (!obstacle || glm::distance(obstacle->scale(), ShapeScale(transform)) > SCALE_TOLERANCE) {
            obstacle = std::make_unique<Proxy>(transform, &collider, 0.0F);
        }
        obstacle->CarryTo(transform.position(), transform.rotation());
    });
}

// A resting contact is built up over several steps, a point at a time, and points that slide apart are dropped. A body
// carried over its floor would lose them in every step and rock for ever, so the points are carried along too.
void PhysicsWorld::CarryContacts() {
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& contact = *m_Dispatcher.getManifoldByIndexInternal(i);
        const btVector3 apart = Proxy::Of(contact.getBody0()).carried() - Proxy::Of(contact.getBody1()).carried();
        const bool isFirstFixed = contact.getBody0()->isStaticObject();
        const btMatrix3x3& axes =
            (isFirstFixed ? contact.getBody0() : contact.getBody1())->getWorldTransform().getBasis();
        for (int j = 0; j < contact.getNumContacts(); ++j) {
            btManifoldPoint& point = contact.getContactPoint(j);
            const btVector3 slide = (apart - point.m_normalWorldOnB * point.m_normalWorldOnB.dot(apart)) * axes;
            if (isFirstFixed) {
                point.m_localPointA -= slide;
            } else {
                point.m_localPointB += slide;
            }
        }
    }
}

void PhysicsWorld::FindContacts() {
    for (RigidBody* body : m_Moving) {
        body->m_Proxy->isTouching = false;
    }
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contact = *m_Dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < contact.getNumContacts(); ++j) {
            const btManifoldPoint& point = contact.getContactPoint(j);
            if (point.getDistance() < TOUCHING_DISTANCE || point.getAppliedImpulse() > 0) {
                Proxy& first = Proxy::Of(contact.getBody0());
                Proxy& second = Proxy::Of(contact.getBody1());
                first.isTouching = second.isTouching = true;
                NoteTouch(*first.collider(), *second.collider(), point);
                break;
            }
        }
    }
}

void PhysicsWorld::FindOverlaps(Collider& trigger) {
    const Transform& transform = trigger.transform();
    const auto shape = trigger.MakeShape(ShapeScale(transform));
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(ToBullet(transform.TransformPoint(trigger.center()), transform.rotation()));

    OverlapFinder finder;
    finder.m_collisionFilterGroup = LayerBit(trigger.m_Layer);
    finder.m_collisionFilterMask = PartnersOf(trigger.m_Layer);
    finder.found = [&](Collider& other, const btManifoldPoint& point) {
        if (trigger.GetComponent<RigidBody>() || other.GetComponent<RigidBody>()) {
            NoteTouch(trigger, other, point);
        }
    };
    m_Simulation.contactTest(&probe, finder);
}

void PhysicsWorld::NoteTouch(Collider& first, Collider& second, const btManifoldPoint& point) {
    const Pair pair = std::minmax<const Collider*>(&first, &second, std::less());
    // The several points of one overlap come in a row.
    if (!m_Touching.empty() && m_Touching.back() == pair) {
        return;
    }
    m_Touching.push_back(pair);
    if (!std::ranges::binary_search(m_TouchedBefore, pair)) {
        m_Meetings.push_back(
            {&first, &second, FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
    }
}

void PhysicsWorld::AnnounceMeetings() {
    std::ranges::sort(m_Touching);
    m_TouchedBefore.swap(m_Touching);
    m_Touching.clear();
    for (const Meeting& meeting : m_Meetings) {
        Notify(meeting.first, meeting.second, meeting.point, meeting.normal);
        Notify(meeting.second, meeting.first, meeting.point, -meeting.normal);
    }
    m_Meetings.clear();
}

}  // namespace Zeb::Engine
