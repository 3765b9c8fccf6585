#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace Zeb::Platform {

/// The base of every interface to something that a phone or a vendor supplies. It holds the one implementation in use.
///
/// An interface declares `static std::unique_ptr<Interface> CreateNative();`, and the platform's own folder
/// (`desktop/`) defines it, so a port replaces that folder and nothing else.
template <class Interface>
class PlatformService {
public:
    PlatformService(const PlatformService&) = delete;
    PlatformService& operator=(const PlatformService&) = delete;
    virtual ~PlatformService() = default;

    /// The platform's own implementation, made at first use, unless another was installed. Any thread may ask.
    static Interface& Current() {
        if (s_Installed) return *s_Installed;
        static const std::unique_ptr<Interface> native = Interface::CreateNative();
        return *native;
    }

    /// Puts another implementation in place for the rest of the process. Call it before the service is used.
    template <std::derived_from<Interface> Implementation, class... Args>
    static Implementation& Install(Args&&... args) {
        s_Installed = std::make_unique<Implementation>(std::forward<Args>(args)...);
        return static_cast<Implementation&>(*s_Installed);
    }

protected:
    PlatformService() = default;

private:
    static inline std::unique_ptr<Interface> s_Installed;
};

}  // namespace Zeb::Platform
