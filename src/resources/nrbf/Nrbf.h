#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/Bytes.h"

/// Object streams in the published MS-NRBF format, as far as the game's files use it.
namespace Zeb::Nrbf {

enum class MemberType { Int16, Int32, Int64, String, StringArray, ObjectArray };

struct Class;
struct Object;

struct Member {
    std::string_view name;
    MemberType type;
    /// What an ObjectArray holds.
    const Class* element = nullptr;
};

struct Class {
    std::string_view name;
    std::vector<Member> members;
};

using Strings = std::vector<std::string>;
using Objects = std::vector<Object>;
/// Every size of integer is held as 64 bits. Null reads as an empty text or array, and an empty array is written as
/// null.
using Value = std::variant<std::int64_t, std::string, Strings, Objects>;

struct Object {
    const Class* type = nullptr;
    /// One for each member of the class, in its order.
    std::vector<Value> values;

    template <class T>
    const T& Get(std::size_t member) const {
        return std::get<T>(values.at(member));
    }

    bool operator==(const Object&) const = default;
};

Engine::Bytes Write(const Object& root);

/// Makes only the classes of KnownClasses.h, and only when the stream lays them out as they are described there.
/// Raises BadDataError for anything else.
Object Read(Engine::ByteSpan stream);

}  // namespace Zeb::Nrbf
