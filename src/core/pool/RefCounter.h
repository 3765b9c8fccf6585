#pragma once

#include "core/Prelude.h"

namespace Zeb {

/// Something whose users are counted.
class IRefCounter {
public:
    virtual ~IRefCounter() = default;
    virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

/// Counts its users and is told when the last one leaves.
class RefCounter : public IRefCounter {
public:
    int refCount() const final { return m_RefCount; }
    void AddRef() final { ++m_RefCount; }
    void SubRef() final {
        if (--m_RefCount == 0) OnZeroRef();
    }

protected:
    virtual void OnZeroRef() {}

private:
    int m_RefCount = 0;
};

}  // namespace Zeb
