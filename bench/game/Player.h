#pragma once

#include "core/Prelude.h"
#include "engine/Frame.h"

// The player of the game benchmarks.

namespace Zeb::Bench {

/// Past the tutorial, with every fruit on the road, cutting by hand twice a second while the knife cuts by itself: the
/// busiest steady play. Runs on the simulated clock, as the tests do, so every run plays the same game.
class Player {
public:
    /// Starts the game in this process and plays until the home screen has settled. Drawing to the window needs a
    /// display: the one in DISPLAY, or else the off-screen one.
    explicit Player(Drawing drawing);

    /// Plays one sixtieth of a second, and gives the seconds that the frame itself took on the steady clock.
    double PlayFrame();
    /// Plays for that long of game time.
    void Play(double seconds);
    /// Whether callgrind counts what the frames themselves execute.
    void SetCounting(bool counting) { m_Counting = counting; }

private:
    Drawing m_Drawing;
    long m_Frame = 0;
    bool m_Counting = false;
};

}  // namespace Zeb::Bench
