#pragma once

#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace Zeb {

/// Lends out empty lists that keep the room they grew earlier. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T> Allocate() {
        if (s_CacheStack.empty()) return {};
        std::vector<T> list = std::move(s_CacheStack.back());
        s_CacheStack.pop_back();
        return list;
    }

    static void Recycle(std::vector<T>&& list) {
        list.clear();
        s_CacheStack.push_back(std::move(list));
    }

private:
    static inline std::vector<std::vector<T>> s_CacheStack;
};

}  // namespace Zeb
