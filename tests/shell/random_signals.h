#pragma once
// Signals for the soak, sent at random moments of a session: Ctrl+Z's SIGTSTP with
// SIGCONT to the soak itself (the job-control handlers only take note, and the
// terminal must follow the notes), and, in a child process forked at that moment, a
// real SIGSTOP with SIGCONT and a fatal SIGUSR1.

#include <random>
#include <string>

namespace velmora {

// Sends one of them; what went wrong in a child, or nothing. stopsSent counts the
// Ctrl+Z and SIGCONT pairs, which the terminal must have noted at its next read.
std::string SendRandomSignal(std::mt19937& rng, int& stopsSent);

}  // namespace velmora
