#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Fields.h"
#include "resources/nrbf/Nrbf.h"

namespace Zeb {

/// Turns objects into files and back. JSON and XML serve any class with a `Describe`; `encry` enciphers the JSON with
/// the texts of `SaveConfig`. A write replaces the file in one step, or logs why not, leaves it alone and gives false.
class SerializeHelper {
public:
    template <class T>
    static bool SerializeJson(const std::string& path, const T* obj, bool encry) {
        return CheckArguments("SerializeJson", path, obj) && WriteJson(path, ToJson(*obj), encry);
    }

    /// Null for a missing or empty file and, with a logged error, for one that does not hold a T.
    /// Members that T lacks are skipped; fields that the file lacks keep their initial values.
    template <class T>
    static std::unique_ptr<T> DeserializeJson(const std::string& path, bool encry) {
        return Make<T>([&](const Filler& fill) { return ReadJsonFile(path, encry, fill); });
    }

    template <class T>
    static std::unique_ptr<T> DeserializeJson(std::istream* stream, bool encry) {
        return Make<T>([&](const Filler& fill) { return ReadJsonStream(stream, encry, fill); });
    }

    /// A saved value that could not be used: where it stood, as "m_List[2].m_Member", and what was wrong with it.
    struct BadValue {
        std::string place;
        std::string problem;
    };

    /// Reads the bytes of a save, strictly: whatever the game would not have written is a bad value. A bad value costs
    /// only its own field, which keeps the value that T's creation gives it, or, in a list of records, only its record;
    /// each is named in `badValues`. Null, with a logged error, for bytes that hold no T.
    template <class T>
    static std::unique_ptr<T> DeserializeSave(std::string_view bytes, bool encry, std::vector<BadValue>& badValues) {
        std::unique_ptr<T> object;
        const bool read = ReadSave(bytes, encry, badValues, [&](const Json& json) {
            object = std::make_unique<T>();
            FromJson(json, *object, {.skipUnknown = true, .strict = true});
        });
        return read ? std::move(object) : nullptr;
    }

    /// Reads the cipher settings now, so that no later save depends on the package. Throws when it has none.
    static void PrepareCipher();

    /// Reads a downloaded or packaged file, as `FileMgr` finds it.
    template <class T>
    static std::unique_ptr<T> DeserializeJsonRelativePath(const std::string& path, bool encry) {
        return Make<T>([&](const Filler& fill) { return ReadJsonResource(path, encry, fill); });
    }

    static bool SerializeBinary(const std::string& path, const Nrbf::Object* obj);
    /// Logs what is wrong with the stream, and gives nothing.
    static std::optional<Nrbf::Object> DeserializeBinary(std::unique_ptr<std::istream> stream);
    /// Throws for a damaged file.
    static std::optional<Nrbf::Object> DeserializeBinary(const std::string& path);

    template <class T>
    static bool SerializeXML(const std::string& path, const T* obj) {
        return CheckArguments("SerializeBinary", path, obj) && WriteXml(path, ClassName<T>(), ToJson(*obj));
    }

    /// Throws for a missing or damaged file.
    template <class T>
    static std::unique_ptr<T> DeserializeXML(const std::string& path) {
        return Make<T>([&](const Filler& fill) { return ReadXml(path, ClassName<T>(), fill); });
    }

private:
    using Filler = std::function<void(const Json&)>;

    template <class T, class Reader>
    static std::unique_ptr<T> Make(Reader read) {
        auto object = std::make_unique<T>();
        const bool filled = read([&](const Json& json) { FromJson(json, *object, {.skipUnknown = true}); });
        return filled ? std::move(object) : nullptr;
    }

    static bool CheckArguments(std::string_view operation, const std::string& path, const void* obj);
    static bool WriteJson(const std::string& path, const Json& json, bool encry);
    static bool WriteXml(const std::string& path, const std::string& rootName, const Json& json);
    static bool ReadSave(std::string_view bytes, bool encry, std::vector<BadValue>& badValues, const Filler& fill);
    static bool ReadJsonFile(const std::string& path, bool encry, const Filler& fill);
    static bool ReadJsonStream(std::istream* stream, bool encry, const Filler& fill);
    static bool ReadJsonResource(const std::string& path, bool encry, const Filler& fill);
    static bool ReadXml(const std::string& path, const std::string& rootName, const Filler& fill);
};

}  // namespace Zeb
