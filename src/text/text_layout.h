#pragma once
// How a line of text is laid out on the rows of a window of a given width, in the
// print modes of PrintInWindow: 1 and -1 keep what fits on one row, 2 breaks at the
// edge, 3 breaks at blanks, 4 breaks at blanks and centres each row.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::text {

// The rows that the line takes, each at most width characters. For mode 4 each row is
// already padded on the left to its centred place.
std::vector<std::string> LayoutText(int16_t mode, std::string_view line, int width);

// The same, when the first row has only firstWidth columns left (printing from a column
// inside the row) and the rows after it the full width.
std::vector<std::string> LayoutRows(int16_t mode, std::string_view line, int firstWidth, int width);

// The lines of an AlertBox text, split at "|".
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace velmora::text
