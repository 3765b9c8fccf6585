/*
 * Registers component classes by name and drives a component's life from its flags. SetEnabled and
 * Retire change a flag and then call Refresh, which compares the flags with the object's state and
 * calls the hooks that are due. Each flag is set before its hook runs, so a hook that leads back
 * into Refresh does not set itself off again.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/Scene.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

using ComponentTypes = std::map<std::string, const ComponentType*, std::less<>>;

}  // namespace

void ComponentType::Register(const ComponentType& type) {
    Immortal<ComponentTypes>()[ClassName(type.type)] = &type;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& types = Immortal<ComponentTypes>();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    Refresh();
}

TaskHandle Component::StartTask(Task task) {
    if (m_Retired) return {};
    // Set first, since the task begins to run inside Start and may itself call StopAllTasks.
    m_HasTasks = true;
    return TaskScheduler::Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    if (std::exchange(m_HasTasks, false)) TaskScheduler::StopAll(*this);
}

std::optional<std::vector<Trackable*>> Component::FollowField(std::string_view name) const {
    return m_Type->fields.Follow(self(), name);
}

void Component::Refresh() {
    if (!m_Awake && !m_Retired && m_Object->activeInHierarchy()) {
        m_Awake = true;
        Guarded([this] { Awake(); });
    }
    if (!m_Object->activeInHierarchy()) StopAllTasks();
    // Worked out after Awake, which may have disabled the component or its object.
    const bool running = m_Enabled && !m_Retired && m_Object->activeInHierarchy();
    if (running == m_Running) return;
    m_Running = running;
    if (running) {
        Scene::Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        for (int hook = 0; hook < FRAME_HOOK_COUNT; ++hook) Scene::Unlist(*this, static_cast<FrameHook>(hook));
        Guarded([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(m_Retired, true)) return;
    Refresh();
    if (m_Awake) Guarded([this] { OnDestroy(); });
    StopAllTasks();
}

void Component::Decline(FrameHook hook) {
    // Unlist must come first: it skips negative slots, so with DECLINED already stored the list
    // would keep its entry. Enlist takes only UNLISTED slots, so the hook stays off after a
    // re-enable.
    Scene::Unlist(*this, hook);
    m_HookSlots[static_cast<int>(hook)] = DECLINED;
}

}  // namespace Zeb::Engine
