#pragma once
// Ctrl+C (SIGINT), SIGTERM and SIGHUP end a run at the next frame boundary instead of killing
// it, so its record and trace are finished; the process then exits with 128 + the signal.
namespace dm::StopSignals {

// Catches the three signals from now on (before the window, which would catch some of its own),
// with none received yet.
void Install();
// The signal that asked the run to stop, or 0.
int Received();

}  // namespace dm::StopSignals
