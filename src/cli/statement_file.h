#pragma once
// The statement file that my Social Security saves ("Save your Statement information as
// an XML file"): the date of birth, the earnings record year by year and the
// administration's own estimates.

#include <string_view>

#include "cli/record_builder.h"
#include "plan/earnings_record.h"

namespace velmora {

// The record of a statement file's text, or the RecordRefusal that names the line and the
// element at fault. The file is read with its network access, document type and entities
// refused, so that nothing outside it is ever fetched or expanded. Text converted to
// UTF-8 from another encoding (converted) is read as UTF-8 whatever its XML declaration
// says.
EarningsRecord ReadStatementText(std::string_view text, bool converted = false);

}  // namespace velmora
