#pragma once
// Places in a plan's text as messages give them: line and column, and the field.

#include <string>
#include <string_view>

namespace velmora {

// Line and column (counted in characters) of the byte at a 1-based position: "3:23".
std::string Position(std::string_view text, size_t byte);

// A key as messages name it: a top-level field, an age within a table ("earnedIncome,
// age 64") or a part of the benefit cut ("benefitCut.year"); all escaped.
std::string FieldName(const std::string& table, const std::string& key);

}  // namespace velmora
