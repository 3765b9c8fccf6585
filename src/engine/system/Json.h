#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zeb::Engine {

/// JSON text that does not parse, or a value that does not fit where it stands.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The same error, with the place that holds it named in front.
    JsonError Within(std::string_view place) const;

    /// Where in the document the error is, outermost first: member names, and "[index]" for elements of a list.
    const std::vector<std::string>& place() const { return m_Place; }

private:
    std::vector<std::string> m_Place;
};

/// A JSON value. Members keep their order. The typed accessors raise JsonError for a value of another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// How numbers with a fraction are written: so that they read back exactly, or as save files hold them ("1E+20").
    enum class Fractions { Exact, FifteenDigits };

    Json() noexcept;
    Json(std::nullptr_t) noexcept;
    Json(bool value) noexcept;
    Json(std::int64_t value) noexcept;
    template <std::integral T>
    Json(T value) noexcept : Json(static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value) noexcept;
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text) noexcept;
    Json(Array elements) noexcept;
    Json(Object members) noexcept;

    // Out of line: these are recursive, and would otherwise be compiled in every file.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Comments are allowed. An error names the line and column.
    static Json Parse(std::string_view text);
    /// Compact text in plain ASCII: anything else is written as \uXXXX.
    std::string ToString(Fractions fractions = Fractions::Exact) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool isBool() const { return std::holds_alternative<bool>(m_Value); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(m_Value); }
    bool isNumber() const { return isInt() || std::holds_alternative<double>(m_Value); }
    bool isString() const { return std::holds_alternative<std::string>(m_Value); }
    bool isArray() const { return std::holds_alternative<Array>(m_Value); }
    bool isObject() const { return std::holds_alternative<Object>(m_Value); }

    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// The member of that name, which must exist.
    const Json& At(std::string_view name) const;
    /// The member of that name, added when missing. A null value becomes an object.
    Json& operator[](std::string_view name);
    void Erase(std::string_view name);
    /// Lays `patch` over this value: objects are joined member by member, anything else is replaced.
    void Merge(const Json& patch);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Get(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_Value;
};

}  // namespace Zeb::Engine
