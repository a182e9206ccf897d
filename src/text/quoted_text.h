#pragma once
// Text from outside the program (file contents, file names, environment values) made
// safe to put into a message: control characters and bytes that are not UTF-8 are
// written as escapes, so the message stays on one line and cannot drive the terminal.

#include <string>
#include <string_view>

namespace velmora::text {

// Control characters (C0, DEL and C1) become \u001b, bytes that do not form UTF-8
// become \xff, and a backslash becomes \\, so that an escape in the text is told apart.
std::string EscapedText(std::string_view text);

// The same between single quotes.
std::string QuotedText(std::string_view text);

}  // namespace velmora::text
