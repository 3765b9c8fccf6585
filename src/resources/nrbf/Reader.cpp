/*
 * Rebuilds an object tree from a serialized stream in two passes. The parser walks the records in
 * stream order and stores each under its id, leaving references as bare ids, so a record may refer
 * to one that comes later. The builder then starts at the root id from the header and follows the
 * ids, checking types and copying texts and arrays into the result. Bad data raises an error in
 * either pass, and the parsed records hold views, so the stream's bytes must stay in place until
 * the builder is done.
 */
#include <algorithm>
#include <map>

#include "resources/nrbf/KnownClasses.h"
#include "resources/nrbf/Records.h"

namespace Zeb::Nrbf {

namespace {

using Engine::RequireData;

// Stands for a null reference. Since no record may carry this id, looking it up in the nodes
// always fails.
constexpr Id NULL_ID = 0;
constexpr int MAX_NESTING = 8;
constexpr int MAX_LENGTH_BYTES = 5;
/// A short stream can refer to one long text or array again and again; this bounds what it may grow into.
constexpr std::size_t MAX_GROWTH = 256;

/// A record as it stands in the stream, its references not yet followed.
struct Node {
    enum class Kind { Text, Object, StringArray, ObjectArray };

    Kind kind;
    /// Of an object, or of an array's elements.
    const Class* type = nullptr;
    // A view into the stream; the builder makes the copy.
    std::string_view text;
    /// For each member or element, its number or the id of its record.
    std::vector<std::int64_t> slots;
};

using Nodes = std::map<Id, Node>;

/// The first pass: collects the records by id.
class Parser {
public:
    explicit Parser(Engine::ByteSpan stream) : m_Stream(stream) {}

    /// Returns the id of the root.
    Id Parse() {
        RequireData(m_Stream.Read<Record>() == Record::Header, "this is not an object stream");
        const Id root = m_Stream.Read<Id>();
        m_Stream.Read<Id>();
        RequireData(m_Stream.Read<std::int32_t>() == MAJOR_VERSION && m_Stream.Read<std::int32_t>() == MINOR_VERSION,
                    "the stream's version is unknown");
        RequireData(m_Stream.Read<Record>() == Record::Library, "the stream names no library");
        // Kept because class descriptions and object arrays must name this same library.
        m_Library = m_Stream.Read<Id>();
        ReadString();
        for (auto record = m_Stream.Read<Record>(); record != Record::End; record = m_Stream.Read<Record>()) {
            ReadRecord(record, 0);
        }
        return root;
    }

    const Nodes& nodes() const { return m_Nodes; }

private:
    // The length comes in groups of seven bits, lowest first, with the high bit of a byte saying
    // that another follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. A fifth byte that still
    // announces another is an error.
    std::string_view ReadString() {
        std::size_t length = 0;
        for (int index = 0; index < MAX_LENGTH_BYTES; ++index) {
            const auto byte = m_Stream.Read<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & ~LENGTH_CONTINUES) << (index * LENGTH_BITS);
            if ((byte & LENGTH_CONTINUES) == 0) {
                return Engine::AsText(m_Stream.ReadRaw(length));
            }
        }
        throw Engine::BadDataError("a text's length does not end");
    }

    void Expect(Engine::ByteSpan bytes, const char* fault) {
        RequireData(std::ranges::equal(m_Stream.ReadRaw(bytes.size()), bytes), fault);
    }

    const Class* ReadClassName() {
        const Class* type = FindKnownClass(ReadString());
        RequireData(type != nullptr, "the stream holds an unknown class");
        return type;
    }

    // Returns the id that the enclosing slot should hold. For a reference that is the id of its
    // target, which need not have been read yet; for other records it is their own. Top-level
    // records have depth 0 and their members depth 1, so a new record at depth 8 is refused, which
    // bounds the recursion.
    Id ReadRecord(Record record, int depth) {
        if (record == Record::Null) {
            return NULL_ID;
        }
        const Id id = m_Stream.Read<Id>();
        RequireData(id != NULL_ID, "an id is zero");
        if (record != Record::Reference) {
            RequireData(depth < MAX_NESTING, "records are nested too deeply");
            // Nested records are stored before the one around them. An inner record that reuses
            // the outer id is therefore noticed when the outer one is inserted.
            RequireData(m_Nodes.emplace(id, ReadNode(record, id, depth + 1)).second, "an id is used twice");
        }
        return id;
    }

    Node ReadNode(Record record, Id id, int depth) {
        switch (record) {
            case Record::String: return {.kind = Node::Kind::Text, .text = ReadString()};
            case Record::ClassWithMembersAndTypes: {
                // The class is remembered under the id of the first object that uses it, and later
                // objects name that id instead of repeating the description.
                const Class* type = m_Classes[id] = ReadClassName();
                Expect(DescribeMembers(*type, m_Library), "a class has other members than expected");
                return ReadObject(*type, depth);
            }
            case Record::ClassWithId: {
                const auto known = m_Classes.find(m_Stream.Read<Id>());
                RequireData(known != m_Classes.end(), "an object's class has not been described");
                return ReadObject(*known->second, depth);
            }
            case Record::StringArray:
                return {.kind = Node::Kind::StringArray, .slots = ReadElements(m_Stream.ReadCount(1), depth)};
            case Record::Array: {
                Expect(SINGLE_DIMENSION, "an array has an unexpected shape");
                const std::size_t length = m_Stream.ReadCount(1);
                Expect(OF_CLASS, "an array holds something other than objects");
                const Class* type = ReadClassName();
                RequireData(m_Stream.Read<Id>() == m_Library, "an array names an unknown library");
                return {.kind = Node::Kind::ObjectArray, .type = type, .slots = ReadElements(length, depth)};
            }
            default: throw Engine::BadDataError("the stream holds an unexpected record");
        }
    }

