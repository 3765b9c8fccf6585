#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/system/Handle.h"

namespace Zeb {

/// Tells the player, once, that the game's package was written over while it ran. The game goes on with what it has
/// loaded, but what it has yet to load is gone until a restart, and without the toast panels would just not open.
class PackageChangeToast final : public Trackable {
public:
    /// Its key in the language table.
    static constexpr std::string_view TEXT = "Package Changed";

    /// From now on, for the rest of the run.
    static void Enable();

private:
    PackageChangeToast();

    static constexpr float WAIT_SECONDS = 0.5F;

    /// Whether the toast panel is registered yet; if not, `retry` runs again a little later. Main thread only.
    bool IsPanelKnown(void (PackageChangeToast::*retry)());
    void LoadPanel();
    void Show();
};

}  // namespace Zeb
