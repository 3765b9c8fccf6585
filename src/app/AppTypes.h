#pragma once

namespace Zeb {

/// Makes every class that a template, a table or a setting may name known. Call it once, before anything is loaded.
void RegisterAllTypes();

}  // namespace Zeb
