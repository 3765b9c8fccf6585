/*
 * Keeps the scene's objects in one shared state and takes components through their frames and
 * their end. A component that begins to run is queued by Enlist; StartNewComponents moves it to
 * the per-hook lists and calls Start, and Run then walks the list of one hook. Destruction has two
 * steps: Retire calls the last hooks and moves the object or component to a dead list, and
 * DestroyDoomed frees it later. Hooks may change the lists being walked, so the walks go by index
 * or over handles.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

// An empty destroy marks an entry that has been carried out.
struct Doomed {
    double due;
    Callback<> destroy;
};

struct SceneState {
    SceneObject::Children roots;
    std::vector<Handle<Component>> unstarted;
    /// A component that leaves a list leaves a null behind, so that a walk in progress is not disturbed.
    std::array<std::vector<Component*>, FRAME_HOOK_COUNT> hooks;
    std::vector<Doomed> doomed;
    /// Destroyed, but not freed before the end of the frame.
    SceneObject::Children deadObjects;
    SceneObject::Components deadComponents;
    std::vector<std::type_index> lastToQuit;
};

SceneState& State() {
    return Immortal<SceneState>();
}

std::vector<Component*> ComponentsOfActiveObjects() {
    std::vector<Component*> found;
    for (const auto& root : Scene::roots()) {
        if (!root->activeSelf()) continue;
        const auto below = root->GetComponentsInChildren<Component>();
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class Notice>
void Notify(const std::vector<Component*>& components, Notice notice) {
    // One notice may destroy a component further along, whose handle then reads as null.
    const std::vector<Handle<Component>> handles(components.begin(), components.end());
    for (const Handle<Component>& component : handles) {
        if (component) Guarded([&] { notice(*component); });
    }
}

std::vector<Handle<SceneObject>> RootHandles() {
    std::vector<Handle<SceneObject>> handles;
    for (const auto& root : Scene::roots()) handles.emplace_back(root.get());
    return handles;
}

}  // namespace

const SceneObject::Children& Scene::roots() {
    return State().roots;
}

SceneObject::Children& Scene::mutableRoots() {
    return State().roots;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->m_IsRoot = true;
    return *State().roots.emplace_back(std::move(object));
}

SceneObject* Scene::Find(std::string_view path) {
    const auto slash = path.find('/');
    SceneObject* found = nullptr;
    const auto consider = [&](SceneObject& object) {
        // For "Door/Hinge" the first part is "Door" and the rest "Hinge". Without a slash, npos
        // makes substr take the whole path. A Door that has no active Hinge does not end the
        // search.
        if (found || object.name() != path.substr(0, slash)) return;
        SceneObject* match = slash == std::string_view::npos ? &object : object.Find(path.substr(slash + 1));
        if (match && match->activeInHierarchy()) found = match;
    };
    for (const auto& root : roots()) root->ForEachInTree(consider, Search::ActiveOnly);
    return found;
}

std::size_t Scene::CountObjects() {
    std::size_t count = 0;
    for (const auto& root : roots()) root->ForEachInTree([&count](const SceneObject&) { ++count; });
    return count;
}

void Scene::Load(const Template& scene, SceneLoadMode mode) {
    Open(Stage(scene), mode);
}

Task Scene::LoadOverFrames(AssetRef<Template> scene, SceneLoadMode mode) {
    co_await NextFrame();
    const Handle<SceneObject> stage = &Stage(*scene);
    co_await NextFrame();
    Open(*stage, mode);
}

SceneObject& Scene::Stage(const Template& scene) {
    SceneObject& stage = SceneObject::Create(scene.name());
    // Switched off before anything is instantiated below it, so nothing wakes on the stage. It is
    // also kept across scenes, or Open would destroy it along with the old roots.
    stage.SetActive(false);
    stage.KeepAcrossScenes();
    Instantiate(scene, &stage);
    return stage;
}

void Scene::Open(SceneObject& stage, SceneLoadMode mode) {
    if (mode == SceneLoadMode::Replace) {
        for (const auto& root : RootHandles()) {
            bool kept = false;
            // One kept object anywhere below a root spares that whole root.
            if (root) root->ForEachInTree([&kept](const SceneObject& object) { kept |= object.m_KeptAcrossScenes; });
            if (!kept) DestroyNow(root);
        }
    }
    // The whole scene can be found before any of it wakes.
    const auto objects = stage.child(0).childHandles();
    std::vector<Component*> affected;
    for (const auto& object : objects) Adopt(object->Detach()).SpreadActive(object->activeSelf(), affected);
    DestroyNow(&stage);
    for (Component* component : affected) component->Refresh();
}

// Looks up the last root afresh on each pass, since last hooks may add or remove roots.
void Scene::Clear() {
    // The newest first: what was made later tends to depend on what was made earlier.
    while (!roots().empty()) DestroyNow(roots().back().get());
    TaskScheduler::Resume(Wait::Phase::EndOfFrame);
    DestroyDoomed();
}

void Scene::Enlist(Component& component) {
    // A component comes here twice: from Refresh when it begins to run, and from
    // StartNewComponents once m_Started is set.
    if (!component.m_Started) {
        State().unstarted.emplace_back(&component);
        return;
    }
    for (int hook = 0; hook < FRAME_HOOK_COUNT; ++hook) {
        if (component.m_HookSlots[hook] != Component::UNLISTED) continue;
        auto& list = State().hooks[hook];
        component.m_HookSlots[hook] = static_cast<int>(list.size());
        list.push_back(&component);
    }
}

void Scene::Unlist(Component& component, FrameHook hook) {
    int& slot = component.m_HookSlots[static_cast<int>(hook)];
    // Nothing moves, so the slots of the others stay valid; Run closes the gap.
    if (slot >= 0) State().hooks[static_cast<int>(hook)][std::exchange(slot, Component::UNLISTED)] = nullptr;
}

void Scene::StartNewComponents() {
    auto& unstarted = State().unstarted;
    // The list grows while it is walked when a Start brings further components.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // m_Started is set last, so a component that is not running leaves the queue unmarked and
        // is queued again when it next runs. One queued twice, by being switched off and on,
        // starts once.
        if (!component || !component->m_Running || std::exchange(component->m_Started, true)) continue;
        // Done before Start, so that a Start which disables the component finds its slots and
        // clears them.
        Enlist(*component);
        Guarded([component] { component->Start(); });
    }
    unstarted.clear();
}

void Scene::Run(FrameHook hook) {
    constexpr std::array<void (Component::*)(), FRAME_HOOK_COUNT> METHODS{&Component::FixedUpdate, &Component::Update,
                                                                          &Component::LateUpdate, &Component::OnGUI};
    const int index = static_cast<int>(hook);
    auto& list = State().hooks[index];
    // The count is fixed here, so components added by a hook wait for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) Guarded([&] { (component->*METHODS[index])(); });
    }
    if (std::erase(list, nullptr) == 0) return;
    // Slots must follow the closed gaps: [A, null, B] has become [A, B], so B's slot goes from 2
    // to 1.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->m_HookSlots[index] = static_cast<int>(i);
}

void Scene::Doom(float delay, Callback<> destroy) {
    State().doomed.push_back({Clock::time() + delay, std::move(destroy)});
}

void Scene::DestroyDoomed() {
    SceneState& state = State();
    for (std::size_t i = 0; i < state.doomed.size(); ++i) {
        // The callback is moved out before it runs, since it may call Doom and make the vector
        // reallocate. Entries it adds are visited in the same pass.
        if (state.doomed[i].due <= Clock::time()) Guarded(std::exchange(state.doomed[i].destroy, nullptr));
    }
    std::erase_if(state.doomed, [](const Doomed& doomed) { return !doomed.destroy; });
    // Taken out first, since a destructor may destroy more.
    const auto objects = std::exchange(state.deadObjects, {});
    // Locals are destroyed in reverse order, so loose components go before the objects that their
    // m_Object may point to.
    const auto components = std::exchange(state.deadComponents, {});
}

void Scene::Retire(SceneObject& object) {
    if (object.m_Retired) return;
    std::vector<SceneObject*> tree;
    object.ForEachInTree([&tree](SceneObject& member) {
        // Marked before any hook runs, so a hook that destroys an object of this tree again
        // returns at once.
        member.m_Retired = true;
        tree.push_back(&member);
    });
    // Every last hook still finds the whole tree in place and its handles alive.
    for (const SceneObject* member : tree) {
        for (Component* component : member->GetComponents<Component>()) component->Retire();
    }
    object.ForEachInTree([](SceneObject& member) {
        member.m_Retired = true;
        member.m_ActiveInHierarchy = false;
        for (Component* component : member.GetComponents<Component>()) {
            // Only does something for objects that a last hook made below this one.
            component->Retire();
            component->EndLifetime();
        }
        member.EndLifetime();
    });
    State().deadObjects.push_back(object.Detach());
}

void Scene::Retire(Component& component) {
    if (component.m_Retired) return;
    if (&component == &component.transform()) {
        EngineLog::Error("The transform cannot be taken from " + component.object().path());
        return;
    }
    component.Retire();
    component.EndLifetime();
    auto& siblings = component.object().m_Components;
    // Looked up only after the last hooks, which may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Moved out before the erase, which would otherwise free the component while its own code may
    // still be running.
    State().deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::SetQuitOrder(std::vector<std::type_index> lastToQuit) {
    State().lastToQuit = std::move(lastToQuit);
}

void Scene::NotifyPause(bool paused) {
    Notify(ComponentsOfActiveObjects(), [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
    Notify(ComponentsOfActiveObjects(), [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::NotifyQuit() {
    const auto& last = State().lastToQuit;
    auto components = ComponentsOfActiveObjects();
    // Types not listed get -1 and quit first, in their old order. With {A, B} listed, A gets 0 and
    // B gets 1, so B quits last. The exact class counts, so one derived from A is unlisted.
    std::ranges::stable_sort(components, {}, [&last](const Component* component) {
        const auto place = std::ranges::find(last, std::type_index(typeid(*component)));
        return place == last.end() ? -1 : place - last.begin();
    });
    Notify(components, [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace Zeb::Engine
