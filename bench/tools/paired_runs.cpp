// Whole-process times side by side: each round starts every command once, one after the
// other, so that whatever else the machine does at that moment touches all of them
// alike. Prints each command's median time and the median over the rounds of its time
// divided by the first command's in the same round.
// Usage: paired_runs ROUNDS COMMAND [ARG]... [-- COMMAND [ARG]...]...
// Standard input and output go to /dev/null; a command that fails stops the run.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

using Command = std::vector<char*>;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The wall-clock time of one run in milliseconds.
double TimeOf(const Command& command, const posix_spawn_file_actions_t& actions) {
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, command[0], &actions, nullptr, command.data(), environ) != 0) {
    std::fprintf(stderr, "paired_runs: cannot start %s\n", command[0]);
    std::exit(2);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "paired_runs: %s failed\n", command[0]);
    std::exit(2);
  }
  return std::chrono::duration<double, std::milli>(end - start).count();
}

std::vector<Command> CommandsOf(int argc, char** argv) {
  std::vector<Command> commands(1);
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      commands.emplace_back();
    } else {
      commands.back().push_back(argv[i]);
    }
  }
  for (Command& command : commands) {
    if (command.empty()) {
      std::fprintf(stderr, "paired_runs: an empty command\n");
      std::exit(2);
    }
    command.push_back(nullptr);
  }
  return commands;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 2 ? std::atoi(argv[1]) : 0;
  if (rounds < 1) {
    std::fprintf(stderr, "Usage: paired_runs ROUNDS COMMAND [ARG]... [-- COMMAND [ARG]...]...\n");
    return 2;
  }
  const std::vector<Command> commands = CommandsOf(argc, argv);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::vector<double>> times(commands.size());
  std::vector<std::vector<double>> ratios(commands.size());
  for (int round = 0; round < rounds + 3; ++round) {
    std::vector<double> these;
    for (const Command& command : commands) these.push_back(TimeOf(command, actions));
    if (round < 3) continue;  // the first rounds fill the caches
    for (size_t i = 0; i < commands.size(); ++i) {
      times[i].push_back(these[i]);
      ratios[i].push_back(these[i] / these[0]);
    }
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    std::printf("%.3f %.3f\n", Median(times[i]), Median(ratios[i]));
  }
  posix_spawn_file_actions_destroy(&actions);
  return 0;
}
