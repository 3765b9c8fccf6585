#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/DataFolderLock.h"
#include "engine/system/Handle.h"
#include "engine/system/Json.h"
#include "scenarios/driver/ContentServer.h"
#include "support/Testing.h"

namespace Zeb::Scenario {

/// What one process of a scenario hands to the next, besides the data folder.
struct Continuity {
    std::size_t nextStep = 0;
    std::int64_t calendarTicks = Testing::SimulatedTime::S().UtcNow().ticks();
    std::uint64_t seed = 1;
    bool adsOn = true;
};

/// One process's share of a scenario: the time before a `start`, and the run of the game that follows.
class Playthrough : public Trackable {
public:
    /// `scratch` is a folder for what the scenario itself wants to remember.
    Playthrough(Continuity& continuity, std::vector<std::string> allowed, std::filesystem::path scratch);

    void SetSeed(std::uint64_t seed);
    std::uint64_t seed() const { return m_Continuity.seed; }
    void SetAds(bool on);

    /// Starts at first use, and lasts to the end of the run.
    ContentServer& contentServer() { return m_ContentServer ? *m_ContentServer : m_ContentServer.emplace(); }

    bool isRunning() const { return m_Lock.has_value(); }
    /// Whether the run has ended, and with it this process's share.
    bool isOver() const { return m_Over; }
    void Start();
    void Quit();
    /// Ends the run, which the game must have ended by itself.
    void ExpectQuit();
    void Kill() { m_Over = true; }
    /// Whether the game has ended its run, by itself or at a `quit`.
    bool hasQuit() const { return m_HasQuit; }
    bool wasKilled() const { return m_Over && !m_HasQuit; }

    /// Plays one frame, unless the game has quit by itself.
    void PlayFrame();
    /// Plays until the condition holds; false when it still does not after `limit` seconds.
    bool PlayUntil(const std::function<bool()>& condition, double limit);
    void Wait(double seconds);
    /// Between runs, or paused in a run: that many seconds pass, and the device's clock is moved by `clockShift`
    /// besides, as a player who sets it does.
    void Away(double seconds, double clockShift = 0);
    /// Waits for a full-screen ad and closes it, after its reward or before.
    void CloseAd(bool afterReward);

    /// Raises Failure for an error, or a missing sprite or text, that the scenario has not allowed.
    void CheckLog();
    bool HasLogged(const std::string& text) const;
    /// An event name, or one made by SentWith.
    bool HasSent(const std::string& event) const;
    /// What HasSent knows an event by that carried that text as its label or a parameter.
    static std::string SentWith(std::string_view event, std::string_view text) {
        return std::string(event) + '\n' + std::string(text);
    }
    bool HasPlayed(const std::string& sound) const;
    /// The player's data as it would be saved now or, while the game has none loaded, as it was saved.
    Json Player() const;

    void Keep(const std::string& name, const std::string& value) const;
    std::optional<std::string> Kept(const std::string& name) const;

private:
    Continuity& m_Continuity;
    std::vector<std::string> m_Allowed;
    std::filesystem::path m_Scratch;
    Testing::LogCapture m_Log;
    std::size_t m_CheckedProblems = 0;
    /// Shared with the journal, which outlives this.
    std::shared_ptr<std::set<std::string>> m_SentEvents = std::make_shared<std::set<std::string>>();
    std::set<std::string> m_Played;
    std::optional<ContentServer> m_ContentServer;
    std::optional<DataFolderLock> m_Lock;
    bool m_HasQuit = false;
    bool m_Over = false;
};

}  // namespace Zeb::Scenario
