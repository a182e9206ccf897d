#include "shell/file_actions.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "cli/earnings_file.h"
#include "cli/headless.h"
#include "cli/output_checks.h"
#include "cli/output_target.h"
#include "cli/plan_file.h"
#include "cli/plan_saving.h"
#include "cli/record_birth.h"
#include "cli/record_plan.h"
#include "cli/start_plan.h"
#include "engine/calculation.h"
#include "results/figure_range.h"
#include "results/report_title.h"
#include "session/main_screen.h"
#include "text/quoted_text.h"
#include "ui/notice_box.h"
#include "ui/path_box.h"

namespace velmora {
namespace {

// Where a file is, from the root, so that the user can find it whatever folder the
// program was started in.
std::string Shown(const std::string& path) {
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(path, error);
  return text::EscapedText(error ? path : whole.string());
}

bool IsPlainFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsThere(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Why the screens do not read path: "-" stands for standard input on the command line,
// and a terminal, a FIFO or a device could keep the screens waiting for ever. A missing
// file is left to the reader, which names it.
std::optional<std::string> UnreadablePath(const std::string& path) {
  if (path == "-")
    return "Standard input cannot be read while the screens run; a file named - is typed "
           "as ./-";
  if (IsThere(path) && !IsPlainFile(path))
    return Shown(path) + " is not a plain file; the screens read plain files only.";
  return std::nullopt;
}

// The path of a file to read, typed into the box, or nothing when there is none to read.
std::optional<std::string> ReadInputPath(Session& s, std::string_view prompt) {
  std::optional<std::string> path = ui::ReadPath(s.kit, prompt);
  if (!path) return path;
  const std::optional<std::string> problem = UnreadablePath(*path);
  if (!problem) return path;
  ui::ShowNotice(s.kit, *problem);
  return std::nullopt;
}

// A file that is there already is replaced only when the user says so; the session's own
// save file is replaced without asking, as every save does.
bool MayReplace(Session& s, const std::string& path) {
  if (path == s.saveFile || !IsPlainFile(path)) return true;
  const std::string text = Shown(path) + " is there already.||Replace it?";
  return ui::AskInNotice(s.kit, text, "Keep it", "Replace") == 2;
}

// The statement's date of birth gives the worker's, and the age, as --earnings does.
std::optional<std::string> TakeRecordBirth(Plan& plan, const EarningsRecord& record,
                                           const std::string& path) {
  if (!record.birth) return std::nullopt;
  return TakeBirth(plan.inputs, Person::kWorker,
                   RecordedBirth({*record.birth, text::EscapedText(path)}), std::nullopt);
}

// The plan with the benefit from the record at path, or why the record cannot give it.
std::variant<RecordStart, std::string> PlanWithRecord(const Plan& plan, const std::string& path) {
  std::variant<EarningsRecord, std::string> read = LoadEarningsFile(path);
  if (std::string* error = std::get_if<std::string>(&read)) return std::move(*error);
  const EarningsRecord& record = std::get<EarningsRecord>(read);
  Plan changed = plan;
  if (std::optional<std::string> problem = TakeRecordBirth(changed, record, path))
    return std::move(*problem);
  std::variant<RecordBenefit, std::string> worked = ApplyEarningsRecord(changed, record, path);
  if (std::string* error = std::get_if<std::string>(&worked)) return std::move(*error);
  return RecordStart{changed, PersonRecord{record, std::get<RecordBenefit>(worked), path},
                     std::nullopt};
}

// Every file the session reads or saves to, which a report must not be written into.
std::vector<NamedFile> FilesInUse(const Session& s) {
  std::vector<NamedFile> files = s.recordFiles;
  if (s.planInput) files.push_back(*s.planInput);
  if (s.saveFile) files.push_back({"the save file", *s.saveFile});
  return files;
}

}  // namespace

void OpenPlan(Session& s) {
  const std::optional<std::string> path = ReadInputPath(s, "The plan file to open:");
  if (!path) return;
  // A file that names no rules takes those of the session.
  std::variant<Plan, std::string> read = LoadPlanFile(*path, {std::nullopt, s.plan.inputs.rules});
  if (const std::string* error = std::get_if<std::string>(&read)) {
    ui::ShowNotice(s.kit, "Plan not opened: " + *error + "||Your plan stays as it was.");
    return;
  }
  s.plan = std::get<Plan>(std::move(read));
  // The plan opened has its own benefits: no record of the run is worked out into it.
  s.redoRecordBenefits = nullptr;
  s.statedEstimates.clear();
  s.planFile = *path;
  s.planInput = NamedFile{"the plan opened", *path};
  s.saveFile = *path;
  s.planSaved = true;
  RedrawMainScreen(s);
  ui::ShowNotice(s.kit, "Opened " + Shown(*path) + ".||The changes you make are saved in it.");
}

void SaveAs(Session& s) {
  const std::optional<std::string> path =
      ui::ReadPath(s.kit, "Save the plan in the file:", s.saveFile.value_or(""));
  if (!path) return;
  std::optional<std::string> problem = SaveAsProblem(*path, s.recordFiles);
  if (!problem && !MayReplace(s, *path)) return;
  if (!problem) problem = SavePlanAs(s, *path);
  ui::ShowNotice(s.kit, problem ? "Plan not saved: " + *problem : "Saved to " + Shown(*path));
}

void LoadStatement(Session& s) {
  const std::optional<std::string> path =
      ReadInputPath(s, "The earnings record to load (statement file or year,earnings lines):");
  if (!path) return;
  std::variant<RecordStart, std::string> changed = PlanWithRecord(s.plan, *path);
  if (const std::string* error = std::get_if<std::string>(&changed)) {
    ui::ShowNotice(s.kit, "Statement not loaded: " + *error + "||Your plan stays as it was.");
    return;
  }
  auto kept = std::make_shared<RecordStart>(std::get<RecordStart>(std::move(changed)));
  s.plan = kept->plan;
  // From now on the benefit is worked out again from this record as the plan changes.
  s.statedEstimates = kept->worker->record.estimates;
  s.redoRecordBenefits = [kept](Plan& plan) { RedoRecordBenefits(plan, *kept); };
  s.recordFiles.push_back({"the statement loaded", *path});
  KeepPlan(s);
  ui::ShowNotice(s.kit, "Loaded " + Shown(*path) +
                            ".||The monthly benefit at full retirement age is now $" +
                            std::to_string(s.plan.inputs.monthlyBenefit) + " a month.");
}

void PrintToFile(Session& s) {
  const std::optional<std::string> path = ui::ReadPath(s.kit, "Print the report to the file:");
  if (!path) return;
  std::optional<std::string> problem = PrintToFileProblem(*path, FilesInUse(s));
  if (!problem && !MayReplace(s, *path)) return;
  if (!problem) {
    RunCalculation(s.plan);
    if (ReportFiguresOutOfRange(s)) return;
    problem = WriteOutputFile(*path,
                              ReportText(s.plan, TitleOfRun(s.planFile ? s.planFile : s.saveFile)));
    // A file that is the terminal itself has written over the screen.
    s.kit.Repaint();
  }
  ui::ShowNotice(s.kit, problem ? "Report not printed: " + *problem : "Printed to " + Shown(*path));
}

}  // namespace velmora
