/*
 * Checks how the text of the timeout setting becomes milliseconds or an error message.
 */
#include "cli/printer_timeout.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using std::chrono::milliseconds;

TEST(PrinterTimeoutTest, SecondsFromTheEnvironmentTenWhenUnset) {
  // No value gives 10 seconds. 0.0001 s is a tenth of a millisecond and comes out as 1, not 0;
  // 86400 is the largest value accepted.
  const struct {
    const char* value;
    long long ms;
  } cases[] = {{nullptr, 10000}, {"10", 10000}, {"1", 1000},        {"0.25", 250},
               {"2.5", 2500},    {"0.0001", 1}, {"86400", 86400000}};
  for (const auto& c : cases) {
    const auto limit = PrinterTimeout(c.value);
    ASSERT_TRUE(std::holds_alternative<milliseconds>(limit)) << c.value;
    EXPECT_EQ(std::get<milliseconds>(limit).count(), c.ms) << c.value;
  }
}

TEST(PrinterTimeoutTest, AnythingElseIsRefusedNamingTheVariable) {
  // 86401 is one past the limit. The last text holds an escape character, which the message must
  // not repeat raw.
  for (const char* bad :
       {"", "0", "-1", "ten", "10s", " 10", "1e3", "86401", "nan", "inf", "10\x1b[2J"}) {
    const auto limit = PrinterTimeout(bad);
    ASSERT_TRUE(std::holds_alternative<std::string>(limit)) << bad;
    const std::string& message = std::get<std::string>(limit);
    EXPECT_EQ(message.rfind("VELMORA_PRINTER_TIMEOUT: ", 0), 0u) << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace velmora
