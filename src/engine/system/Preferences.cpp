#include "engine/system/Preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"

// The file has one line per key, "<kind> TAB <key> TAB <value>", and a last line that shows it to be whole. Unlike
// JSON it can hold any bytes and any float, so no value can make the store unwritable.

namespace Zeb::Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view LAST_LINE = "end\n";
constexpr std::string_view SPECIAL_CHARACTERS = "\\\t\n";
constexpr std::string_view ESCAPE_LETTERS = "\\tn";

std::optional<Values> s_Values;
bool s_HasChanged = false;

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (const size_t special = SPECIAL_CHARACTERS.find(character); special != std::string_view::npos) {
            escaped += {'\\', ESCAPE_LETTERS[special]};
        } else {
            escaped += character;
        }
    }
    return escaped;
}

/// Takes the unescaped text before the terminator off the front of the input.
std::optional<std::string> TakeField(std::string_view& input, char terminator) {
    std::string field;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == terminator) {
            input.remove_prefix(i + 1);
            return field;
        }
        if (SPECIAL_CHARACTERS.find(input[i]) == std::string_view::npos) {
            field += input[i];
            continue;
        }
        const bool isEscape = input[i] == '\\' && ++i < input.size();
        const size_t special = isEscape ? ESCAPE_LETTERS.find(input[i]) : std::string_view::npos;
        if (special == std::string_view::npos) {
            break;
        }
        field += SPECIAL_CHARACTERS[special];
    }
    return std::nullopt;
}

template <class Number>
std::optional<Value> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional<Value>(number) : std::nullopt;
}

std::optional<Value> ParseValue(std::string_view kind, const std::string& text) {
    if (kind == "int") {
        return ParseNumber<int>(text);
    }
    if (kind == "float") {
        return ParseNumber<float>(text);
    }
    return kind == "text" ? std::optional<Value>(text) : std::nullopt;
}

std::optional<Values> Parse(std::string_view input) {
    Values values;
    while (input != LAST_LINE) {
        const auto kind = TakeField(input, '\t');
        const auto key = TakeField(input, '\t');
        const auto text = TakeField(input, '\n');
        const auto value = kind && key && text ? ParseValue(*kind, *text) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        values.insert_or_assign(*key, *value);
    }
    return values;
}

std::string Format(const Values& values) {
    std::string output;
    for (const auto& [key, value] : values) {
        if (const auto* whole = std::get_if<int>(&value)) {
            output += fmt::format("int\t{}\t{}\n", Escape(key), *whole);
        } else if (const auto* real = std::get_if<float>(&value)) {
            output += fmt::format("float\t{}\t{}\n", Escape(key), *real);
        } else {
            output += fmt::format("text\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
        }
    }
    return output.append(LAST_LINE);
}

Values& Store() {
    if (!s_Values) {
        Reload();
    }
    return *s_Values;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = Store().find(key);
    const T* value = found == Store().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto [entry, isNew] = Store().try_emplace(std::string(key));
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        s_HasChanged = true;
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Has(std::string_view key) {
    return Store().contains(key);
}

void Remove(std::string_view key) {
    if (Store().erase(std::string(key)) > 0) {
        s_HasChanged = true;
    }
}

void Clear() {
    Store().clear();
    s_HasChanged = true;
}

bool Save() {
    if (s_HasChanged && Files::WriteSafely(Location(), Format(Store()))) {
        s_HasChanged = false;
    }
    return !s_HasChanged;
}

void Reload() {
    s_Values.emplace();
    s_HasChanged = false;
    const std::filesystem::path path = Location();
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        return;
    }
    if (auto values = Parse(Files::Read(path).value_or(""))) {
        s_Values = std::move(values);
        return;
    }
    const std::filesystem::path kept = Files::KeepAside(path).value_or(path);
    EngineLog::Error(fmt::format("The preferences are damaged and start empty; the old file is {}", kept.string()));
}

std::filesystem::path Location() {
    return Device::DataFolder() / "preferences.txt";
}

}  // namespace Zeb::Engine::Preferences
