#pragma once

// How long the game takes to come up in a window, as a player launches it: each launch is a new process.

namespace Zeb::Bench {

/// Launches this program `runs` times as a new player and as a returning one, and prints the medians.
void MeasureStartup(int runs);

/// In a launched process: plays the real game until the home screen is up, then prints on standard output when the
/// first frame was shown and when the start-up process ended, on the steady clock.
void ReportStartup();
/// In a launched process: the same for a window that shows one empty frame, what any game pays before its own work.
void ReportBareWindow();

}  // namespace Zeb::Bench
