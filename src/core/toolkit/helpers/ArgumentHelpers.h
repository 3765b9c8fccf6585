#pragma once

#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "core/helpers/Helper.h"

/// Helpers for arrays and argument lists. What is missing, or of another type, reads as 0, false or empty.
namespace Zeb::Helper {

template <class T>
std::vector<T> MergerArray(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The texts from `start` on.
inline std::vector<std::string> NewStringList(const std::vector<std::string>& args, int start) {
    if (start < 0 || start >= std::ssize(args)) return {};
    return {args.begin() + start, args.end()};
}

/// The arguments from `start` on.
inline EventArgs NewArgList(const EventArgs& args, int start) {
    return start < 0 ? EventArgs() : args.From(start);
}

/// A text is parsed.
inline int QueryIntArgs(const EventArgs& args, int index) {
    const auto* text = args.Find<std::string>(index);
    return text ? String2Int(*text) : args.GetOr(index, 0);
}

inline bool QueryBoolArgs(const EventArgs& args, int index) {
    return args.GetOr(index, false);
}

inline float QueryFloatArgs(const EventArgs& args, int index) {
    return args.GetOr(index, 0.0f);
}

}  // namespace Zeb::Helper
