/*
 * Parses a JSON source once into a shared document and hands out views of its values. A view holds
 * a pointer into the parsed tree, the path that led there and a share in the document, so it
 * outlives the view it came from. Lookups return child views with a longer path, and conversions
 * check the JSON type first. A failed check ends in Fail, which throws a SourceError naming the
 * file and that path.
 */
#include "packer/Recipe.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zeb::Packer {

using JsonValue = nlohmann::ordered_json;

struct Recipe::Document {
    std::filesystem::path file;
    JsonValue root;
};

namespace {

JsonValue Parse(const Source& source) {
    // One set of keys for each object still open, innermost last, so a nested or neighbouring
    // object may use the same key again.
    std::vector<std::set<std::string>> openObjects;
    const auto refuseRepeats = [&](int, JsonValue::parse_event_t event, JsonValue& value) {
        if (event == JsonValue::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == JsonValue::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == JsonValue::parse_event_t::key && !openObjects.back().insert(value).second) {
            throw SourceError(source.file, value.get<std::string>(), "the member is given twice");
        }
        // True keeps the value just read; false would drop it from the result.
        return true;
    };
    try {
        return JsonValue::parse(source.text, refuseRepeats, true, true);
    } catch (const JsonValue::parse_error& error) {
        // The library's text begins with an error code and the place.
        const std::string_view message = error.what();
        // The library counts bytes from 1, FailAt counts offsets from 0.
        source.FailAt(error.byte - 1, message.substr(message.find(": ") + 2));
    }
}

}  // namespace

// m_Document is declared before m_Value and so is filled first, which the pointer to its root
// relies on.
Recipe::Recipe(const Source& source)
    : m_Document(std::make_shared<Document>(Document{source.file, Parse(source)})), m_Value(&m_Document->root) {}

Recipe Recipe::operator[](std::string_view key) const {
    std::optional<Recipe> member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *std::move(member);
}

// Only an absent member gives nullopt; one written as null counts as present. Asking a value that
// is not an object is a fault, for Has and Get too.
std::optional<Recipe> Recipe::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto member = m_Value->find(std::string(key));
    if (member == m_Value->end()) {
        return std::nullopt;
    }
    // The root's path is empty, so "models" gets no leading dot, while "Apple" below it becomes
    // "models.Apple".
    return Child(*member, fmt::format("{}{}{}", m_Path, m_Path.empty() ? "" : ".", key));
}

void Recipe::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            member.Fail(fmt::format("unknown member; expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

std::vector<Recipe> Recipe::Items() const {
    Expect(IsArray(), "an array");
    std::vector<Recipe> items;
    for (const JsonValue& item : *m_Value) {
        items.push_back(Child(item, fmt::format("{}[{}]", m_Path, items.size())));
    }
    return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Recipe>> members;
    for (const auto& member : m_Value->items()) {
        members.emplace_back(member.key(), (*this)[member.key()]);
    }
    return members;
}

bool Recipe::IsArray() const {
    return m_Value->is_array();
}

bool Recipe::IsObject() const {
    return m_Value->is_object();
}

bool Recipe::IsNumber() const {
    return m_Value->is_number();
}

bool Recipe::IsText() const {
    return m_Value->is_string();
}

// The type is checked before get, since the library would turn 2.5 into the int 2 without
// complaint. Vectors are read item by item, so a fault names the very element, such as "at[1]".
template <class T>
T Recipe::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        Expect(m_Value->is_boolean(), "true or false");
    } else if constexpr (std::is_integral_v<T>) {
        Expect(m_Value->is_number_integer(), "a whole number");
    } else if constexpr (std::is_floating_point_v<T>) {
        Expect(IsNumber(), "a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(IsText(), "a text");
    }
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return m_Value->get<T>();
    } else {
        Expect(IsArray() && std::cmp_equal(m_Value->size(), T::length()), fmt::format("{} numbers", T::length()));
        T vector{};
        int axis = 0;
        for (const Recipe& item : Items()) {
            vector[axis++] = item.As<float>();
        }
        return vector;
    }
}

// The body of As is in this file alone, so callers elsewhere can link only to the types listed
// here; a new type needs its own line.
template bool Recipe::As() const;
template int Recipe::As() const;
template float Recipe::As() const;
template double Recipe::As() const;
template std::string Recipe::As() const;
template glm::vec2 Recipe::As() const;
template glm::vec3 Recipe::As() const;
template glm::vec4 Recipe::As() const;

glm::vec4 Recipe::AsColor() const {
    std::string text = As<std::string>();
    if (text.size() == std::string_view("#RRGGBB").size()) {
        text += "FF";
    }
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // The size is tested first, so the text is long enough to index. from_chars stops at the first
    // character that is no hex digit, so reaching the end proves that all eight are.
    Expect(text.size() == std::string_view("#RRGGBBAA").size() && text[0] == '#' &&
               std::from_chars(text.data() + 1, end, packed, 16).ptr == end,
           "a colour, #RRGGBB or #RRGGBBAA");
    // "#FF8000" was packed as FF8000FF, which gives 255, 128, 0 and 255, or about (1, 0.5, 0, 1).
    return glm::vec4(packed >> 24, (packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF) / 255.0f;
}

std::string Recipe::Dump() const {
    return m_Value->dump();
}

void Recipe::Fail(std::string_view message) const {
    throw SourceError(m_Document->file, m_Path, message);
}

// Copying this view shares the document's ownership. `value` must lie in that same document, as
// nothing else keeps it alive.
Recipe Recipe::Child(const JsonValue& value, std::string path) const {
    Recipe child = *this;
    child.m_Value = &value;
    child.m_Path = std::move(path);
    return child;
}

void Recipe::Expect(bool condition, std::string_view what) const {
    if (!condition) {
        Fail(fmt::format("expected {}", what));
    }
}

}  // namespace Zeb::Packer
