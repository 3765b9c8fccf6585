/*
 * Turns an object tree into one byte stream: header and library, the root object, what the root
 * leads to, and an end mark. A non-empty array goes out as a reference to a fresh id, while the
 * job of writing it waits in a queue that is drained before the end mark. Ids and the classes and
 * texts already met are kept for the whole run, so later records can point back to earlier ones.
 */
#include <functional>
#include <map>
#include <queue>

#include "resources/nrbf/Records.h"

namespace Zeb::Nrbf {

namespace {

constexpr std::string_view LIBRARY_NAME = "Zeb, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr Id ROOT_ID = 1;
constexpr Id LIBRARY_ID = 2;
constexpr Id NO_HEADER_ID = -1;

/// Writes breadth first: an object or array is referred to where it is used, and follows when its turn comes.
class Writer {
public:
    Engine::Bytes Write(const Object& root) {
        Begin(Record::Header, ROOT_ID);
        m_Stream.Write(NO_HEADER_ID);
        m_Stream.Write(MAJOR_VERSION);
        m_Stream.Write(MINOR_VERSION);
        Begin(Record::Library, LIBRARY_ID);
        WriteString(m_Stream, LIBRARY_NAME);
        // Writing the root fills the queue. A job runs while it is still at the front and may add
        // others behind it, which leaves the front element in place; it is popped only afterwards.
        for (WriteObject(ROOT_ID, root); !m_Waiting.empty(); m_Waiting.pop()) {
            m_Waiting.front()();
        }
        m_Stream.Write(Record::End);
        return m_Stream.Take();
    }

private:
    void Begin(Record record, Id id) {
        m_Stream.Write(record);
        m_Stream.Write(id);
    }

    // The id is taken when the reference is written and kept in the job, so the record that
    // follows later carries the same one.
    void Defer(std::function<void(Id)> write) {
        const Id id = ++m_LastId;
        Begin(Record::Reference, id);
        m_Waiting.emplace([id, write = std::move(write)] { write(id); });
    }

    void WriteObject(Id id, const Object& object) {
        // An existing entry is left alone, so the map keeps the id of the first object of each
        // class, and later objects name that id instead of repeating the member table. The key is
        // the address of the Class, not its content.
        const auto [first, isFirst] = m_FirstOfClass.emplace(object.type, id);
        if (isFirst) {
            Begin(Record::ClassWithMembersAndTypes, id);
            WriteString(m_Stream, object.type->name);
            m_Stream.WriteRaw(DescribeMembers(*object.type, LIBRARY_ID));
        } else {
            Begin(Record::ClassWithId, id);
            m_Stream.Write(first->second);
        }
        for (std::size_t index = 0; index < object.type->members.size(); ++index) {
            // at() throws when an object has fewer values than its class has members.
            WriteMember(object.type->members[index], object.values.at(index));
        }
    }

    void WriteMember(const Member& member, const Value& value) {
        switch (member.type) {
            case MemberType::Int16: return m_Stream.Write(static_cast<std::int16_t>(std::get<std::int64_t>(value)));
            case MemberType::Int32: return m_Stream.Write(static_cast<std::int32_t>(std::get<std::int64_t>(value)));
            case MemberType::Int64: return m_Stream.Write(std::get<std::int64_t>(value));
            case MemberType::String: return WriteText(std::get<std::string>(value));
            case MemberType::StringArray: return WriteStrings(std::get<Strings>(value));
            case MemberType::ObjectArray: return WriteObjects(*member.element, std::get<Objects>(value));
        }
    }

    void WriteText(const std::string& text) {
        // A repeated text uses up an id too, as it does with other writers, so equal content gives equal bytes.
        const auto [first, isFirst] = m_Texts.emplace(text, ++m_LastId);
        // If "a", "a" and "b" open the stream's ids, they give String 3, Reference 3 (4 is used
        // up) and String 5.
        Begin(isFirst ? Record::String : Record::Reference, first->second);
        if (isFirst) {
            WriteString(m_Stream, text);
        }
    }

    void WriteStrings(const Strings& texts) {
        if (texts.empty()) {
            return m_Stream.Write(Record::Null);
        }
        // The job holds only a reference to the texts, so the root object must stay alive and
        // unchanged until the queue is empty.
        Defer([this, &texts](Id id) {
            Begin(Record::StringArray, id);
            m_Stream.WriteCount(texts.size());
            for (const std::string& text : texts) {
                WriteText(text);
            }
        });
    }

    void WriteObjects(const Class& type, const Objects& objects) {
        if (objects.empty()) {
            return m_Stream.Write(Record::Null);
        }
        Defer([this, &type, &objects](Id id) {
            Begin(Record::Array, id);
            m_Stream.WriteRaw(SINGLE_DIMENSION);
            m_Stream.WriteCount(objects.size());
            m_Stream.WriteRaw(OF_CLASS);
            WriteString(m_Stream, type.name);
            m_Stream.Write(LIBRARY_ID);
            // Only references land inside the array: with two objects, both references are written
            // before either object's record.
            for (const Object& object : objects) {
                Defer([this, &object](Id objectId) { WriteObject(objectId, object); });
            }
        });
    }

    Engine::ByteWriter m_Stream;
    Id m_LastId = LIBRARY_ID;
    std::queue<std::function<void()>> m_Waiting;
    std::map<const Class*, Id> m_FirstOfClass;
    // The keys are views into the strings of the object being written, not copies.
    std::map<std::string_view, Id> m_Texts;
};

}  // namespace

Engine::Bytes Write(const Object& root) {
    return Writer().Write(root);
}

}  // namespace Zeb::Nrbf
