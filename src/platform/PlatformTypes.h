#pragma once

namespace Zeb::Platform {

/// Makes the platform's own components known by name, for its templates. The platform's folder defines it.
void RegisterPlatformTypes();

}  // namespace Zeb::Platform
