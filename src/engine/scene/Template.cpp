#include "engine/scene/Template.h"

#include <algorithm>
#include <array>

#include "engine/scene/TemplateInclusion.h"

namespace Zeb::Engine {
namespace {

constexpr std::array<std::string_view, 7> OBJECT_MEMBERS{"name", "tag",        "layer",   "active",
                                                         "rect", "components", "children"};
constexpr std::array<std::string_view, 3> PLACEMENT_MEMBERS{"position", "rotation", "scale"};
constexpr int LAYER_COUNT = 32;

const ComponentType& TypeNamed(std::string_view key) {
    // "AudioSource#2" is a second AudioSource.
    const ComponentType* type = ComponentType::Find(key.substr(0, key.find('#')));
    if (!type) throw JsonError(fmt::format("unknown component \"{}\"", key));
    return *type;
}

/// The object at `path` from `top` or, failing that, from the shallowest objects below it that have one.
SceneObject* FindBelow(SceneObject& top, std::string_view path) {
    for (std::vector<SceneObject*> level{&top}; !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> next;
        for (const SceneObject* object : level) {
            SceneObject* match = object->Find(path);
            if (match && found) throw JsonError(fmt::format("both {} and {} fit", found->path(), match->path()));
            if (match) found = match;
            for (const auto& child : object->children()) next.push_back(child.get());
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

SceneObject* FindNearest(SceneObject* from, std::string_view path) {
    if (!from || path == ".") return from;
    if (path == "..") return from->parent();
    if (path.starts_with("../")) return FindNearest(from->parent(), path.substr(3));
    if (SceneObject* found = FindBelow(*from, path)) return found;
    return from->name() == path ? from : FindNearest(from->parent(), path);
}

}  // namespace

Trackable* ReadContext::Resolve(const Json& path, bool (*accepts)(Trackable*), const std::type_info& wanted) const {
    if (path.isNull()) return nullptr;
    SceneObject* target = FindNearest(object, path.AsString());
    if (!target) throw JsonError(fmt::format("there is no object \"{}\"", path.AsString()));
    if (accepts(target)) return target;
    for (const auto& component : target->components()) {
        if (accepts(component.get())) return component.get();
    }
    throw JsonError(fmt::format("{} has no {}", target->path(), ClassName(wanted)));
}

/// Makes the objects of an expanded description. Fields are read last, when all that they may refer to exists.
class TemplateBuilder {
public:
    explicit TemplateBuilder(AssetSource* assets) : m_Assets(assets) {}

    std::unique_ptr<SceneObject> Build(const Json& description) {
        auto root = MakeObject(description, nullptr);
        for (auto& [component, fields] : m_Unread) {
            try {
                ReadFields(*component, fields);
            } catch (const JsonError& error) {
                throw error.Within(component->object().path() + ": " + ClassName(component->componentType().type));
            }
        }
        return root;
    }

private:
    std::unique_ptr<SceneObject> MakeObject(const Json& node, const SceneObject* parent) {
        const std::string name = node.Find("name") ? node.At("name").AsString() : "";
        try {
            // Whatever lies inside a widget is a widget.
            const ComponentType* placement = parent ? &parent->transform().componentType() : nullptr;
            if (node.Find("rect")) placement = &TypeNamed("RectTransform");
            auto object = std::make_unique<SceneObject>(name, placement ? *placement : ComponentType::Of<Transform>());
            object->m_Layer = parent ? parent->m_Layer : 0;
            ReadProperties(node, *object);
            AttachComponents(node, *object);
            if (const Json* children = node.Find("children")) {
                for (const Json& child : children->AsArray()) object->Adopt(MakeObject(child, object.get()));
            }
            return object;
        } catch (const JsonError& error) {
            throw error.Within(name);
        }
    }

    void ReadProperties(const Json& node, SceneObject& object) {
        Json placement = node.Find("rect") ? node.At("rect") : Json(Json::Object());
        for (const auto& [member, value] : node.AsObject()) {
            if (std::ranges::count(PLACEMENT_MEMBERS, member) > 0) {
                placement[member] = value;
            } else if (std::ranges::count(OBJECT_MEMBERS, member) == 0) {
                throw JsonError(fmt::format("unknown member \"{}\"", member));
            }
        }
        object.transform().ExpandShorthand(placement);
        m_Unread.emplace_back(&object.transform(), std::move(placement));
        if (const Json* tag = node.Find("tag")) object.m_Tag = tag->AsString();
        if (const Json* active = node.Find("active")) object.m_ActiveSelf = active->AsBool();
        if (const Json* layer = node.Find("layer")) object.m_Layer = FromJson<int>(*layer);
        if (object.m_Layer < 0 || object.m_Layer >= LAYER_COUNT) throw JsonError("there is no such layer");
    }

    void AttachComponents(const Json& node, SceneObject& object) {
        const Json* components = node.Find("components");
        if (!components) return;
        for (const auto& [key, fields] : components->AsObject()) {
            // Null takes away a component of an included template.
            if (!fields.isNull()) m_Unread.emplace_back(&object.Attach(TypeNamed(key)), fields);
        }
    }

    void ReadFields(Component& component, Json& fields) const {
        if (const Json* enabled = fields.Find("enabled")) component.m_Enabled = enabled->AsBool();
        fields.Erase("enabled");
        component.m_Type->fields.Read(component.self(), fields, {.assets = m_Assets, .object = &component.object()});
    }

    AssetSource* m_Assets;
    std::vector<std::pair<Component*, Json>> m_Unread;
};

Template::Template(std::string name, const Json& description, AssetSource* assets) {
    try {
        Json expanded = ExpandTemplate(description, assets);
        if (!description.Find("name")) expanded["name"] = name.substr(name.rfind('/') + 1);
        m_Root = TemplateBuilder(assets).Build(expanded);
    } catch (const JsonError& error) {
        throw error.Within("template " + name);
    }
    SetName(std::move(name));
}

}  // namespace Zeb::Engine
