/*
 * Expands a description depth first into one tree without includes. ExpandFile settles the
 * parameters and fills them into the whole file, then ExpandNode starts each node from its
 * included template, or from an empty object, and Apply lays the node's own members on top. Each
 * included file goes through ExpandFile again with the arguments given under "with". The Expander
 * keeps the chain of includes now open, and errors gain the name of each include and named child
 * on their way out.
 */
#include "engine/scene/TemplateInclusion.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace Zeb::Engine {
namespace {

std::string NameOf(const Json& node) {
    const Json* name = node.Find("name");
    return name ? name->AsString() : std::string();
}

/// "$size" stands for the parameter's value, of any kind; "${fruit}" for its text within a longer text.
void FillParameters(Json& value, const Json& parameters) {
    if (value.isArray()) {
        for (Json& element : value.AsArray()) FillParameters(element, parameters);
    } else if (value.isObject()) {
        for (auto& member : value.AsObject()) FillParameters(member.second, parameters);
    } else if (value.isString() && value.AsString().find('$') != std::string::npos) {
        std::string text = value.AsString();
        for (const auto& [name, given] : parameters.AsObject()) {
            if (value.AsString() == "$" + name) {
                value = given;
                return;
            }
            const std::string mark = "${" + name + "}";
            const std::string filling = given.isString() ? given.AsString() : given.ToString();
            // The search resumes after the inserted text; a filling that holds its own mark would
            // otherwise be replaced without end.
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + filling.size())) {
                text.replace(at, mark.size(), filling);
            }
        }
        value = std::move(text);
    }
}

// Descends one name per step: "Body/Arm" looks for "Body" among the children, then for "Arm" below
// it. The first child of a matching name is taken, and later ones of that name are not tried.
Json& FindNode(Json& top, std::string_view path) {
    const auto slash = path.find('/');
    if (Json* children = top.Find("children")) {
        for (Json& child : children->AsArray()) {
            if (NameOf(child) != path.substr(0, slash)) continue;
            return slash == std::string_view::npos ? child : FindNode(child, path.substr(slash + 1));
        }
    }
    throw JsonError(fmt::format("there is no child \"{}\" to override", path));
}

class Expander {
public:
    explicit Expander(AssetSource* assets) : m_Assets(assets) {}

    Json ExpandFile(Json file, const Json* arguments) {
        Json parameters = file.Find("parameters") ? file.At("parameters") : Json(Json::Object());
        // The declarations are taken out so that they neither get filled in nor end up in the
        // tree.
        file.Erase("parameters");
        if (arguments) {
            for (const auto& [name, value] : arguments->AsObject()) {
                // Only declared parameters can be given, so a misspelt one raises an error instead
                // of being ignored.
                if (!parameters.Find(name)) throw JsonError(fmt::format("unknown parameter \"{}\"", name));
                parameters[name] = value;
            }
        }
        // This comes before any include is expanded, so include paths and "with" values may use
        // this file's parameters too.
        if (!parameters.AsObject().empty()) FillParameters(file, parameters);
        return ExpandNode(file);
    }

private:
    Json ExpandNode(const Json& node) {
        const Json* include = node.Find("include");
        Json expanded = include ? Include(include->AsString(), node.Find("with")) : Json(Json::Object());
        Apply(node, expanded, include != nullptr);
        return expanded;
    }

    Json Include(const std::string& path, const Json* arguments) {
        try {
            if (std::ranges::count(m_Including, path) > 0) throw JsonError("includes itself");
            Json file = m_Assets ? m_Assets->ReadTemplate(path) : Json();
            if (file.isNull()) throw JsonError("there is no such template");
            // The path stays listed only while its own file is expanded: a template may be
            // included twice side by side, but not within itself. After an error the entry
            // remains, which does no harm because the error ends the whole expansion.
            m_Including.push_back(path);
            Json expanded = ExpandFile(std::move(file), arguments);
            m_Including.pop_back();
            // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the
            // name; "props/Crate" gives "Crate". A name in the including node is laid over this
            // afterwards.
            if (!expanded.Find("name")) expanded["name"] = path.substr(path.rfind('/') + 1);
            return expanded;
        } catch (const JsonError& error) {
            throw error.Within("include " + path);
        }
    }

    /// Lays a node's own members over what it included: children are added, anything else is merged.
    void Apply(const Json& changes, Json& node, bool hasInclude) {
        for (const auto& [member, value] : changes.AsObject()) {
            if (hasInclude && (member == "include" || member == "with")) continue;
            if (member == "children") {
                for (const Json& child : value.AsArray()) AddChild(child, node);
            } else if (member == "overrides") {
                for (const auto& [path, override] : value.AsObject()) Apply(override, FindNode(node, path), false);
            } else {
                node[member].Merge(value);
            }
        }
    }

    void AddChild(const Json& child, Json& node) {
        try {
            if (!node.Find("children")) node["children"] = Json::Array();
            // Appended after the included children, even when one of them has the same name.
            node["children"].AsArray().push_back(ExpandNode(child));
        } catch (const JsonError& error) {
            throw NameOf(child).empty() ? error : error.Within(NameOf(child));
        }
    }

    AssetSource* m_Assets;
    std::vector<std::string> m_Including;
};

}  // namespace

Json ExpandTemplate(const Json& description, AssetSource* assets) {
    return Expander(assets).ExpandFile(description, nullptr);
}

}  // namespace Zeb::Engine
