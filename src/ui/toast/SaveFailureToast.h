#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/Handle.h"

namespace Zeb {

/// Tells the player when their progress could not be saved, a full disk being the likeliest cause. The saves go on
/// trying and, once one succeeds, write everything; meanwhile a toast says so, at most once a minute however often
/// they fail. Main thread only.
class SaveFailureToast final : public Trackable {
public:
    static constexpr double INTERVAL_SECONDS = 60;
    /// Its key in the language table.
    static constexpr std::string_view TEXT = "Progress Not Saved";

    /// From now on, for the rest of the run.
    static void Enable();

private:
    SaveFailureToast();

    static constexpr float WAIT_SECONDS = 0.5F;

    void OnSaveFailed(const std::filesystem::path& file);
    void OnWaited(int tick);

    std::optional<double> m_LastShown;
    /// A failure that came before a toast could show.
    std::optional<std::filesystem::path> m_Waiting;
};

}  // namespace Zeb
