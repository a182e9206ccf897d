#pragma once
// Everything a screen works with: the planning data, the screen kit, the printer and
// the display mode chosen on the title box.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/earnings_record.h"
#include "plan/plan.h"
#include "ui/kit.h"

namespace velmora {

class Printer;

// A file the program reads or writes, with the words that name it in messages ("--plan").
struct NamedFile {
  std::string name;
  std::string path;
};

struct Session {
  Session(ui::Kit& k, Printer& p) : kit(k), printer(p) {}
  Plan plan;
  ui::Kit& kit;
  Printer& printer;
  // -1 when the user chose colour on the title box, 0 for monochrome.
  int16_t colorMode = 0;
  // Where the plan is kept (--save), if anywhere.
  std::optional<std::string> saveFile;
  // The plan file the session started from (--plan), as the report names it.
  std::optional<std::string> planFile;
  // Whether the plan as it stands is kept in saveFile: the last save succeeded.
  bool planSaved = false;
  // The files the plan was read from, which the session's outputs may not be written into:
  // the plan file (--plan, Open plan), which only a save may replace, and the earnings
  // records (--earnings, --spouse-earnings, Load statement).
  std::optional<NamedFile> planInput;
  std::vector<NamedFile> recordFiles;
  // Keeps the plan there; the shell sets it. Input screens call it through KeepPlan
  // after each entry, so a hang-up or a crash loses at most the value being typed.
  std::function<void(Session&)> keepPlan;
  // Works the benefits of the run's earnings records out again from the plan of the
  // moment; set when the run has records. The shell calls it through RedoRecordBenefits
  // as each data input screen closes, so that no screen or result shows a benefit of
  // wages since changed.
  std::function<void(Plan&)> redoRecordBenefits;
  // The estimates of the worker's statement, shown beside the benefit from the record.
  std::vector<StatedEstimate> statedEstimates;
};

inline void KeepPlan(Session& s) {
  if (s.keepPlan) s.keepPlan(s);
}

inline void RedoRecordBenefits(Session& s) {
  if (s.redoRecordBenefits) s.redoRecordBenefits(s.plan);
}

}  // namespace velmora
