#pragma once
// Gives the terminal back to the shell when the program ends in a way that never
// reaches a normal shut-down: Ctrl+C, a kill, a hang-up, a crash, an exception that no
// one catches, or exit() from anywhere.
//
// Interrupt, termination and hang-up end the program with status 128 + the signal;
// every other signal whose default ends the program (quit, the crash signals, a broken
// pipe, the user signals, the timers and the CPU and file-size limits) is raised again
// with its default action after the terminal is restored, so the shell sees the signal
// and a core dump is still made where one is wanted.

#include <string>

namespace velmora::ui {

// Before curses starts: keeps the terminal's own mode and takes over the signals (so
// curses installs no handlers of its own for them).
void InstallTerminalRescue(int terminalFd);

// Once curses runs: the bytes that undo its full-screen mode (leave the alternate
// screen, show the cursor, ...). Until then a signal only ends the program.
void ArmTerminalRescue(std::string undoBytes);

// At a normal shut-down: puts the former signal handlers back.
void RemoveTerminalRescue();

// A helper program's process group (lp's) that is killed when a signal ends the
// program, so that the helper is not left running without it; 0 for none.
void EndWithProgram(int processGroup);

}  // namespace velmora::ui
