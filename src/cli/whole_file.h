#pragma once
// A small input file read whole, before anything in it is believed: a plan, or an
// earnings record.

#include <optional>
#include <string>

namespace velmora {

// A plan or a record is a few kilobytes; anything this large is not one.
inline constexpr size_t kLargestInputFile = 1 << 20;

// Reads the file at path ("-": standard input) into text, or says why it cannot, in
// words that follow its name: it cannot be read, is empty, or is larger than the limit.
// kind names what the file should hold in those words ("a plan").
std::optional<std::string> ReadWholeFile(const std::string& path, const std::string& kind,
                                         std::string& text);

}  // namespace velmora
