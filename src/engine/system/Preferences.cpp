#include "engine/system/Preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/system/DataFolderLock.h"
#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"
#include "engine/system/SaveFailures.h"

// The file has one line per key, "<kind> TAB <key> TAB <value>", and a last line that shows it to be whole. Unlike
// JSON it can hold any bytes and any float, so no value can make the store unwritable.

namespace Zeb::Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view LAST_LINE = "end";
constexpr std::string_view SPECIAL_CHARACTERS = "\\\t\n";
constexpr std::string_view ESCAPE_LETTERS = "\\tn";

std::optional<Values> s_Values;
bool s_HasChanged = false;
/// Whether the file is there but could not be read.
bool s_IsUnread = false;

Files::DamagedFile s_Damage;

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

std::optional<std::string> Unescape(std::string_view field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        const size_t special = ++i < field.size() ? ESCAPE_LETTERS.find(field[i]) : std::string_view::npos;
        if (special == std::string_view::npos) {
            return std::nullopt;
        }
        text += SPECIAL_CHARACTERS[special];
    }
    return text;
}

/// What is wrong with a line.
struct Fault {
    std::string_view what;
};

template <class Number>
std::variant<Value, Fault> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc::result_out_of_range) {
        return Fault{"a number out of range"};
    }
    if (error != std::errc() || end != text.end()) {
        return Fault{"not a number"};
    }
    return Value(number);
}

std::variant<Value, Fault> ParseValue(std::string_view kind, std::string text) {
    if (kind == "int") {
        return ParseNumber<int>(text);
    }
    if (kind == "float") {
        return ParseNumber<float>(text);
    }
    if (kind == "text") {
        return Value(std::move(text));
    }
    return Fault{"an unknown kind"};
}

/// The line's key and value, or what is wrong with it.
std::variant<std::pair<std::string, Value>, Fault> ParseLine(std::string_view line) {
    // Tabs in keys and texts are escaped, so each raw tab parts two fields.
    const size_t keyStart = line.find('\t');
    const size_t valueStart = keyStart == std::string_view::npos ? keyStart : line.find('\t', keyStart + 1);
    if (valueStart == std::string_view::npos || line.find('\t', valueStart + 1) != std::string_view::npos) {
        return Fault{"not a kind, a key and a value"};
    }
    auto key = Unescape(line.substr(keyStart + 1, valueStart - keyStart - 1));
    auto text = Unescape(line.substr(valueStart + 1));
    if (!key || !text) {
        return Fault{"a bad escape"};
    }
    auto value = ParseValue(line.substr(0, keyStart), std::move(*text));
    if (const auto* fault = std::get_if<Fault>(&value)) {
        return *fault;
    }
    return std::pair(std::move(*key), std::get<Value>(std::move(value)));
}

struct Parsed {
    Values values;
    /// What was wrong with the file, line by line; empty for a whole one.
    std::vector<std::string> problems;
    /// Whether an editor has given every line a CR before its LF, which costs nothing but is not how the game writes.
    bool crlf = false;
};

/// Whether an editor has given every line a CR before its LF.
bool EndsLinesInCrLf(std::string_view input) {
    if (!input.ends_with("\r\n")) {
        return false;
    }
    for (size_t at = input.find('\n'); at != std::string_view::npos; at = input.find('\n', at + 1)) {
        if (at == 0 || input[at - 1] != '\r') {
            return false;
        }
    }
    return true;
}

/// Keeps every line that makes sense, so that one damaged line costs one value and not the player's whole store.
Parsed Parse(std::string_view input) {
    Parsed parsed;
    const bool crlf = parsed.crlf = EndsLinesInCrLf(input);
    bool ended = false;
    for (int number = 1; !input.empty(); ++number) {
        const size_t lineEnd = input.find('\n');
        if (lineEnd == std::string_view::npos) {
            parsed.problems.push_back(fmt::format("line {}: cut short", number));
            break;
        }
        const std::string_view line = input.substr(0, lineEnd - (crlf ? 1 : 0));
        input.remove_prefix(lineEnd + 1);
        if (line == LAST_LINE) {
            ended = input.empty();
            continue;
        }
        auto entry = ParseLine(line);
        if (const auto* fault = std::get_if<Fault>(&entry)) {
            parsed.problems.push_back(fmt::format("line {}: {}", number, fault->what));
        } else {
            auto& [key, value] = std::get<0>(entry);
            parsed.values.insert_or_assign(std::move(key), std::move(value));
        }
    }
    if (!ended) {
        parsed.problems.emplace_back("it does not end with its end line");
    }
    return parsed;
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
    return output.append(LAST_LINE).append("\n");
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

bool Save(bool force) {
    if (!s_HasChanged && !force) {
        return true;
    }
    // Never into a folder that another game may hold: the lock's watch tells the player, and has all written once the
    // folder is the game's again.
    if (!DataFolderLock::Check()) {
        s_HasChanged = true;
        return false;
    }
    // A file that could not be read may hold more than the store does, so it is never written over; nor is a damaged
    // one before it is kept aside.
    if (!s_IsUnread && s_Damage.MakeWritable() && Files::WriteStored(Location(), Format(Store()))) {
        s_HasChanged = false;
        return true;
    }
    SaveFailures::Report(Location());
    return false;
}

void Reload() {
    using State = Files::Stored::State;
    s_Values.emplace();
    s_HasChanged = false;
    s_Damage.Forget();
    const std::filesystem::path path = Location();
    const Files::Stored stored = Files::ReadStored(path);
    s_IsUnread = stored.state == State::Unreadable;
    if (s_IsUnread) {
        EngineLog::Error(fmt::format("The preferences in {} cannot be read ({}) and are left as they are",
                                     path.string(), stored.problem));
        return;
    }
    if (stored.state == State::Missing) {
        return;
    }
    const bool read = stored.state == State::Read;
    Parsed parsed = read ? Parse(stored.bytes) : Parsed{{}, {stored.problem}};
    s_Values = std::move(parsed.values);
    if (parsed.problems.empty()) {
        if (parsed.crlf) {
            EngineLog::Info(
                fmt::format("The lines of {} end in CR LF; the next save writes them as the game does", path.string()));
            s_HasChanged = true;
        }
        return;
    }
    // The file stays in its place until the next save writes what was kept over it, so that a crash meanwhile costs
    // nothing; a copy stays for whoever wants to look into it.
    s_HasChanged = true;
    s_Damage.Note(path, fmt::format("{}", fmt::join(parsed.problems, "; ")),
                  read ? fmt::format("the {} good values in it are kept", s_Values->size())
                       : std::string("the preferences start afresh"),
                  read ? std::optional(stored.bytes) : std::nullopt);
    SaveFailures::ReportDamaged(path);
}

std::filesystem::path Location() {
    return Device::DataFolder() / "preferences.txt";
}

}  // namespace Zeb::Engine::Preferences
