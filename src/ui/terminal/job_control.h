#pragma once
// Ctrl+Z and fg for a full-screen program. The signals only leave a note (a handler can
// do nothing more that is safe) and break off the terminal's blocking read; the terminal
// then gives the screen up, stops, and sets everything again when it goes on.

namespace velmora::ui {

// Before curses starts, so that curses installs no stop handler of its own.
void InstallJobControl();
void RemoveJobControl();

// Whether Ctrl+Z (SIGTSTP) asked the program to stop since the last call.
bool TakeStopRequest();
// Whether the program went on (SIGCONT) since the last call, after any kind of stop.
bool TakeContinued();

// Stops the program as SIGTSTP would have; returns once it goes on again.
void StopNow();

}  // namespace velmora::ui
