#include "core/toolkit/CallStack.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace Zeb {
namespace {

constexpr int MAX_DEPTH = 64;
constexpr std::string_view SCOPE = "::";

/// Cuts "Zeb::Outer::Run[abi:cxx11](int)" down to "Outer::Run".
std::string ShortName(const char* symbol) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = demangled ? demangled.get() : symbol;
    name = name.substr(0, name.find_first_of("[("));
    while (name.find(SCOPE) != name.rfind(SCOPE)) name.remove_prefix(name.find(SCOPE) + SCOPE.size());
    return std::string(name);
}

}  // namespace

std::vector<std::string> CallerNames() {
    std::array<void*, MAX_DEPTH> frames{};
    const int depth = backtrace(frames.data(), MAX_DEPTH);
    std::vector<std::string> names;
    // Walking inwards up to this function's own name also drops the frames that a sanitizer puts below it.
    for (int i = depth - 1; i >= 0; --i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) == 0 || !info.dli_sname) continue;
        std::string name = ShortName(info.dli_sname);
        if (name.ends_with(__func__)) break;
        names.insert(names.begin(), std::move(name));
    }
    return names;
}

std::string Helper::GetStackTraceModelName() {
    std::vector<std::string> names = CallerNames();
    std::erase_if(names, [](std::string_view name) {
        return name == "Helper::GetStackTraceModelName" || name.ends_with("::ResponseWrite") ||
               name.ends_with("::ResponseWriteError");
    });
    return names.empty() ? "" : fmt::format("{}()", fmt::join(names.rbegin(), names.rend(), "()->"));
}

}  // namespace Zeb
