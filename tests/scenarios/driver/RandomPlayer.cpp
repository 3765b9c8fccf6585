/*
 * Plays the game with random input until the given running time is used up or the game quits. Play
 * calls Act in a loop, and Act draws one action by fixed odds, unless an ad is on the screen,
 * which is dealt with first. The draws share one generator, so adding, dropping or reordering one
 * changes what follows for the same seed. Time away is tallied apart, since Play subtracts it from
 * the clock.
 */
#include "scenarios/driver/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/controls/Control.h"
#include "scenarios/driver/Playthrough.h"
#include "support/Ads.h"
#include "support/Touch.h"

namespace Zeb::Scenario {
namespace {

constexpr double SECONDS_PER_DAY = 24 * 3600;
constexpr double SECONDS_PER_YEAR = 365 * SECONDS_PER_DAY;

/// What a finger could press now.
std::vector<const SceneObject*> ControlsInReach() {
    std::vector<const SceneObject*> found;
    for (const auto& root : Scene::roots()) {
        if (!root->activeInHierarchy()) continue;
        root->ForEachInTree(
            [&](const SceneObject& object) {
                const Control* control = object.GetComponent<Control>();
                if (control && control->IsUsable() && Testing::IsReachable(object)) found.push_back(&object);
            },
            Search::ActiveOnly);
    }
    return found;
}

}  // namespace

RandomPlayer::Tally RandomPlayer::Play(double seconds) {
    // With the clock at 100 and nothing away yet, 60 s away and 10 s of play give 170 - 60 - 100 =
    // 10 s played.
    const double start = Clock::realTime() - m_Tally.secondsAway;
    while (!m_Playthrough.hasQuit() && Clock::realTime() - m_Tally.secondsAway - start < seconds) {
        Act();
        ++m_Tally.actions;
    }
    m_Tally.secondsPlayed = Clock::realTime() - m_Tally.secondsAway - start;
    return m_Tally;
}

void RandomPlayer::Act() {
    if (Testing::AdOnScreen()) return CloseAd();
    // The limits add up, so the gaps between them are the odds: 35% control, 20% point, 10% drag,
    // 2% back, 5% away and 28% idle. A roll of 0.6 drags.
    const double roll = Uniform(0, 1);
    if (roll < 0.35) return TapControl();
    if (roll < 0.55) return TapAnywhere();
    if (roll < 0.65) return DragAnywhere();
    if (roll < 0.67) return PressBack();
    if (roll < 0.72) return GoAway();
    Idle();
}

void RandomPlayer::TapControl() {
    const std::vector<const SceneObject*> controls = ControlsInReach();
    // With no controls, size() - 1 would wrap round to a huge index.
    if (controls.empty()) return Idle();
    Testing::Tap(*controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(m_Random)]);
    m_Playthrough.PlayFrame();
}

void RandomPlayer::TapAnywhere() {
    Testing::TapAt(AnyPoint());
    m_Playthrough.PlayFrame();
}

void RandomPlayer::DragAnywhere() {
    Testing::PressAt(AnyPoint());
    Testing::MovePointerTo(AnyPoint(), std::uniform_int_distribution(1, 30)(m_Random));
    Testing::ReleasePointer();
    m_Playthrough.PlayFrame();
}

void RandomPlayer::PressBack() {
    // Press and release each get a frame of their own.
    for (const bool down : {true, false}) {
        Input::PostKey(Key::Escape, down);
        m_Playthrough.PlayFrame();
    }
}

void RandomPlayer::GoAway() {
    // Mostly a glance at another app; now and then a night, or a week.
    const double seconds = Chance(0.8) ? Uniform(1, 120) : Uniform(3600, 7 * SECONDS_PER_DAY);
    double shift = 0;
    if (Chance(0.2)) {
        shift = Chance(0.5) ? -Uniform(60, 400 * SECONDS_PER_DAY) : Uniform(1, 5) * SECONDS_PER_YEAR;
        ++m_Tally.clockChanges;
    }
    m_Playthrough.Away(seconds, shift);
    // The shift is left out: it moves the calendar, not the time that Play measures.
    m_Tally.secondsAway += seconds;
    m_Playthrough.PlayFrame();
}

void RandomPlayer::Idle() {
    m_Playthrough.Wait(Uniform(0.05, 3));
}

void RandomPlayer::CloseAd() {
    const bool finish = Chance(0.5);
    // An ad that does not close yet is given some time; if it still shows, the next Act tries
    // again.
    if (!Testing::CloseAd(finish ? Testing::Watch::ToTheEnd : Testing::Watch::NotAtAll)) return Idle();
    ++(finish ? m_Tally.adsFinished : m_Tally.adsSkipped);
    m_Playthrough.PlayFrame();
}

Vec2 RandomPlayer::AnyPoint() {
    return Vec2(Uniform(0, 1), Uniform(0, 1)) * Screen::size();
}

}  // namespace Zeb::Scenario
