#include "resources/serialize/SerializeHelper.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <istream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "core/crypto/EncryptUtil.h"
#include "core/log/Log.h"
#include "core/text/Format.h"
#include "engine/assets/Assets.h"
#include "engine/system/Files.h"
#include "resources/files/FileMgr.h"
#include "resources/serialize/JsonXml.h"
#include "resources/serialize/SaveConfig.h"

namespace Zeb {
namespace {

constexpr std::string_view JSON_FAILED = "DeserializeJson Failed!";

/// More than this many values of the wrong kind, and the file is no save of this game.
constexpr std::size_t MAX_BAD_VALUES = 64;

/// Read from the package once and kept: the package may be replaced, or cut short, under a running game, and that must
/// never cost a save.
const SaveConfig& Cipher() {
    static const AssetRef<SaveConfig> CONFIG = [] {
        AssetRef<SaveConfig> config = Assets::Load<SaveConfig>("Config/SaveConfig");
        if (!config) {
            throw std::runtime_error("The package holds no save configuration");
        }
        return config;
    }();
    return *CONFIG;
}

/// The elements that have been removed from each list of a save, by the list's place, as the places they had.
using Removed = std::map<std::string, std::vector<std::size_t>, std::less<>>;

/// The place that an element had before the elements in `removed` were taken out of its list.
std::size_t FirstPlace(std::size_t index, const std::vector<std::size_t>& removed) {
    // In ascending order, each removed place at or before the element's moves it one further.
    for (const std::size_t place : removed) {
        if (place <= index) ++index;
    }
    return index;
}

/// Removes the value that holds the error's place, so that its field keeps the value its class gives it. A bad record
/// of a list of records goes alone, since records are found by what they hold; a bad element of any other list takes
/// the whole list, since there its place may be its meaning. Returns the place of what was removed, as the file has
/// it ("m_List[2].m_Member"); nothing when no member holds it.
std::optional<std::string> DropBadValue(Json& document, const JsonError& error, Removed& removed) {
    Json* node = &document;
    Json* owner = nullptr;
    std::string member;
    std::string place;
    std::string ownerPlace;
    // The list and the element last stepped into, while no member has been stepped into since.
    Json* list = nullptr;
    std::string listPlace;
    std::size_t element = 0;
    for (const std::string& step : error.place()) {
        if (node->isObject()) {
            Json* value = node->Find(step);
            if (!value) break;
            owner = node;
            member = step;
            place += (place.empty() ? "" : ".") + step;
            ownerPlace = place;
            list = nullptr;
            node = value;
        } else if (std::size_t index = 0;
                   node->isArray() && step.starts_with('[') &&
                   std::from_chars(step.data() + 1, step.data() + step.size(), index).ec == std::errc() &&
                   index < node->AsArray().size()) {
            list = node;
            listPlace = place;
            element = index;
            const auto earlier = removed.find(place);
            place += Format("[{0}]", earlier == removed.end() ? index : FirstPlace(index, earlier->second));
            node = &node->AsArray()[index];
        } else {
            break;
        }
    }
    if (list && std::ranges::any_of(list->AsArray(), &Json::isObject)) {
        std::vector<std::size_t>& gone = removed[listPlace];
        const std::size_t first = FirstPlace(element, gone);
        gone.insert(std::ranges::upper_bound(gone, first), first);
        list->AsArray().erase(list->AsArray().begin() + static_cast<std::ptrdiff_t>(element));
        return place;
    }
    if (!owner) return std::nullopt;
    owner->Erase(member);
    return ownerPlace;
}

bool CheckPath(std::string_view operation, const std::string& path) {
    if (path.empty()) {
        Log::w("{0} Without Valid Path.", operation);
    }
    return !path.empty();
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string ReadWhole(const std::string& path) {
    Files::Stored stored = Files::ReadStored(path);
    if (stored.state != Files::Stored::State::Read) {
        throw std::runtime_error(Format("Can't read {0}: {1}", path, stored.problem));
    }
    return std::move(stored.bytes);
}

std::string ReadWhole(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

bool ReadJson(const std::function<std::string()>& fetch, bool encry, const std::function<void(const Json&)>& fill) {
    try {
        std::string text = fetch();
        if (text.empty()) {
            return false;
        }
        if (encry) {
            text = EncryptUtil::UnAesStr(text, Cipher().key, Cipher().iv);
        }
        fill(Json::Parse(text));
        return true;
    } catch (const std::exception& failure) {
        Log::e(failure);
        Log::w(JSON_FAILED);
        return false;
    }
}

}  // namespace

bool SerializeHelper::CheckArguments(std::string_view operation, const std::string& path, const void* obj) {
    if (!CheckPath(operation, path)) {
        return false;
    }
    if (!obj) {
        Log::w("{0} obj is Null.", operation);
    }
    return obj != nullptr;
}

bool SerializeHelper::WriteJson(const std::string& path, const Json& json, bool encry) {
    try {
        std::string text = json.ToString(Json::Fractions::FifteenDigits);
        if (encry) {
            text = EncryptUtil::AesStr(text, Cipher().key, Cipher().iv);
        }
        return Files::WriteStored(path, text);
    } catch (const std::exception& failure) {
        Log::e(failure);
        return false;
    }
}

void SerializeHelper::PrepareCipher() {
    Cipher();
}

bool SerializeHelper::ReadSave(std::string_view bytes, bool encry, std::vector<BadValue>& badValues,
                               const Filler& fill) {
    try {
        Json document = Json::Parse(encry ? EncryptUtil::UnAesStr(std::string(bytes), Cipher().key, Cipher().iv)
                                          : std::string(bytes));
        Removed removed;
        while (true) {
            try {
                fill(document);
                return true;
            } catch (const JsonError& error) {
                std::optional<std::string> place =
                    badValues.size() < MAX_BAD_VALUES ? DropBadValue(document, error, removed) : std::nullopt;
                if (!place) throw;
                badValues.push_back({std::move(*place), error.what()});
            }
        }
    } catch (const std::exception& failure) {
        Log::e(failure);
        Log::w(JSON_FAILED);
        return false;
    }
}

bool SerializeHelper::ReadJsonFile(const std::string& path, bool encry, const Filler& fill) {
    return CheckPath("DeserializeJson", path) && Exists(path) && ReadJson([&] { return ReadWhole(path); }, encry, fill);
}

bool SerializeHelper::ReadJsonStream(std::istream* stream, bool encry, const Filler& fill) {
    if (!stream) {
        Log::w(JSON_FAILED);
        return false;
    }
    return ReadJson([&] { return ReadWhole(*stream); }, encry, fill);
}

bool SerializeHelper::ReadJsonResource(const std::string& path, bool encry, const Filler& fill) {
    const auto fetch = [&] { return std::string(AsText(FileMgr::S()->ReadSync(path).value_or(Bytes()))); };
    return CheckPath("DeserializeJson", path) && ReadJson(fetch, encry, fill);
}

bool SerializeHelper::SerializeBinary(const std::string& path, const Nrbf::Object* obj) {
    return CheckArguments("SerializeBinary", path, obj) && Files::WriteSafely(path, AsText(Nrbf::Write(*obj)));
}

std::optional<Nrbf::Object> SerializeHelper::DeserializeBinary(std::unique_ptr<std::istream> stream) {
    try {
        if (stream) {
            return Nrbf::Read(AsBytes(ReadWhole(*stream)));
        }
    } catch (const std::exception& failure) {
        Log::e(failure);
    }
    Log::w("DeserializeBinary Failed!");
    return std::nullopt;
}

std::optional<Nrbf::Object> SerializeHelper::DeserializeBinary(const std::string& path) {
    if (!CheckPath("DeserializeBinary", path)) {
        return std::nullopt;
    }
    if (!Exists(path)) {
        Log::w("DeserializeBinary File Not Exit.");
        return std::nullopt;
    }
    const std::string bytes = ReadWhole(path);
    if (bytes.empty()) {
        Log::w("DeserializeBinary Failed:{0}", path);
        return std::nullopt;
    }
    return Nrbf::Read(AsBytes(bytes));
}

bool SerializeHelper::WriteXml(const std::string& path, const std::string& rootName, const Json& json) {
    return Files::WriteSafely(path, JsonXml::Write(rootName, json));
}

bool SerializeHelper::ReadXml(const std::string& path, const std::string& rootName, const Filler& fill) {
    if (!CheckPath("DeserializeBinary", path)) {
        return false;
    }
    const std::string xml = ReadWhole(path);
    if (xml.empty()) {
        Log::w("DeserializeBinary Failed:{0}", path);
        return false;
    }
    fill(JsonXml::Read(rootName, xml));
    return true;
}

}  // namespace Zeb
