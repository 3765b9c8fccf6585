/*
 * Turns down each game-service request on the spot, with one log line and no state. The result
 * callback gets its false on the caller's own thread, before the request returns, so a caller must
 * be ready for the answer within its own call.
 */
#include "engine/system/EngineLog.h"
#include "platform/GameServices.h"

namespace Zeb::Platform {
namespace {

/// A desktop has no player to sign in, so every request fails.
class DesktopGameServices final : public GameServices {
public:
    bool hasLocalPlayer() const override { return false; }
    bool isAuthenticated() const override { return false; }
    void Authenticate(Result onResult) override { Decline(onResult); }

    void ShowLeaderboardUI() override { Decline(); }
    void ShowAchievementsUI() override { Decline(); }
    void ReportScore(std::string_view, std::int64_t, Result onResult) override { Decline(onResult); }
    void ReportProgress(std::string_view, double, Result onResult) override { Decline(onResult); }

private:
    static void Decline(const Result& onResult = {}) {
        Engine::EngineLog::Info("A desktop has no game services.");
        // The two UI requests pass no callback, and an empty one must not be called.
        if (onResult) onResult(false);
    }
};

}  // namespace

std::unique_ptr<GameServices> GameServices::CreateNative() {
    return std::make_unique<DesktopGameServices>();
}

}  // namespace Zeb::Platform
