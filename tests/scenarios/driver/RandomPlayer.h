#pragma once

#include <cstdint>
#include <random>

#include "engine/system/Math.h"

namespace Zeb::Scenario {

class Playthrough;

/// A player who does anything at all, in an order that its seed fixes: taps on any control in reach or anywhere,
/// drags, the back key, pauses short and long, ads watched to the end or closed at once, and the clock of the device
/// set back or years ahead while the game is away.
class RandomPlayer {
public:
    /// What the player has done, for the report at the end of a run.
    struct Tally {
        int actions = 0;
        int adsFinished = 0;
        int adsSkipped = 0;
        int clockChanges = 0;
        double secondsAway = 0;
        double secondsPlayed = 0;
    };

    RandomPlayer(Playthrough& playthrough, std::uint64_t seed) : m_Playthrough(playthrough), m_Random(seed) {}

    /// Plays for that many seconds of the game's running time, time away not counted, or until the game quits.
    Tally Play(double seconds);

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void PressBack();
    void GoAway();
    void Idle();
    void CloseAd();

    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(m_Random); }
    bool Chance(double probability) { return Uniform(0, 1) < probability; }
    Engine::Vec2 AnyPoint();

    Playthrough& m_Playthrough;
    std::mt19937_64 m_Random;
    Tally m_Tally;
};

}  // namespace Zeb::Scenario
