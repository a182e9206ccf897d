#pragma once
// The markup of a statement file looked over before the parser reads it. The parser's
// work on an element grows with the square of its attributes, and on every element with
// the namespaces declared around it: a file of 1 MiB with one element of a hundred
// thousand attributes would take many seconds. A statement's elements have two
// attributes at most (startYear, endYear) and its root a few namespace declarations.

#include <string_view>

namespace velmora {

inline constexpr int kMostAttributes = 32;  // on one element, namespace declarations included
inline constexpr int kMostNamespaces = 32;  // declared in the whole file

// Refuses, with a RecordRefusal naming the line and the element, an element with more
// attributes than kMostAttributes, a file that declares more namespaces than
// kMostNamespaces, and a document type declaration, which a statement never has. Markup
// the parser passes over (comments, processing instructions, character data sections) is
// passed over here too; markup it refuses may be counted, never left out.
void CheckStatementMarkup(std::string_view text);

}  // namespace velmora
