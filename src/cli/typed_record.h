#pragma once
// An earnings record typed by hand: one line per year, "year,earnings", such as
// "1998,41250"; a first line "year,earnings" names the columns, blank lines and lines
// that start with # are passed over.

#include <string_view>

#include "plan/earnings_record.h"

namespace velmora {

// The record of the text, or the RecordRefusal that names the line and the field.
EarningsRecord ReadTypedRecord(std::string_view text);

}  // namespace velmora
