#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "packer/Source.h"

namespace Zeb::Packer {

/// A value in a JSON source that knows where it stands, so that every fault names its place:
/// "Apple.model.json:parts[2].radius: expected a number".
class Recipe {
public:
    /// Parses the source. Comments are allowed; a member given twice is a fault.
    explicit Recipe(const Source& source);

    /// A member that must be there.
    Recipe operator[](std::string_view key) const;
    std::optional<Recipe> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// Refuses any other member, so that a misspelt one does not go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The elements of an array.
    std::vector<Recipe> Items() const;
    /// The members of an object, in the order written.
    std::vector<std::pair<std::string, Recipe>> Members() const;

    bool IsArray() const;
    bool IsObject() const;
    bool IsNumber() const;
    bool IsText() const;

    /// T is bool, int, float, double, std::string, or glm::vec2, vec3 or vec4 (an array of that many numbers).
    template <class T>
    T As() const;
    /// "#RRGGBB" or "#RRGGBBAA", as channels from 0 to 1.
    glm::vec4 AsColor() const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<Recipe> member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    /// The value as compact JSON.
    std::string Dump() const;

    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Document;

    Recipe Child(const nlohmann::ordered_json& value, std::string path) const;
    void Expect(bool condition, std::string_view what) const;

    std::shared_ptr<const Document> m_Document;
    const nlohmann::ordered_json* m_Value;
    std::string m_Path;
};

}  // namespace Zeb::Packer
