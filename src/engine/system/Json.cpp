/*
 * Turns JSON text into a tree of Json values and back, and gives checked access to that tree.
 * Parse lets the nlohmann parser stream its events into a JsonBuilder, which keeps the open
 * containers on a stack until the root is complete. ToString walks the tree recursively and
 * appends to one string. The typed accessors end in Get, which throws a JsonError naming the
 * expected and the found kind, and Within puts a place in front of such an error.
 */
#include "engine/system/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/system/Utf8.h"

namespace Zeb::Engine {
namespace {

/// Builds a Json from the parser's stream of events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // The parser reports whole numbers without a minus sign here. Up to 9223372036854775807 they
    // stay whole; larger ones become a double, which may round them.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // The null holds the member's place until its value arrives through Add. A name repeated in
    // the text gets a second member, and Find returns the first.
    bool key(std::string& name) override {
        m_Open.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Cuts off the library's bracketed error identifier. The exception passes through
        // sax_parse to the caller of Parse.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // Values are copied, written and destroyed recursively, so hostile text must not nest without end.
    static constexpr std::size_t MAX_DEPTH = 128;

    bool Add(Json value) {
        if (m_Open.empty()) {
            result = std::move(value);
        } else if (m_Open.back().isArray()) {
            m_Open.back().AsArray().push_back(std::move(value));
        } else {
            // The member that key appended last is the one waiting for this value.
            m_Open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }
    bool Open(Json container) {
        // With 128 containers open, one more inside them is refused.
        if (m_Open.size() == MAX_DEPTH) throw JsonError("nested too deeply");
        m_Open.push_back(std::move(container));
        return true;
    }
    // The finished container leaves the stack before it is added, so that Add finds its parent on
    // top, or an empty stack when it is the root.
    bool Close() {
        Json container = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> m_Open;
};

void WriteString(std::string_view text, std::string& out) {
    // The two lists run in parallel: a unit found at some index of ESCAPED is written as a
    // backslash and the character at the same index of ESCAPES.
    constexpr std::u16string_view ESCAPED = u"\"\\\n\r\t\f\b";
    constexpr std::string_view ESCAPES = "\"\\nrtfb";
    out += '"';
    for (const char16_t unit : ToUtf16(text)) {
        if (const auto escape = ESCAPED.find(unit); escape != std::u16string_view::npos) {
            out += {'\\', ESCAPES[escape]};
        } else if (unit >= u' ' && unit <= u'~') {
            out += static_cast<char>(unit);
        } else {
            out += fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
        }
    }
    out += '"';
}

void WriteFraction(double value, Json::Fractions fractions, std::string& out) {
    // JSON has no text for infinity or NaN, so both are written as 0.0.
    if (!std::isfinite(value)) value = 0;
    const std::string digits =
        fractions == Json::Fractions::Exact ? fmt::format("{}", value) : fmt::format("{:.15G}", value);
    out += digits;
    // Without the added ".0", a double of 3 would be written as 3 and read back as a whole number.
    if (digits.find_first_of(".eE") == std::string::npos) out += ".0";
}

void Write(const Json& value, Json::Fractions fractions, std::string& out) {
    if (value.isArray()) {
        out += '[';
        for (const Json& element : value.AsArray()) {
            if (&element != value.AsArray().data()) out += ',';
            Write(element, fractions, out);
        }
        out += ']';
    } else if (value.isObject()) {
        out += '{';
        for (const Json::Member& member : value.AsObject()) {
            if (&member != value.AsObject().data()) out += ',';
            WriteString(member.first, out);
            out += ':';
            Write(member.second, fractions, out);
        }
        out += '}';
    } else if (value.isString()) {
        WriteString(value.AsString(), out);
    } else if (value.isInt()) {
        out += std::to_string(value.AsInt());
    } else if (value.isNumber()) {
        // isNumber is true for whole numbers too, so they must be tested for first; here a large
        // one would be rounded and a small one would gain ".0".
        WriteFraction(value.AsDouble(), fractions, out);
    } else {
        out += value.isNull() ? "null" : value.AsBool() ? "true" : "false";
    }
}

/// The double with the same shortest decimal text, so that 0.1F is written as 0.1.
double Widen(float value) {
    // A plain conversion would keep the float's binary value, and 0.1F would be written as
    // 0.10000000149011612.
    const std::string text = fmt::format("{}", value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

}  // namespace

// Called from the innermost place outwards, as an error passes up: Within("[2]") and then
// Within("items") give the message "items: [2]: ..." and the place {"items", "[2]"}.
JsonError JsonError::Within(std::string_view place) const {
    JsonError within(fmt::format("{}: {}", place, what()));
    within.m_Place.reserve(m_Place.size() + 1);
    within.m_Place.emplace_back(place);
    within.m_Place.insert(within.m_Place.end(), m_Place.begin(), m_Place.end());
    return within;
}

Json::Json() noexcept = default;
Json::Json(std::nullptr_t) noexcept {}
Json::Json(bool value) noexcept : m_Value(value) {}
Json::Json(std::int64_t value) noexcept : m_Value(value) {}
Json::Json(float value) : m_Value(Widen(value)) {}
Json::Json(double value) noexcept : m_Value(value) {}
// Without this overload a string literal would turn into a bool, since the language prefers that
// conversion to one through std::string_view.
Json::Json(const char* text) : m_Value(std::string(text)) {}
Json::Json(std::string_view text) : m_Value(std::string(text)) {}
Json::Json(std::string text) noexcept : m_Value(std::move(text)) {}
Json::Json(Array elements) noexcept : m_Value(std::move(elements)) {}
Json::Json(Object members) noexcept : m_Value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the value by copy or move means that it is complete before the old tree goes, so a Json
// can be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
    m_Value = std::move(other.m_Value);
    return *this;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // Strict parsing makes anything but blanks and comments after the root an error. Errors arrive
    // as exceptions from parse_error.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::string Json::ToString(Fractions fractions) const {
    std::string text;
    Write(*this, fractions, text);
    return text;
}

template <class T>
const T& Json::Get(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&m_Value)) return *value;
    // The value itself is left out: it may be a secret, and errors are logged.
    constexpr std::array KINDS{"null",   "true or false", "a whole number", "a fraction",
                               "a text", "a list",        "an object"};
    // KINDS is looked up by the variant's index, so it must keep the order of the alternatives in
    // m_Value.
    throw JsonError(fmt::format("expected {}, found {}", expected, KINDS[m_Value.index()]));
}

bool Json::AsBool() const {
    return Get<bool>("true or false");
}

// Does not convert: a value parsed from 3.0 is a fraction and is refused.
std::int64_t Json::AsInt() const {
    return Get<std::int64_t>("a whole number");
}

// Accepts whole numbers as well, so 3 and 3.0 both serve. Beyond 2^53 a whole number may be
// rounded.
double Json::AsDouble() const {
    return isInt() ? static_cast<double>(AsInt()) : Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Get<Array>("a list");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return Get<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

// Searches in order and returns the first match. The pointer lasts only until members are added to
// or erased from this object, since they lie in a vector.
const Json* Json::Find(std::string_view name) const {
    if (!isObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), name, &Member::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", name));
}

// Any other kind than null or an object ends in AsObject's JsonError. Adding a member can move the
// others, so a reference from an earlier call must not be used after it.
Json& Json::operator[](std::string_view name) {
    if (isNull()) m_Value = Object();
    if (Json* member = Find(name)) return *member;
    return AsObject().emplace_back(name, nullptr).second;
}

// Removes each member of that name, repeated ones included; a missing name changes nothing, and a
// value that is no object throws.
void Json::Erase(std::string_view name) {
    std::erase_if(AsObject(), [name](const Member& member) { return member.first == name; });
}

// {"a":{"x":1},"b":2} with the patch {"a":{"y":3},"b":null} becomes {"a":{"x":1,"y":3},"b":null}.
// A null in the patch is thus stored and does not erase the member, and lists are replaced whole.
// A name new to this object starts as null, which the recursive call replaces with the patch's
// value.
void Json::Merge(const Json& patch) {
    if (!isObject() || !patch.isObject()) {
        *this = patch;
        return;
    }
    for (const auto& [name, value] : patch.AsObject()) (*this)[name].Merge(value);
}

// Kinds must match and order counts: 1 differs from 1.0, and objects with the same members in
// another order are unequal.
bool Json::operator==(const Json& other) const {
    return m_Value == other.m_Value;
}

}  // namespace Zeb::Engine
