#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/Handle.h"

namespace Zeb {

/// Tells the player when their progress could not be saved, a full disk being the likeliest cause or another game
/// holding the data folder, and when a save could not be read and was kept aside, so that some of their progress
/// started afresh. The saves go on trying and, once one succeeds, write everything; meanwhile a toast says so, at most
/// once a minute for each cause however often they fail. A damaged save is told once a run, however many files were,
/// on the home screen. What comes before a toast can show waits for one. Main thread only.
class SaveFailureToast final : public Trackable {
public:
    static constexpr double INTERVAL_SECONDS = 60;
    /// Their keys in the language table.
    static constexpr std::string_view TEXT = "Progress Not Saved";
    static constexpr std::string_view IN_USE_TEXT = "Progress In Use";
    static constexpr std::string_view DAMAGED_TEXT = "Progress Damaged";

    /// From now on, for the rest of the run; damage found before then is told too.
    static void Enable();

private:
    SaveFailureToast();

    static constexpr float WAIT_SECONDS = 0.5F;

    /// News that comes again at every save while the cause lasts.
    struct Repeated {
        std::string_view text;
        /// What became of the file, for the log.
        std::string_view what;
        std::optional<double> lastShown;
        /// The file, when the news came before a toast could show.
        std::optional<std::filesystem::path> waiting;
    };

    void OnSaveFailed(const std::filesystem::path& file);
    void OnFolderInUse(const std::filesystem::path& folder);
    void Tell(Repeated& news, const std::filesystem::path& file);
    void OnDamaged(const std::filesystem::path& file);
    /// Whether the news can be told `now`; if not, it is told again in a moment.
    bool CanShow(bool now);
    void OnWaited(int tick);

    Repeated m_NotSaved{TEXT, "could not be saved"};
    Repeated m_InUse{IN_USE_TEXT, "is held by another game"};
    bool m_HasToldOfDamage = false;
    bool m_HasSeenHome = false;
    bool m_IsWaiting = false;
    /// Damage found before a toast could show.
    std::optional<std::filesystem::path> m_WaitingDamage;
};

}  // namespace Zeb
