#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/system/Handle.h"
#include "engine/system/Json.h"
#include "engine/system/Math.h"
#include "engine/system/Names.h"

// The field registry. A class lists its fields once,
//
//     static void Describe(Fields<Door>& fields) {
//         fields.Inherit<Prop>();  // only when a base class has fields too
//         fields.Add("m_Hinge", &Door::m_Hinge);
//     }
//
// and can then be read from JSON, written to JSON and copied. In a header that many files include, define Describe
// in the source file. A type gets a JSON form of its own by specialising Codec.

namespace Zeb::Engine {

class SceneObject;

/// What the fields being read may refer to, and how strict the reading is.
struct ReadContext {
    AssetSource* assets = nullptr;
    /// The object from which paths to other objects are followed.
    SceneObject* object = nullptr;
    /// Saves and service replies may hold members that this version does not know; our own assets may not.
    bool skipUnknown = false;
    /// A save holds only what the game writes: null only for an absent optional, and never an empty value in a field
    /// that is always filled. Anything else there is damage, and raises JsonError like a value of the wrong kind.
    bool strict = false;

    AssetRef<Asset> LoadAsset(const Json& path, std::type_index kind) const;
    /// The object at `path`, or else its first component, that `accepts` takes.
    Trackable* Resolve(const Json& path, bool (*accepts)(Trackable*), const std::type_info& wanted) const;
};

/// From each object and component being instantiated to its copy.
using CopyMap = std::unordered_map<const Trackable*, Trackable*>;

/// How values of one type are read and written: `Read(json, value, context)` and `Write(value)`. A type that holds
/// handles also has `Copy(from, to, copies)` and `Collect(value, targets)`.
template <class T>
struct Codec;

/// One field of a described class. `owner` points to the class that listed it.
class Field {
public:
    explicit Field(std::string_view name) : m_Name(name) {}
    virtual ~Field() = default;

    const std::string& name() const { return m_Name; }
    /// Whether the field always holds something, so that an empty text or list read strictly is damage.
    bool isNeverEmpty() const { return m_NeverEmpty; }
    void NeverEmpty() { m_NeverEmpty = true; }

    virtual void Read(void* owner, const Json& json, const ReadContext& context) const = 0;
    virtual Json Write(const void* owner) const = 0;
    virtual void Copy(const void* from, void* to, const CopyMap& copies) const = 0;
    virtual void Collect(const void* owner, std::vector<Trackable*>& targets) const = 0;

private:
    std::string m_Name;
    bool m_NeverEmpty = false;
};

/// The fields of a class, those of its base first. `object` points to an instance of exactly that class.
class FieldList {
public:
    /// Sets the fields that `json` names and leaves the others. Raises JsonError, naming the field.
    void Read(void* object, const Json& json, const ReadContext& context) const;
    Json Write(const void* object) const;
    void Copy(const void* from, void* to, const CopyMap& copies) const;
    /// What a handle, or a list of handles, of that name points to; nothing when there is no such field.
    std::optional<std::vector<Trackable*>> Follow(const void* object, std::string_view name) const;

protected:
    std::vector<std::unique_ptr<Field>> m_Fields;
    const FieldList* m_Base = nullptr;
    void* (*m_ToBase)(void*) = nullptr;

private:
    /// The field, and the part of the object that owns it.
    std::pair<const Field*, void*> Find(void* object, std::string_view name) const;
};

template <class T>
const FieldList& FieldsOf();

namespace Detail {

template <class V>
void CopyValue(const V& from, V& to, const CopyMap& copies) {
    if constexpr (requires { Codec<V>::Copy(from, to, copies); }) {
        Codec<V>::Copy(from, to, copies);
    } else {
        to = from;
    }
}

template <class V>
void CollectValue(const V& value, std::vector<Trackable*>& targets) {
    if constexpr (requires { Codec<V>::Collect(value, targets); }) Codec<V>::Collect(value, targets);
}

template <class T, class V>
class MemberField final : public Field {
public:
    MemberField(std::string_view name, V T::*member) : Field(name), m_Member(member) {}

    void Read(void* owner, const Json& json, const ReadContext& context) const override {
        Codec<V>::Read(json, In(owner), context);
    }
    Json Write(const void* owner) const override { return Codec<V>::Write(In(owner)); }
    void Copy(const void* from, void* to, const CopyMap& copies) const override { CopyValue(In(from), In(to), copies); }
    void Collect(const void* owner, std::vector<Trackable*>& targets) const override {
        CollectValue(In(owner), targets);
    }

private:
    V& In(void* owner) const { return static_cast<T*>(owner)->*m_Member; }
    const V& In(const void* owner) const { return static_cast<const T*>(owner)->*m_Member; }

    V T::*m_Member;
};

}  // namespace Detail

/// What a class's Describe fills in.
template <class T>
class Fields final : public FieldList {
public:
    template <class V, class Owner>
    Field& Add(std::string_view name, V Owner::*member) {
        return *m_Fields.emplace_back(std::make_unique<Detail::MemberField<T, V>>(name, member));
    }

    template <class Base>
    void Inherit() {
        m_Base = &FieldsOf<Base>();
        m_ToBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
    }
};

template <class T>
concept Described = requires { &T::Describe; };

/// A class without a Describe of its own has the fields of its base, if any.
template <class T>
const FieldList& FieldsOf() {
    static const Fields<T> list = [] {
        Fields<T> fields;
        if constexpr (requires { T::Describe(fields); }) {
            T::Describe(fields);
        } else if constexpr (Described<T>) {
            [&]<class Base>(void (*)(Fields<Base>&)) { fields.template Inherit<Base>(); }(&T::Describe);
        }
        return fields;
    }();
    return list;
}

/// Reads a value of any type that has a Codec. Raises JsonError.
template <class T>
void FromJson(const Json& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(json, value, context);
}

template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(json, value, context);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

}  // namespace Zeb::Engine

#include "engine/scene/Codecs.h"
