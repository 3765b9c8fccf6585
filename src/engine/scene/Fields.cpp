/*
 * Reads, writes, copies and searches a described object through its list of fields. Each FieldList
 * holds only the fields its own class listed, with a link to the list of the base class. Object
 * pointers are untyped, so m_ToBase must convert the pointer before the base list uses it.
 */
#include "engine/scene/Fields.h"

namespace Zeb::Engine {
namespace {

/// A null is not empty but of the wrong kind, which the field's own reading says.
bool IsEmpty(const Json& json) {
    return (json.isString() && json.AsString().empty()) || (json.isArray() && json.AsArray().empty());
}

}  // namespace

AssetRef<Asset> ReadContext::LoadAsset(const Json& path, std::type_index kind) const {
    // Null stands for no asset, in a strict read too. Any other path throws when the context has
    // no asset source.
    if (path.isNull()) return nullptr;
    auto asset = assets ? assets->Load(path.AsString(), kind) : nullptr;
    if (!asset) throw JsonError(fmt::format("there is no asset \"{}\" of the kind needed here", path.AsString()));
    return asset;
}

void FieldList::Read(void* object, const Json& json, const ReadContext& context) const {
    for (const auto& [name, value] : json.AsObject()) {
        const auto [field, owner] = Find(object, name);
        if (!field && context.skipUnknown) continue;
        if (!field) throw JsonError(fmt::format("unknown field \"{}\"", name));
        try {
            if (context.strict && field->isNeverEmpty() && IsEmpty(value)) throw JsonError("it is empty");
            field->Read(owner, value, context);
        } catch (const JsonError& error) {
            // Each level adds its own name as the error passes outward, so a nested error tells
            // the whole way to the value.
            throw error.Within(name);
        }
    }
}

Json FieldList::Write(const void* object) const {
    Json json = m_Base ? m_Base->Write(m_ToBase(const_cast<void*>(object))) : Json(Json::Object());
    for (const auto& field : m_Fields) json.AsObject().emplace_back(field->name(), field->Write(object));
    return json;
}

void FieldList::Copy(const void* from, void* to, const CopyMap& copies) const {
    if (m_Base) m_Base->Copy(m_ToBase(const_cast<void*>(from)), m_ToBase(to), copies);
    for (const auto& field : m_Fields) field->Copy(from, to, copies);
}

std::optional<std::vector<Trackable*>> FieldList::Follow(const void* object, std::string_view name) const {
    const auto [field, owner] = Find(const_cast<void*>(object), name);
    if (!field) return std::nullopt;
    std::vector<Trackable*> targets;
    // A field that holds no handles adds nothing, so the result is an empty list, unlike the
    // nullopt for an unknown name.
    field->Collect(owner, targets);
    return targets;
}

std::pair<const Field*, void*> FieldList::Find(void* object, std::string_view name) const {
    // The class's own fields win over a base field of the same name.
    for (const auto& field : m_Fields) {
        if (field->name() == name) return {field.get(), object};
    }
    if (m_Base) return m_Base->Find(m_ToBase(object), name);
    return {nullptr, nullptr};
}

}  // namespace Zeb::Engine
