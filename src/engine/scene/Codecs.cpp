/*
 * Converts plain values to and from JSON for Codec<T>, with the branch for each type chosen at
 * compile time and the vector-like types passed through a shared pair of list helpers.
 */
#include "engine/scene/Fields.h"

namespace Zeb::Engine::Detail {
namespace {

template <class Vector>
Vector ReadVector(const Json& json) {
    // Applies to whatever is read through a vector: 2 gives a Vec3 of (2, 2, 2), and a Rect of [2,
    // 2, 2, 2].
    if (json.isNumber()) return Vector(json.AsFloat());
    if (std::ssize(json.AsArray()) != Vector::length())
        throw JsonError(fmt::format("expected {} numbers", Vector::length()));
    Vector vector{};
    for (int i = 0; i < Vector::length(); ++i) vector[i] = json.AsArray()[i].AsFloat();
    return vector;
}

template <class Vector>
Json WriteVector(const Vector& vector) {
    Json::Array numbers;
    for (int i = 0; i < Vector::length(); ++i) numbers.emplace_back(vector[i]);
    return numbers;
}

Color ReadColor(const Json& json) {
    if (json.isString()) {
        if (const auto color = Color::Parse(json.AsString())) return *color;
        throw JsonError(json.AsString() + " is not a colour");
    }
    // Three numbers get an alpha of 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). Any other length is
    // read as four numbers, so the error asks for 4.
    const Vec4 v = json.AsArray().size() == 3 ? Vec4(ReadVector<Vec3>(json), 1) : ReadVector<Vec4>(json);
    return {v.r, v.g, v.b, v.a};
}

}  // namespace

template <PlainValue T>
T ReadPlain(const Json& json) {
    if constexpr (std::is_same_v<T, Json>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A strict read has already thrown on null in Codec<T>::Read.
        return json.isNull() ? std::string() : json.AsString();
    } else if constexpr (std::is_same_v<T, Quat>) {
        return FromEuler(ReadVector<Vec3>(json));
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor(json);
    } else if constexpr (std::is_same_v<T, Rect>) {
        const auto v = ReadVector<Vec4>(json);
        return {v.x, v.y, v.z, v.w};
    } else {
        return ReadVector<T>(json);
    }
}

template <PlainValue T>
Json WritePlain(const T& value) {
    if constexpr (std::is_constructible_v<Json, T>) {
        return value;
    } else if constexpr (std::is_same_v<T, Quat>) {
        return WriteVector(ToEuler(value));
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteVector(value.ToVec4());
    } else if constexpr (std::is_same_v<T, Rect>) {
        // The order ReadPlain takes: corners (1, 2) and (4, 6) give [1, 2, 3, 4].
        return WriteVector(Vec4(value.min(), value.size()));
    } else {
        return WriteVector(value);
    }
}

// The template bodies are visible only in this source file, so a type added to PlainValue needs a
// line below or its users fail to link.
#define ZEB_PLAIN_VALUE(T)                \
    template T ReadPlain<T>(const Json&); \
    template Json WritePlain<T>(const T&)

ZEB_PLAIN_VALUE(bool);
ZEB_PLAIN_VALUE(float);
ZEB_PLAIN_VALUE(double);
ZEB_PLAIN_VALUE(std::string);
ZEB_PLAIN_VALUE(Vec2);
ZEB_PLAIN_VALUE(Vec3);
ZEB_PLAIN_VALUE(Vec4);
ZEB_PLAIN_VALUE(Quat);
ZEB_PLAIN_VALUE(Color);
ZEB_PLAIN_VALUE(Rect);
ZEB_PLAIN_VALUE(Json);

}  // namespace Zeb::Engine::Detail