    // Reads the members in the order of the known class. That is sound because the description in
    // the stream has been compared byte for byte with the same class.
    Node ReadObject(const Class& type, int depth) {
        Node node{Node::Kind::Object, &type};
        for (const Member& member : type.members) {
            node.slots.push_back(ReadSlot(member.type, depth));
        }
        return node;
    }

    // Integers are stored as they are and everything else as a record id. A slot does not say
    // which it is, so the builder has to consult the member's type again.
    std::int64_t ReadSlot(MemberType type, int depth) {
        switch (type) {
            case MemberType::Int16: return m_Stream.Read<std::int16_t>();
            case MemberType::Int32: return m_Stream.Read<std::int32_t>();
            case MemberType::Int64: return m_Stream.Read<std::int64_t>();
            default: return ReadRecord(m_Stream.Read<Record>(), depth);
        }
    }

    std::vector<std::int64_t> ReadElements(std::size_t count, int depth) {
        std::vector<std::int64_t> ids(count);
        std::ranges::generate(ids, [&] { return ReadRecord(m_Stream.Read<Record>(), depth); });
        return ids;
    }

    Engine::ByteReader m_Stream;
    Id m_Library = NULL_ID;
    std::map<Id, const Class*> m_Classes;
    Nodes m_Nodes;
};

/// The second pass: follows the references. No known class holds itself, so checking types also rules out cycles.
class Builder {
public:
    Builder(const Nodes& nodes, std::size_t budget) : m_Nodes(nodes), m_Budget(budget) {}

    /// `expected` is null where any class will do.
    Object BuildObject(std::int64_t id, const Class* expected) {
        // A null id raises an error here, so neither the root nor an element of an object array
        // may be null. For the root any known class passes, and the caller has to look at the
        // type.
        const Node& node = Follow(id, Node::Kind::Object, expected);
        Object object{node.type};
        for (std::size_t index = 0; index < node.slots.size(); ++index) {
            object.values.push_back(BuildValue(node.type->members[index], node.slots[index]));
        }
        return object;
    }

private:
    const Node& Follow(std::int64_t id, Node::Kind kind, const Class* type) {
        const auto found = m_Nodes.find(static_cast<Id>(id));
        RequireData(found != m_Nodes.end(), "a reference leads nowhere");
        const Node& node = found->second;
        RequireData(node.kind == kind && (!type || node.type == type), "a reference leads to the wrong type");
        // The cost is charged on every visit, because each visit makes another copy. A stream of
        // 2,000 bytes has a budget of 512,000, so a text of 1,000 bytes can be followed at most
        // 512 times. Comparing before subtracting keeps the unsigned budget from wrapping round.
        const std::size_t cost = node.text.size() + node.slots.size() * sizeof(Value);
        RequireData(cost <= m_Budget, "the stream repeats itself too much");
        m_Budget -= cost;
        return node;
    }

    std::span<const std::int64_t> Elements(std::int64_t id, Node::Kind kind, const Class* type) {
        // The span points into the stored nodes, which do not change during this pass, so it stays
        // valid while nested objects are built.
        return id == NULL_ID ? std::span<const std::int64_t>() : std::span(Follow(id, kind, type).slots);
    }

    std::string BuildText(std::int64_t id) {
        return std::string(id == NULL_ID ? "" : Follow(id, Node::Kind::Text, nullptr).text);
    }

    Value BuildValue(const Member& member, std::int64_t slot) {
        switch (member.type) {
            case MemberType::String: return BuildText(slot);
            case MemberType::StringArray: {
                Strings texts;
                for (const std::int64_t id : Elements(slot, Node::Kind::StringArray, nullptr)) {
                    texts.push_back(BuildText(id));
                }
                return texts;
            }
            case MemberType::ObjectArray: {
                Objects objects;
                for (const std::int64_t id : Elements(slot, Node::Kind::ObjectArray, member.element)) {
                    objects.push_back(BuildObject(id, member.element));
                }
                return objects;
            }
            // The integer types need no lookup, as the slot already holds the number.
            default: return slot;
        }
    }

    const Nodes& m_Nodes;
    std::size_t m_Budget;
};

}  // namespace

Object Read(Engine::ByteSpan stream) {
    Parser parser(stream);
    const Id root = parser.Parse();
    // The builder only refers to the parser's nodes, so the parser must outlive it; the returned
    // object owns its texts and arrays.
    return Builder(parser.nodes(), stream.size() * MAX_GROWTH).BuildObject(root, nullptr);
}

}  // namespace Zeb::Nrbf
