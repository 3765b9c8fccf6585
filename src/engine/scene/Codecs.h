#pragma once

// The JSON forms of the common field types. Part of Fields.h.

#include "engine/scene/Fields.h"

namespace Zeb::Engine {

/// Numbers, texts and the small maths types. A vector is a list of numbers, or one number for all; a rotation is its
/// Euler angles; a colour is "#RRGGBB", "#RRGGBBAA" or a list; a rectangle is [x, y, width, height]; a null text is
/// empty, but for a strict read.
template <class T>
concept PlainValue =
    std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
    std::is_same_v<T, Quat> || std::is_same_v<T, Color> || std::is_same_v<T, Rect> || std::is_same_v<T, Json>;

namespace Detail {

template <PlainValue T>
T ReadPlain(const Json& json);
template <PlainValue T>
Json WritePlain(const T& value);

/// Calls `read` for each element, naming the index in an error.
template <class Read>
void ReadElements(const Json& json, Read read) {
    for (std::size_t index = 0; index < json.AsArray().size(); ++index) {
        try {
            read(index, json.AsArray()[index]);
        } catch (const JsonError& error) {
            throw error.Within("[" + std::to_string(index) + "]");
        }
    }
}

/// A null list is an empty one, but for a strict read.
template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static void Read(const Json& json, List& list, const ReadContext& context) {
        list = List();
        if (json.isNull() && !context.strict) return;
        Resize(list, json.AsArray().size());
        ReadElements(json, [&](std::size_t i, const Json& element) { list[i] = FromJson<Element>(element, context); });
    }
    static Json Write(const List& list) {
        Json::Array elements;
        for (const auto& element : list) elements.push_back(Codec<Element>::Write(element));
        return elements;
    }
    static void Copy(const List& from, List& to, const CopyMap& copies)
        requires std::is_class_v<Element>
    {
        Resize(to, from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], copies);
    }
    static void Collect(const List& list, std::vector<Trackable*>& targets) {
        for (const auto& element : list) CollectValue<Element>(element, targets);
    }

private:
    static void Resize(List& list, std::size_t size) {
        if constexpr (requires { list.resize(size); }) {
            list.resize(size);
        } else if (size != list.size()) {
            throw JsonError("expected " + std::to_string(list.size()) + " elements");
        }
    }
};

/// For optionals and owning pointers: null when absent. The game never saves a null pointer, so a strict read takes
/// null for the value it points to, which is damage unless that value may be null itself.
template <class Holder, class T>
struct NullableCodec {
    static void Read(const Json& json, Holder& holder, const ReadContext& context) {
        holder.reset();
        constexpr bool OPTIONAL = std::is_same_v<Holder, std::optional<T>>;
        if (!json.isNull() || (context.strict && !OPTIONAL)) Codec<T>::Read(json, Fill(holder), context);
    }
    static Json Write(const Holder& holder) { return holder ? Codec<T>::Write(*holder) : Json(); }
    static void Copy(const Holder& from, Holder& to, const CopyMap& copies) {
        to.reset();
        if (from) CopyValue(*from, Fill(to), copies);
    }

private:
    static T& Fill(Holder& holder) {
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            return holder.emplace(T{});
        } else {
            return *(holder = std::make_unique<T>());
        }
    }
};

}  // namespace Detail

template <PlainValue T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        // The game saves every text as one, an empty one included.
        if constexpr (std::is_same_v<T, std::string>) {
            if (context.strict && json.isNull()) throw JsonError("expected a text, found null");
        }
        value = Detail::ReadPlain<T>(json);
    }
    static Json Write(const T& value) { return Detail::WritePlain(value); }
};

template <class T>
    requires(std::integral<T> && !PlainValue<T>)
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        if (!std::in_range<T>(json.AsInt())) throw JsonError("the number is out of range");
        value = static_cast<T>(json.AsInt());
    }
    static Json Write(T value) { return value; }
};

/// Read from a number or, for a ZEB_ENUM, a name; written as a number.
template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Json& json, E& value, const ReadContext&) {
        if constexpr (NamedEnum<E>) {
            if (json.isString()) {
                const auto named = ParseEnum<E>(json.AsString());
                if (!named) throw JsonError("no " + ClassName<E>() + " is called " + json.AsString());
                value = *named;
                return;
            }
        }
        value = static_cast<E>(FromJson<std::underlying_type_t<E>>(json));
    }
    static Json Write(E value) { return static_cast<std::int64_t>(value); }
};

template <Described T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        FieldsOf<T>().Read(&value, json, context);
    }
    static Json Write(const T& value) { return FieldsOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, const CopyMap& copies) { FieldsOf<T>().Copy(&from, &to, copies); }
};

template <class T>
struct Codec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> : Detail::ListCodec<std::array<T, N>> {};

template <class T>
struct Codec<std::optional<T>> : Detail::NullableCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::unique_ptr<T>> : Detail::NullableCodec<std::unique_ptr<T>, T> {};

template <class T>
    requires(!std::derived_from<T, Asset>)
struct Codec<std::shared_ptr<T>> : Detail::NullableCodec<std::shared_ptr<T>, T> {};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(const Json& json, Map& map, const ReadContext& context) {
        map.clear();
        for (const auto& [name, member] : json.AsObject()) {
            try {
                Codec<T>::Read(member, map[name], context);
            } catch (const JsonError& error) {
                throw error.Within(name);
            }
        }
    }
    static Json Write(const Map& map) {
        Json::Object members;
        for (const auto& [name, value] : map) members.emplace_back(name, Codec<T>::Write(value));
        return members;
    }
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [name, value] : from) Detail::CopyValue(value, to[name], copies);
    }
};

/// An asset is given by its path.
template <class T>
    requires std::derived_from<T, Asset>
struct Codec<AssetRef<T>> {
    static void Read(const Json& json, AssetRef<T>& asset, const ReadContext& context) {
        asset = std::dynamic_pointer_cast<T>(context.LoadAsset(json, typeid(T)));
    }
    static Json Write(const AssetRef<T>& asset) { return asset ? Json(asset->name()) : Json(); }
};

/// An object or a component is given by the object's path (see Template). Handles are not written.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Json& json, Handle<T>& handle, const ReadContext& context) {
        const auto accepts = [](Trackable* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
        handle = dynamic_cast<T*>(context.Resolve(json, accepts, typeid(T)));
    }
    static Json Write(const Handle<T>&) { return {}; }
    static void Copy(const Handle<T>& from, Handle<T>& to, const CopyMap& copies) {
        const auto copy = copies.find(from.get());
        to = copy == copies.end() ? from.get() : dynamic_cast<T*>(copy->second);
    }
    static void Collect(const Handle<T>& handle, std::vector<Trackable*>& targets) { targets.push_back(handle.get()); }
};

}  // namespace Zeb::Engine
