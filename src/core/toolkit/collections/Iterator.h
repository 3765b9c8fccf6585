#pragma once

#include <functional>
#include <memory>

#include "core/Prelude.h"

namespace Zeb {

/// A one-way walk over a collection, which must not change meanwhile.
template <class T>
class Iterator {
public:
    virtual ~Iterator() = default;
    virtual bool HasNext() const = 0;
    /// The next element, or a default value past the end.
    virtual T Next() = 0;
};

template <class T>
class Iteratable {
public:
    virtual ~Iteratable() = default;
    virtual std::unique_ptr<Zeb::Iterator<T>> Iterator() const = 0;
};

template <class T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;
    virtual void Visit(const T& data) = 0;
};

template <class T>
using ListVisitorDelegate = std::function<void(const T&)>;

/// A list that shows its elements, first to last, to a visitor.
template <class T>
class ISCList {
public:
    virtual ~ISCList() = default;
    virtual void Accept(IListVisitor<T>& visitor) const = 0;
    virtual void Accept(const ListVisitorDelegate<T>& visitor) const = 0;
};

}  // namespace Zeb
