#pragma once

namespace Zeb {

/// Makes the classes of this folder known by name, for templates and settings.
void RegisterScreenTypes();

}  // namespace Zeb
