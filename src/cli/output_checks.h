#pragma once
// What the outputs a run names would do, looked at before any work: an output written
// into one of the files the run reads, or a plan saved over the screen, is refused.

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "session/session.h"

namespace velmora {

// The one line that refuses the outputs of options, or nothing. A save target must be
// one that can be written and no terminal; --save may name the --plan file (the plan is
// edited in place), but no output may be the same file as an input otherwise, by name
// or through a link: --save or --chart the --earnings or --spouse-earnings file, --chart
// the --plan file, the printer (--printer or, in its absence, printerEnvironment, when it
// names a path) the --plan, --earnings, --spouse-earnings or --save file. Standard input ("-") is
// no file.
std::optional<std::string> OutputsProblem(const Options& options, const char* printerEnvironment);

}  // namespace velmora

namespace velmora {

// The same for the Files menu's Save as: a target that --save would refuse, or one of the
// earnings records the session read (records).
std::optional<std::string> SaveAsProblem(const std::string& path,
                                         const std::vector<NamedFile>& records);

// The same for Print to file: one of the files the session reads or saves to (inputs).
std::optional<std::string> PrintToFileProblem(const std::string& path,
                                              const std::vector<NamedFile>& inputs);

}  // namespace velmora
