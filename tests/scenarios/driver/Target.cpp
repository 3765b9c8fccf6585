/*
 * Finds the thing in the game's panels that a path in a scenario names. A path begins with a
 * panel's name and goes on in steps: `.` follows a field of a component, `[` picks an entry of a
 * list field and `/` searches by name below an object. The constructor parses the path and raises
 * Nonsense for a bad one, while Resolve walks it afresh on each call, so a Target can be made
 * before its panel is open. Find, Require, IsVisible and Text build on Resolve.
 */
#include "scenarios/driver/Target.h"

#include "core/LayerDefine.h"
#include "core/helpers/TextUtil.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/text/Text.h"
#include "scenarios/driver/Words.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIMgr.h"

namespace Zeb::Scenario {
namespace {

// The enums are tried in turn, so a name that two of them share means the earlier one.
int PanelNamed(const std::string& name) {
    if (const auto id = ParseEnum<UIID>(name)) return UIKey(*id).value();
    if (const auto id = ParseEnum<EngineUI>(name)) return UIKey(*id).value();
    if (const auto id = ParseEnum<SDKUI>(name)) return UIKey(*id).value();
    throw Nonsense("there is no panel called " + name);
}

// Null in gives null out, as dynamic_cast of a null pointer is null; Find relies on this when
// nothing was resolved.
SceneObject* ObjectOf(Trackable* found) {
    auto* component = dynamic_cast<Component*>(found);
    return component ? &component->object() : dynamic_cast<SceneObject*>(found);
}

std::vector<Trackable*> FollowField(Trackable& holder, const std::string& field) {
    // The component that the way led to has the first say.
    if (const auto* component = dynamic_cast<Component*>(&holder)) {
        if (auto targets = component->FollowField(field)) return *targets;
    }
    for (const auto& component : ObjectOf(&holder)->components()) {
        if (auto targets = component->FollowField(field)) return *targets;
    }
    throw Failure(fmt::format("no component of {} has a field {}", ObjectOf(&holder)->path(), field));
}

// Goes depth first: a match deep under the first child wins over a direct child that comes later.
// Inactive branches are skipped whole.
SceneObject* FirstActiveDescendant(const SceneObject& top, const std::string& name) {
    for (const auto& child : top.children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name() == name) return child.get();
        if (SceneObject* found = FirstActiveDescendant(*child, name)) return found;
    }
    return nullptr;
}

// One enabled CanvasGroup at alpha 0 anywhere up the tree is enough.
bool IsFadedOut(const SceneObject* object) {
    if (!object) return false;
    const auto* group = object->GetComponent<CanvasGroup>();
    return (group && group->enabled() && group->alpha() <= 0) || IsFadedOut(object->parent());
}

}  // namespace

// For example, Shop.items[2]/icon splits into the panel name Shop, then items after a dot, index 2
// after a bracket and icon after a slash.
std::pair<std::string, std::vector<PathStep>> ParsePath(std::string_view path) {
    const auto takeName = [&path] {
        const std::string name(path.substr(0, path.find_first_of("./[")));
        path.remove_prefix(name.size());
        if (name.empty()) throw Nonsense("a name is missing in a path");
        return name;
    };
    const std::string first = takeName();
    std::vector<PathStep> steps;
    while (!path.empty()) {
        PathStep& step = steps.emplace_back(PathStep{path.front()});
        path.remove_prefix(1);
        step.name = takeName();
        if (step.kind != '[') continue;
        // The name still carries its closing bracket, as in "2]", which is cut off for the number.
        // It has at least one character, since takeName refuses an empty name.
        const auto index = TextUtil::TryParse<int>(step.name.substr(0, step.name.size() - 1));
        if (!step.name.ends_with(']') || !index || *index < 0) throw Nonsense("[" + step.name + " is not an index");
        step.index = *index;
    }
    return {first, steps};
}

Target::Target(std::string path) : m_Path(std::move(path)) {
    auto [panelName, steps] = ParsePath(m_Path);
    m_UIID = PanelNamed(panelName);
    m_Steps = std::move(steps);
}

AbstractPanel* Target::panel() const {
    AbstractPanel* found = UIMgr::Existing() ? UIMgr::S()->FindPanel(m_UIID) : nullptr;
    // A panel that is found but not open counts as absent.
    return found && found->hasOpen() ? found : nullptr;
}

Trackable* Target::Resolve() const {
    // A list while a list field waits for its index, and otherwise one thing.
    std::vector<Trackable*> current{panel()};
    for (const PathStep& step : m_Steps) {
        if (step.kind == '[') {
            // An index past the end makes the target absent, whereas an unknown field raises
            // Failure.
            current = {step.index < current.size() ? current[step.index] : nullptr};
        } else if (current.empty() || !current.front()) {
            return nullptr;
        } else if (step.kind == '.') {
            current = FollowField(*current.front(), step.name);
        } else {
            current = {FirstActiveDescendant(*ObjectOf(current.front()), step.name)};
        }
    }
    // A list field with no index stands for its first entry.
    return current.empty() ? nullptr : current.front();
}

SceneObject* Target::Find() const {
    return ObjectOf(Resolve());
}

SceneObject& Target::Require() const {
    if (SceneObject* found = Find()) return *found;
    throw Failure(fmt::format("expected {}, but {}", m_Path, panel() ? "it is not there" : "its panel is not open"));
}

bool Target::IsVisible() const {
    const SceneObject* object = Find();
    if (!object || !object->activeInHierarchy() || object->layer() == LayerDefine::LAYER_HIDE_UI) return false;
    // When the path leads to a graphic itself, that component must be enabled too; an active
    // object is not enough.
    if (const auto* graphic = dynamic_cast<Graphic*>(Resolve()); graphic && !graphic->enabled()) return false;
    const Vec3 scale = object->transform().worldScale();
    if (scale.x == 0 || scale.y == 0 || IsFadedOut(object)) return false;
    const RectTransform* widget = RectTransform::Of(object);
    if (!widget) return true;
    const Rect area = widget->screenRect();
    // Part of the area on the screen will do: at a width of 1000, one from -50 to 10 counts and
    // one that begins at 1000 does not.
    return glm::all(glm::greaterThanEqual(area.max(), Vec2(0))) && glm::all(glm::lessThan(area.min(), Screen::size()));
}

std::optional<std::string> Target::Text() const {
    SceneObject* object = Find();
    // An empty label gives an empty string, while no object or no label gives no value.
    const auto* label = object ? object->GetComponentInChildren<Engine::Text>() : nullptr;
    return label ? std::optional(label->text()) : std::nullopt;
}

}  // namespace Zeb::Scenario
