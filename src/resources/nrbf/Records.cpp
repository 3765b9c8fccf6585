/*
 * Encodes the parts of the stream that take more than a plain write: texts with their length in
 * front, and the table of a class's members. The table is built in two passes over the members,
 * names first and types second, and the second pass fills two streams that are joined at the end.
 */
#include "resources/nrbf/Records.h"

namespace Zeb::Nrbf {

namespace {

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Class = 4, StringArray = 6 };
enum class PrimitiveType : std::uint8_t { Int16 = 7, Int32 = 8, Int64 = 9 };

/// Writes a member's kind to one stream, and what more there is to say about that kind to the other.
void DescribeType(const Member& member, Id library, Engine::ByteWriter& kinds, Engine::ByteWriter& details) {
    const auto primitive = [&](PrimitiveType type) {
        kinds.Write(BinaryType::Primitive);
        details.Write(type);
    };
    switch (member.type) {
        case MemberType::Int16: return primitive(PrimitiveType::Int16);
        case MemberType::Int32: return primitive(PrimitiveType::Int32);
        case MemberType::Int64: return primitive(PrimitiveType::Int64);
        case MemberType::String: return kinds.Write(BinaryType::String);
        case MemberType::StringArray: return kinds.Write(BinaryType::StringArray);
        case MemberType::ObjectArray:
            kinds.Write(BinaryType::Class);
            WriteString(details, std::string(member.element->name) + "[]");
            details.Write(library);
    }
}

}  // namespace

void WriteString(Engine::ByteWriter& stream, std::string_view text) {
    std::size_t length = text.size();
    // The lowest seven bits go first, and the cast drops whatever lies above the byte. A length of
    // 300 gives 0xAC (44 with the top bit set) and then 300 >> 7 = 2; 127 still fits in one byte.
    for (; length >= LENGTH_CONTINUES; length >>= LENGTH_BITS) {
        stream.Write(static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
    }
    stream.Write(static_cast<std::uint8_t>(length));
    stream.WriteRaw(Engine::AsBytes(text));
}

Engine::Bytes DescribeMembers(const Class& type, Id library) {
    Engine::ByteWriter stream;
    stream.WriteCount(type.members.size());
    for (const Member& member : type.members) {
        WriteString(stream, member.name);
    }
    // Held back because the kinds of all members stand before the first detail: an Int32 followed
    // by a String gives the kinds 0 and 1, then the single detail 8.
    Engine::ByteWriter details;
    for (const Member& member : type.members) {
        DescribeType(member, library, stream, details);
    }
    stream.WriteRaw(details.Take());
    stream.Write(library);
    return stream.Take();
}

}  // namespace Zeb::Nrbf
