#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Scene.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Engine {

SceneObject::SceneObject(std::string name, const ComponentType& placement) : m_Name(std::move(name)) {
    Attach(placement);
}

SceneObject::~SceneObject() {
    // Children first and the transform last, so that a component's destructor may still look at its object.
    m_Children.clear();
    while (!m_Components.empty()) m_Components.pop_back();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, const ComponentType& placement) {
    auto object = std::make_unique<SceneObject>(std::move(name), placement);
    if (parent) object->m_Layer = parent->m_Layer;
    return Enter(std::move(object), parent);
}

SceneObject& SceneObject::Enter(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& entered = parent ? parent->Adopt(std::move(object)) : Scene::Adopt(std::move(object));
    entered.RefreshActive();
    return entered;
}

std::string SceneObject::path() const {
    return m_Parent ? m_Parent->path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    m_ActiveSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool active = m_ActiveSelf && (m_Parent ? m_Parent->m_ActiveInHierarchy : m_IsRoot);
    if (active == m_ActiveInHierarchy) return;
    // All flags are right before the first hook runs. A hook may change them again, or destroy anything; each
    // component looks at the flags afresh when its turn comes.
    std::vector<Component*> affected;
    SpreadActive(active, affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActive(bool active, std::vector<Component*>& affected) {
    m_ActiveInHierarchy = active;
    // A plain transform has no hooks, and there are many.
    const bool plain = m_Components.front()->m_Type == &ComponentType::Of<Transform>();
    for (std::size_t i = plain ? 1 : 0; i < m_Components.size(); ++i) affected.push_back(m_Components[i].get());
    for (const auto& child : m_Children) {
        if (child->m_ActiveSelf) child->SpreadActive(active, affected);
    }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_Parent || m_Retired) return;
    if (parent && (parent->IsWithin(*this) || parent->m_Retired)) {
        EngineLog::Error(fmt::format("{} cannot become a child of {}", path(), parent->path()));
        return;
    }
    Transform& placement = transform();
    const Vec3 position = placement.position();
    const Quat rotation = placement.rotation();
    const Vec3 scale = placement.worldScale();
    parent ? parent->Adopt(Detach()) : Scene::Adopt(Detach());
    placement.Invalidate();
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->transform().worldScale() : Vec3(1);
        if (glm::all(glm::notEqual(parentScale, Vec3(0)))) placement.SetLocalScale(scale / parentScale);
        placement.SetRotation(rotation);
        placement.SetPosition(position);
    }
    RefreshActive();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->m_Parent = this;
    return *m_Children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    Children& list = siblings();
    const auto place = list.begin() + siblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    list.erase(place);
    m_Parent = nullptr;
    m_IsRoot = false;
    return self;
}

SceneObject::Children& SceneObject::siblings() const {
    if (!m_Parent && !m_IsRoot) throw std::logic_error(m_Name + " is not in the scene");
    return m_Parent ? m_Parent->m_Children : Scene::mutableRoots();
}

std::vector<Handle<SceneObject>> SceneObject::childHandles() const {
    std::vector<Handle<SceneObject>> handles;
    handles.reserve(m_Children.size());
    for (const auto& child : m_Children) handles.emplace_back(child.get());
    return handles;
}

int SceneObject::siblingIndex() const {
    const Children& list = siblings();
    return static_cast<int>(std::ranges::find(list, this, &std::unique_ptr<SceneObject>::get) - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Children& list = siblings();
    const auto from = list.begin() + siblingIndex();
    const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    component.m_Retired = m_Retired;
    component.Refresh();
    return component;
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *m_Components.emplace_back(type.create());
    component.m_Object = this;
    component.m_Type = &type;
    return component;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CopyMap& copies) const {
    auto copy = std::make_unique<SceneObject>(m_Name, transform().componentType());
    copy->m_Tag = m_Tag;
    copy->m_Layer = m_Layer;
    copy->m_ActiveSelf = m_ActiveSelf;
    copies[this] = copy.get();
    for (const auto& component : m_Components) {
        Component& twin = component == m_Components.front() ? copy->transform() : copy->Attach(*component->m_Type);
        twin.m_Enabled = component->m_Enabled;
        copies[component.get()] = &twin;
    }
    for (const auto& child : m_Children) copy->Adopt(child->CopyStructure(copies));
    return copy;
}

void SceneObject::CopyFieldsTo(SceneObject& copy, const CopyMap& copies) const {
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        m_Components[i]->m_Type->fields.Copy(m_Components[i]->self(), copy.m_Components[i]->self(), copies);
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->CopyFieldsTo(*copy.m_Children[i], copies);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    CopyMap copies;
    auto copy = original.CopyStructure(copies);
    original.CopyFieldsTo(*copy, copies);
    return SceneObject::Enter(std::move(copy), parent);
}

void Destroy(SceneObject* object, float delay) {
    if (object) Scene::Doom(delay, Bind(object, [object] { DestroyNow(object); }));
}

void Destroy(Component* component, float delay) {
    if (component) Scene::Doom(delay, Bind(component, [component] { DestroyNow(component); }));
}

void DestroyNow(SceneObject* object) {
    if (object) Scene::Retire(*object);
}

void DestroyNow(Component* component) {
    if (component) Scene::Retire(*component);
}

}  // namespace Zeb::Engine
