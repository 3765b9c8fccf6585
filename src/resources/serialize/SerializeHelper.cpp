#include "resources/serialize/SerializeHelper.h"

#include <charconv>
#include <filesystem>
#include <istream>
#include <iterator>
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

/// Removes the member that holds the error's place, so that its field keeps the value its class gives it. A bad element
/// of a list takes the whole list. Returns the member's place, as "m_List[2].m_Member"; nothing when no member holds
/// it.
std::optional<std::string> DropBadValue(Json& document, const JsonError& error) {
    Json* node = &document;
    Json* owner = nullptr;
    std::string member;
    std::string place;
    std::string ownerPlace;
    for (const std::string& step : error.place()) {
        if (node->isObject()) {
            Json* value = node->Find(step);
            if (!value) break;
            owner = node;
            member = step;
            place += (place.empty() ? "" : ".") + step;
            ownerPlace = place;
            node = value;
        } else if (std::size_t index = 0;
                   node->isArray() && step.starts_with('[') &&
                   std::from_chars(step.data() + 1, step.data() + step.size(), index).ec == std::errc() &&
                   index < node->AsArray().size()) {
            place += step;
            node = &node->AsArray()[index];
        } else {
            break;
        }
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

bool SerializeHelper::ReadSave(std::string_view bytes, bool encry, std::vector<std::string>& badFields,
                               const Filler& fill) {
    try {
        Json document = Json::Parse(encry ? EncryptUtil::UnAesStr(std::string(bytes), Cipher().key, Cipher().iv)
                                          : std::string(bytes));
        while (true) {
            try {
                fill(document);
                return true;
            } catch (const JsonError& error) {
                const std::optional<std::string> field =
                    badFields.size() < MAX_BAD_VALUES ? DropBadValue(document, error) : std::nullopt;
                if (!field) throw;
                Log::e("The saved {0} cannot be used ({1}); it takes its first value", *field, error.what());
                badFields.push_back(*field);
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
