#pragma once

#include "resources/nrbf/Nrbf.h"

// What the reader and the writer share of the stream's grammar.

namespace Zeb::Nrbf {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    StringArray = 17,
};

using Id = std::int32_t;

constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

/// A text's length is written seven bits to a byte, the eighth saying that more follow.
constexpr int LENGTH_BITS = 7;
constexpr std::uint8_t LENGTH_CONTINUES = 1 << LENGTH_BITS;

void WriteString(Engine::ByteWriter& stream, std::string_view text);

/// The part of a class record after the class's name: its members' names and types, and its library.
Engine::Bytes DescribeMembers(const Class& type, Id library);

/// The parts of an array record before and after its length: one dimension, counted from 0, of objects.
constexpr std::uint8_t SINGLE_DIMENSION[] = {0, 1, 0, 0, 0};
constexpr std::uint8_t OF_CLASS[] = {4};

}  // namespace Zeb::Nrbf
