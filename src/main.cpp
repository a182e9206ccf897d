// Wires the real terminal, the screen kit, the printer and the planning session
// together, and turns the ways the program can end into an exit status.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "cli/chart_file.h"
#include "cli/command_line.h"
#include "cli/headless.h"
#include "cli/output_checks.h"
#include "cli/printer_timeout.h"
#include "cli/record_working.h"
#include "cli/rule_set_name.h"
#include "cli/start_plan.h"
#include "print/make_printer.h"
#include "session/session.h"
#include "shell/error_trap.h"
#include "shell/startup.h"
#include "ui/kit.h"
#include "ui/terminal/ncurses_terminal.h"

namespace {

// The error trap's last resort: the explanation stays on the screen, the error's own
// description goes to standard error, and the program ends with a failure status.
int StopOnError(velmora::ui::Kit& kit, velmora::ui::NcursesTerminal& terminal,
                const char* description) {
  velmora::ShowFatalError(kit);
  terminal.Shutdown(true);
  std::fprintf(stderr, "velmora: unhandled error: %s\n", description);
  return 1;
}

// The records stay with the session, which works their benefits out again as the plan
// changes.
void KeepRecords(velmora::Session& session, std::optional<velmora::RecordStart> records) {
  if (!records) return;
  if (records->worker) session.statedEstimates = records->worker->record.estimates;
  auto kept = std::make_shared<velmora::RecordStart>(std::move(*records));
  session.redoRecordBenefits = [kept](velmora::Plan& plan) {
    velmora::RedoRecordBenefits(plan, *kept);
  };
}

// The files the run reads, which the outputs of the screens may not be written into;
// standard input is no file.
void NoteInputFiles(velmora::Session& session, const velmora::Options& options) {
  if (options.planFile && *options.planFile != "-")
    session.planInput = velmora::NamedFile{"--plan", *options.planFile};
  const std::pair<const char*, const std::optional<std::string>&> records[] = {
      {"--earnings", options.earningsFile}, {"--spouse-earnings", options.spouseEarningsFile}};
  for (const auto& [name, path] : records)
    if (path && *path != "-") session.recordFiles.push_back({name, *path});
}

int RunInteractive(velmora::Printer& printer, velmora::RunStart start,
                   const velmora::Options& options) {
  velmora::ui::NcursesTerminal terminal;
  velmora::ui::Kit kit(terminal);
  printer.SetPatience({printer.patience().limit, [&kit] { return kit.EscPressed(); }});
  velmora::Session session(kit, printer);
  session.saveFile = options.saveFile;
  session.planFile = velmora::PlanNameOf(options);
  KeepRecords(session, std::move(start.records));
  NoteInputFiles(session, options);
  try {
    velmora::RunVelmora(session, start.plan);
  } catch (const velmora::ProgramExit& exit) {
    terminal.Shutdown(true);
    return exit.status;
  } catch (const velmora::ui::MenuBarTooLong& stop) {
    terminal.Shutdown(false);
    std::fprintf(stderr, "%s\n", stop.message.c_str());
    return 1;
  } catch (const std::exception& error) {
    return StopOnError(kit, terminal, error.what());
  } catch (...) {
    return StopOnError(kit, terminal, "unknown error");
  }
  return 0;
}

// Everything the arguments ask for is checked before the terminal is touched, so a
// refusal reads as plain text with status 2.
int Refuse(const std::string& message, bool pointToHelp) {
  std::fprintf(stderr, "velmora: %s\n", message.c_str());
  if (pointToHelp) std::fprintf(stderr, "%s\n", velmora::kTryHelp);
  return 2;
}

// A plan read from standard input leaves the keys to come from the terminal.
void TakeKeysFromTerminal() {
  if (isatty(STDIN_FILENO)) return;
  const int tty = open("/dev/tty", O_RDONLY | O_CLOEXEC);
  if (tty < 0) return;
  dup2(tty, STDIN_FILENO);
  close(tty);
}

// A reader that goes away makes the write fail, which is reported, instead of ending
// the program without a word.
void ReportVanishedReaders() {
  std::signal(SIGPIPE, SIG_IGN);
}

int WriteStandardOutput(const std::string& text) {
  ReportVanishedReaders();
  return velmora::WriteOutput(text, stdout, stderr);
}

// --explain: the working of each benefit from a record, or the refusal of a record.
int WriteRecordWorking(const velmora::Options& options,
                       std::optional<velmora::RuleSet> environmentRules) {
  std::variant<velmora::RecordStart, std::string> start =
      velmora::StartFromRecord(options, environmentRules);
  if (const std::string* error = std::get_if<std::string>(&start)) return Refuse(*error, false);
  return WriteStandardOutput(velmora::RecordWorkingText(std::get<velmora::RecordStart>(start)));
}

int Run(const std::vector<std::string>& args) {
  const std::variant<velmora::Options, std::string> parsed = velmora::ParseCommandLine(args);
  if (const std::string* error = std::get_if<std::string>(&parsed)) return Refuse(*error, true);
  const velmora::Options& options = std::get<velmora::Options>(parsed);
  if (options.mode == velmora::RunMode::kHelp) return WriteStandardOutput(velmora::UsageText());
  if (options.mode == velmora::RunMode::kVersion)
    return WriteStandardOutput(velmora::VersionText());
  if (const std::optional<std::string> problem =
          velmora::OutputsProblem(options, std::getenv("VELMORA_PRINTER")))
    return Refuse(*problem, false);
  const auto environmentRules = velmora::EnvironmentRules(std::getenv("VELMORA_RULES"));
  if (const std::string* error = std::get_if<std::string>(&environmentRules))
    return Refuse(*error, false);
  const std::optional<velmora::RuleSet> rulesOfEnvironment =
      std::get<std::optional<velmora::RuleSet>>(environmentRules);
  if (options.mode == velmora::RunMode::kExplain)
    return WriteRecordWorking(options, rulesOfEnvironment);
  std::variant<velmora::RunStart, std::string> chosen =
      velmora::RunStartOf(options, rulesOfEnvironment);
  if (const std::string* error = std::get_if<std::string>(&chosen)) return Refuse(*error, false);
  velmora::RunStart& start = std::get<velmora::RunStart>(chosen);
  const std::optional<velmora::Plan>& startPlan = start.plan;
  const bool readsStandardInput =
      options.planFile == "-" || options.earningsFile == "-" || options.spouseEarningsFile == "-";
  if (readsStandardInput && options.mode == velmora::RunMode::kInteractive) TakeKeysFromTerminal();
  if (options.mode != velmora::RunMode::kInteractive) {
    ReportVanishedReaders();
    if (options.mode == velmora::RunMode::kChart)
      return velmora::WriteChartFile(startPlan.value_or(velmora::StartUpPlan()), *options.chartFile,
                                     stdout, stderr);
    return velmora::WriteHeadless(options.mode, startPlan.value_or(velmora::StartUpPlan()), stdout,
                                  stderr, velmora::PlanNameOf(options));
  }
  std::unique_ptr<velmora::Printer> printer;
  try {
    printer =
        velmora::MakePrinter(velmora::PrinterDestination(options, std::getenv("VELMORA_PRINTER")));
  } catch (const std::invalid_argument& error) {
    return Refuse(velmora::PrinterSource(options) + ": " + error.what(), false);
  }
  const auto timeout = velmora::PrinterTimeout(std::getenv("VELMORA_PRINTER_TIMEOUT"));
  if (const std::string* error = std::get_if<std::string>(&timeout)) return Refuse(*error, false);
  printer->SetPatience({std::get<std::chrono::milliseconds>(timeout), nullptr});
  return RunInteractive(*printer, std::move(start), options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora: %s\n", error.what());
    return 1;
  }
}
