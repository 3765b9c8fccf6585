#include "resources/serialize/SerializeHelper.h"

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

AssetRef<SaveConfig> LoadSaveConfig() {
    AssetRef<SaveConfig> config = Assets::Load<SaveConfig>("Config/SaveConfig");
    if (!config) {
        throw std::runtime_error("Not Find Save Config File!");
    }
    return config;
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
            const AssetRef<SaveConfig> config = LoadSaveConfig();
            text = EncryptUtil::UnAesStr(text, config->key, config->iv);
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
            const AssetRef<SaveConfig> config = LoadSaveConfig();
            text = EncryptUtil::AesStr(text, config->key, config->iv);
        }
        return Files::WriteSafely(path, text);
    } catch (const std::exception& failure) {
        Log::e(failure);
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
