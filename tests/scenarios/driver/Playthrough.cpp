/*
 * Carries out a scenario's steps on the game under simulated time and records what later steps ask
 * about. Before Start, waiting only moves the calendar; Start takes the data folder lock, which is
 * also what isRunning reads, and loads the first scene. From then on time passes frame by frame
 * through PlayFrame, which PlayUntil and Wait build on, or in one jump through Away. Sent events,
 * played sounds and log lines gather along the way for HasSent, HasPlayed, HasLogged and CheckLog.
 * The seed and the ad setting are written back to the Continuity that was passed in.
 */
#include "scenarios/driver/Playthrough.h"

#include <algorithm>
#include <fstream>

#include "app/ApplicationMgr.h"
#include "app/input/InputModule.h"
#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/assets/AssetName.h"
#include "engine/audio/Audio.h"
#include "engine/system/Random.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "platform/desktop/ServiceJournal.h"
#include "scenarios/driver/Words.h"
#include "support/Ads.h"
#include "support/Game.h"

namespace Zeb::Scenario {
namespace {

using Testing::SimulatedTime;

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// A missing text needs both fragments, so a warning about an unfound key that does not name
// TDLanguage is passed over.
bool IsMissingSpriteOrText(std::string_view warning) {
    return Holds(warning, "Not Find Sprite:") || (Holds(warning, "Can't find key") && Holds(warning, "TDLanguage"));
}

}  // namespace

Playthrough::Playthrough(Continuity& continuity, std::vector<std::string> allowed, std::filesystem::path scratch)
    : m_Continuity(continuity), m_Allowed(std::move(allowed)), m_Scratch(std::move(scratch)) {
    SimulatedTime::S().SetCalendar(DateTime(continuity.calendarTicks));
    SetSeed(continuity.seed);
    SetAds(continuity.adsOn);
    InputModule::AllowDeveloperKeys(true);
    // Names are folded here and again in HasPlayed, so a scenario may write a sound in any case.
    Audio::onPlay() += Bind(this, [this](const AudioClip& clip) { m_Played.insert(FoldCase(clip.name())); });
}

void Playthrough::SetSeed(std::uint64_t seed) {
    m_Continuity.seed = seed;
    Random::Seed(seed);
}

void Playthrough::SetAds(bool on) {
    m_Continuity.adsOn = on;
    Testing::SetAdSupply(on ? Testing::AdSupply::Plenty : Testing::AdSupply::NoFill);
}

void Playthrough::Start() {
    // Nothing in this class gives the lock up again, so isRunning stays true after the game has
    // quit; hasQuit tells the two apart.
    m_Lock.emplace(ProgressLocations());
    // The observer holds its own share of the set and no pointer to this, so a line journaled
    // after this object is gone still has a place to go.
    Platform::ServiceJournal::Shared().observer = [sent = m_SentEvents](const Json& line) {
        const Json* event = line.Find("event");
        if (!event) return;
        sent->insert(event->AsString());
        // Also with its label and each of its texts, which tell apart the many senders of one event.
        const auto noteText = [&](const Json* text) {
            if (text && text->isString()) sent->insert(SentWith(event->AsString(), text->AsString()));
        };
        noteText(line.Find("label"));
        if (const Json* parameters = line.Find("parameters"); parameters && parameters->isObject()) {
            for (const auto& [name, value] : parameters->AsObject()) noteText(&value);
        }
    };
    LoadFirstScene();
}

void Playthrough::Quit() {
    // PlayFrame may have ended the run already; the exchange keeps Frame::Quit to one call.
    if (!std::exchange(m_HasQuit, true)) Frame::Quit();
    m_Over = true;
}

void Playthrough::ExpectQuit() {
    if (!m_HasQuit) throw Failure("expected the game to have quit, but it still runs");
    m_Over = true;
}

void Playthrough::PlayFrame() {
    if (m_HasQuit) {
        // Once the game has quit, a frame is just time passing, so a wait still comes to its end.
        SimulatedTime::S().Advance(1.0 / Testing::FRAMES_PER_SECOND);
        return;
    }
    Testing::RunFrames();
    if (Application::isQuitRequested()) {
        m_HasQuit = true;
        Frame::Quit();
    }
}

bool Playthrough::PlayUntil(const std::function<bool()>& condition, double limit) {
    // The condition is checked before the first frame and again after the last. A limit of 0, or a
    // negative one, checks once and plays nothing.
    for (auto frames = std::llround(limit * Testing::FRAMES_PER_SECOND); !condition(); --frames) {
        if (frames <= 0) return false;
        PlayFrame();
    }
    return true;
}

void Playthrough::Wait(double seconds) {
    if (!isRunning()) return Away(seconds);
    PlayUntil([] { return false; }, seconds);
}

void Playthrough::Away(double seconds, double clockShift) {
    if (!isRunning()) {
        SimulatedTime::S().SetCalendar(Clock::UtcNow().AddSeconds(seconds + clockShift));
        return;
    }
    Frame::SetPaused(true);
    SimulatedTime::S().SetCalendar(Clock::UtcNow().AddSeconds(clockShift));
    SimulatedTime::S().Advance(seconds);
    Frame::SetPaused(false);
}

void Playthrough::CloseAd(bool afterReward) {
    if (m_HasQuit || !Testing::CloseAd(afterReward ? Testing::Watch::ToTheEnd : Testing::Watch::NotAtAll)) {
        throw Failure(Testing::AdOnScreen() ? "expected the ad to close, but it still shows" : "no ad came");
    }
}

void Playthrough::CheckLog() {
    const auto problems = m_Log.lines(Severity::Warning);
    const auto errors = m_Log.errors();
    // Resumes where the last call stopped. A throw comes before the increment, so a line that is
    // not allowed is met again by the next call.
    for (; m_CheckedProblems < problems.size(); ++m_CheckedProblems) {
        const std::string& line = problems[m_CheckedProblems];
        if (std::ranges::count(errors, line) == 0 && !IsMissingSpriteOrText(line)) continue;
        if (std::ranges::any_of(m_Allowed, [&line](const std::string& text) { return Holds(line, text); })) continue;
        throw Failure("expected a clean log, saw: " + line);
    }
}

bool Playthrough::HasLogged(const std::string& text) const {
    return m_Log.Has(text);
}

bool Playthrough::HasSent(const std::string& event) const {
    return m_SentEvents->contains(event);
}

bool Playthrough::HasPlayed(const std::string& sound) const {
    return m_Played.contains(FoldCase(sound));
}

Json Playthrough::Player() const {
    return PlayerInfoMgr::data() ? ToJson(*PlayerInfoMgr::data()) : Testing::SavedPlayer();
}

void Playthrough::Keep(const std::string& name, const std::string& value) const {
    std::ofstream(m_Scratch / ("kept-" + name)) << value;
}

std::optional<std::string> Playthrough::Kept(const std::string& name) const {
    std::ifstream file(m_Scratch / ("kept-" + name));
    // A file that cannot be opened gives no value, while an empty one gives an empty string.
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace Zeb::Scenario
