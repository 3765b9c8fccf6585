/*
 * Gives types and enumerators readable names at run time. Class names come from demangling
 * type_info, then cutting or rewriting the namespaces. Enumerator names come from the declaration
 * text that ZEB_ENUM passes to EnumTable, which parses it once and answers lookups both ways.
 */
#include "engine/system/Names.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Zeb::Engine {
namespace {

std::string Demangle(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, hence std::free. It returns null on
    // failure, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

// Spaces are enough, because the preprocessor turns line breaks and tabs between enumerators into
// single spaces.
std::string_view Trim(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string ClassName(const std::type_info& type) {
    const std::string name = Demangle(type);
    // The search starts at the first '<', so that "::" inside template arguments is passed over:
    // "Zeb::Handle<Zeb::Panel>" gives "Handle<Zeb::Panel>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string FullClassName(const std::type_info& type) {
    std::string name = Demangle(type);
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

// "Spring = 1, Summer" gives 1 and 2: a written number resets `value`, which then counts on. The
// entries are views into `declaration`.
EnumTable::EnumTable(std::string_view declaration) {
    int value = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view enumerator = declaration.substr(0, declaration.find(','));
        // The last enumerator has no comma after it, so the extra character must be capped.
        declaration.remove_prefix(std::min(enumerator.size() + 1, declaration.size()));
        const auto equals = enumerator.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view number = Trim(enumerator.substr(equals + 1));
            const char* end = number.data() + number.size();
            // Parsing has to reach the end, so expressions such as "1 << 3" throw when the table
            // is built.
            if (std::from_chars(number.data(), end, value).ptr != end) {
                throw std::logic_error(fmt::format("Not a decimal enumerator: {}", enumerator));
            }
        }
        m_Entries.push_back({Trim(enumerator.substr(0, equals)), value++});
    }
}

// When enumerators share a value, the one declared first gives the name.
std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(m_Entries, value, &Entry::value);
    return found == m_Entries.end() ? std::to_string(value) : std::string(found->name);
}

// The match is exact, including case.
std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(m_Entries, name, &Entry::name);
    return found == m_Entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Zeb::Engine
