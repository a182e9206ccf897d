// Reading an earnings record: the sample statement file and the same record typed as
// CSV, and every kind of file that is not a record, refused with its line and element.

#include "cli/earnings_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "print/temp_folder.h"

namespace velmora {
namespace {

// The folder comes from a macro that the build has to define as a string; the sample files are
// read from there.
const std::string kDataDir = VELMORA_CLI_TEST_DATA_DIR;

std::string DataText(const std::string& name) {
  return FileText(kDataDir + "/" + name);
}

// For texts that should be accepted. A refusal is recorded as a failure with its message, but the
// test goes on with an empty record, since a fatal assertion can't be used in a function that
// returns a value. Callers therefore assert the size, or that a year was found, before they index
// or follow a pointer.
EarningsRecord Read(const std::string& text) {
  std::variant<EarningsRecord, std::string> read = ReadEarningsText(text, "record");
  if (const std::string* problem = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << *problem;
    return {};
  }
  return std::get<EarningsRecord>(read);
}

// For texts that should be refused. An accepted text gives a marker that matches no expected
// message, so the comparison fails readably instead of std::get throwing.
std::string Refusal(const std::string& text) {
  std::variant<EarningsRecord, std::string> read = ReadEarningsText(text, "record");
  if (std::holds_alternative<EarningsRecord>(read)) return "(read as a record)";
  return std::get<std::string>(read);
}

// The pointer leads into the record passed in, so that record must outlive it and can't be a
// temporary. A year that is absent gives null, which differs from a year present without an
// amount.
const RecordedYear* YearIn(const EarningsRecord& record, int year) {
  for (const RecordedYear& y : record.years) {
    if (y.year == year) return &y;
  }
  return nullptr;
}

// The message is only the required beginning, because a complaint about broken XML goes on with
// the parser's own words.
struct RefusedCase {
  const char* label;
  std::string text;
  std::string message;
};

// A statement with the given rows inside its EarningsRecord.
std::string Statement(const std::string& rows, const std::string& ns = "2.0") {
  return "<?xml version=\"1.0\"?>\n<osss:OnlineSocialSecurityStatementData "
         "xmlns:osss=\"http://ssa.gov/osss/schemas/" +
         ns + "\">\n<osss:EarningsRecord>\n" + rows +
         "</osss:EarningsRecord>\n</osss:OnlineSocialSecurityStatementData>\n";
}

// The values go in unescaped and unchecked, so that tests can pass bad years and amounts. The
// closing newline gives each row its own line.
std::string Row(const std::string& start, const std::string& end, const std::string& fica) {
  return "<osss:Earnings startYear=\"" + start + "\" endYear=\"" + end + "\"><osss:FicaEarnings>" +
         fica + "</osss:FicaEarnings></osss:Earnings>\n";
}

// count attributes named from first on, each as name="".
std::string Attributes(const std::string& name, int first, int count) {
  std::string text;
  for (int i = first; i < first + count; ++i) text += " " + name + std::to_string(i) + "=\"u\"";
  return text;
}

// A row of 2000 whose element carries the attributes given besides its years.
std::string RowWith(const std::string& attributes) {
  return "<osss:Earnings startYear=\"2000\" endYear=\"2000\"" + attributes +
         "><osss:FicaEarnings>1</osss:FicaEarnings></osss:Earnings>\n";
}

TEST(EarningsFile, SampleStatementGivesBirthYearsAndEstimates) {
  const EarningsRecord record = Read(DataText("sample-statement.xml"));
  ASSERT_TRUE(record.birth);
  EXPECT_EQ(record.birth->year, 1964);
  EXPECT_EQ(record.birth->month, 3);
  EXPECT_EQ(record.birth->day, 2);
  EXPECT_EQ(record.years.size(), 44u);
  ASSERT_NE(YearIn(record, 2025), nullptr);
  EXPECT_EQ(YearIn(record, 2025)->cents, 5000000);
  // One row of $8,000 for 1982 to 1985: $2,000 in each year.
  const RecordedYear* spread = YearIn(record, 1983);
  ASSERT_NE(spread, nullptr);
  EXPECT_EQ(spread->cents, 200000);
  EXPECT_EQ(spread->rowFirstYear, 1982);
  EXPECT_EQ(spread->rowLastYear, 1985);
  EXPECT_EQ(spread->rowTotalCents, 800000);
  ASSERT_EQ(record.estimates.size(), 3u);
  EXPECT_EQ(record.estimates[1].name, "FullRetirement");
  EXPECT_EQ(record.estimates[1].figures, "Years 67, Months 0, EstimatedBenefitAmount 3437");
  EXPECT_EQ(record.estimates[1].years, 67);
  EXPECT_EQ(record.estimates[1].months, 0);
  EXPECT_EQ(record.estimates[1].dollars, 3437);
}

// An estimate's age and amount are taken only as whole numbers; anything else stays in the
// figures alone, for the working to show as the statement gives it.
TEST(EarningsFile, EstimatesGiveTheirAgeAndAmountOnlyAsWholeNumbers) {
  struct Case {
    const char* label;
    const char* years;
    const char* months;
    const char* amount;
    std::optional<int> wantYears;
    int wantMonths;
    std::optional<int> wantDollars;
  };
  for (const Case& c : {Case{"months given", "66", "10", "2980", 66, 10, 2980},
                        Case{"blanks around", " 67 ", "0", " 3108 ", 67, 0, 3108},
                        Case{"a comma in the amount", "67", "0", "3,108", 67, 0, std::nullopt},
                        Case{"a month past 11", "66", "12", "2980", 66, 0, 2980},
                        Case{"no age", "", "0", "2980", std::nullopt, 0, 2980}}) {
    std::string text = Statement(Row("2000", "2000", "1"));
    text.insert(text.find("</osss:OnlineSocial"),
                std::string("<osss:EstimatedBenefits><osss:FullRetirement><osss:RetirementAge>") +
                    "<osss:Years>" + c.years + "</osss:Years><osss:Months>" + c.months +
                    "</osss:Months></osss:RetirementAge><osss:EstimatedBenefitAmount>" + c.amount +
                    "</osss:EstimatedBenefitAmount></osss:FullRetirement>"
                    "</osss:EstimatedBenefits>\n");
    const EarningsRecord record = Read(text);
    ASSERT_EQ(record.estimates.size(), 1u) << c.label;
    EXPECT_EQ(record.estimates[0].years, c.wantYears) << c.label;
    EXPECT_EQ(record.estimates[0].months, c.wantMonths) << c.label;
    EXPECT_EQ(record.estimates[0].dollars, c.wantDollars) << c.label;
  }
}

TEST(EarningsFile, TypedRecordGivesTheSameYears) {
  const EarningsRecord statement = Read(DataText("sample-statement.xml"));
  const EarningsRecord typed = Read(DataText("sample-record.csv"));
  EXPECT_FALSE(typed.birth);
  // Equal sizes together with every statement year being found in the typed record rule out extra
  // years on either side.
  ASSERT_EQ(typed.years.size(), statement.years.size());
  for (const RecordedYear& y : statement.years) {
    ASSERT_NE(YearIn(typed, y.year), nullptr) << y.year;
    EXPECT_EQ(YearIn(typed, y.year)->cents, y.cents) << y.year;
  }
}

TEST(EarningsFile, BothNamespacesCentsAndYearsNotYetPosted) {
  // A single decimal digit means tenths of a dollar: 41250.5 is 4125050 cents, not 4125005.
  const EarningsRecord old = Read(Statement(Row("2024", "2024", "41250.5"), "1.0"));
  ASSERT_EQ(old.years.size(), 1u);
  EXPECT_EQ(old.years[0].cents, 4125050);
  EXPECT_EQ(old.years[0].line, 4);
  // -1 marks a year not yet posted, so the year is kept but has no amount. The spaces around it
  // are ignored.
  const EarningsRecord unposted = Read(Statement(Row("2025", "2025", " -1 ")));
  ASSERT_EQ(unposted.years.size(), 1u);
  EXPECT_FALSE(unposted.years[0].cents);
  const EarningsRecord typed = Read("\xEF\xBB\xBF year , earnings\r\n\r\n# typed\r\n2024, -1\r\n");
  ASSERT_EQ(typed.years.size(), 1u);
  EXPECT_FALSE(typed.years[0].cents);
  EXPECT_EQ(typed.years[0].line, 4);
}

// Text in UTF-16 (width 2) or UTF-32 (width 4), each character one unit in the byte
// order given, after a byte-order mark if asked.
std::string Wide(const std::u16string& text, int width, bool bigEndian, bool mark) {
  std::string bytes;
  auto put = [&](char16_t unit) {
    for (int i = 0; i < width; ++i) {
      const int shift = 8 * (bigEndian ? width - 1 - i : i);
      bytes += static_cast<char>(shift < 16 ? (unit >> shift) & 0xFF : 0);
    }
  };
  if (mark) put(u'\uFEFF');
  for (char16_t unit : text) put(unit);
  return bytes;
}

std::u16string Widened(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// The same text in UTF-8, for characters below U+0800.
std::string Narrowed(const std::u16string& text) {
  std::string bytes;
  for (char16_t unit : text) {
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
      continue;
    }
    bytes += static_cast<char>(0xC0 | (unit >> 6));
    bytes += static_cast<char>(0x80 | (unit & 0x3F));
  }
  return bytes;
}

// A statement that says it is in the encoding given, with an estimate whose name is not
// ASCII.
std::u16string WideStatement(const std::u16string& encoding = u"UTF-16") {
  std::u16string text = Widened(Statement(Row("2024", "2024", "41250.5")));
  text.replace(text.find(u"?>"), 0, u" encoding=\"" + encoding + u"\"");
  text.replace(text.find(u"</osss:Online"), 0,
               u"<osss:EstimatedBenefits><osss:Esp\u00e9r>1</osss:Esp\u00e9r>"
               u"</osss:EstimatedBenefits>\n");
  return text;
}

TEST(EarningsFile, ByteOrderMarksAndWideEncodingsAreRead) {
  const struct {
    const char* label;
    std::string text;
  } cases[] = {
      {"UTF-8 mark", "\xEF\xBB\xBF" + Narrowed(WideStatement(u"UTF-8"))},
      {"UTF-16LE mark", Wide(WideStatement(), 2, false, true)},
      {"UTF-16BE mark", Wide(WideStatement(), 2, true, true)},
      {"UTF-16LE without a mark", Wide(WideStatement(), 2, false, false)},
      {"UTF-16BE without a mark", Wide(WideStatement(), 2, true, false)},
      {"UTF-32LE mark", Wide(WideStatement(), 4, false, true)},
      {"UTF-32BE mark", Wide(WideStatement(), 4, true, true)},
      {"UTF-16LE typed", Wide(u"\n\n\n2024,41250.50\r\n", 2, false, true)},
      {"UTF-8 mark typed", "\xEF\xBB\xBF\n\n\n2024,41250.50\r\n"},
  };
  for (const auto& c : cases) {
    const std::variant<EarningsRecord, std::string> read = ReadEarningsText(c.text, "record");
    ASSERT_TRUE(std::holds_alternative<EarningsRecord>(read))
        << c.label << ": " << std::get<std::string>(read);
    const EarningsRecord& record = std::get<EarningsRecord>(read);
    ASSERT_EQ(record.years.size(), 1u) << c.label;
    EXPECT_EQ(record.years[0].cents, 4125050) << c.label;
    EXPECT_EQ(record.years[0].line, 4) << c.label;
    if (std::string(c.label).find("typed") != std::string::npos) continue;
    ASSERT_EQ(record.estimates.size(), 1u) << c.label;
    EXPECT_EQ(record.estimates[0].name, "Esp\xC3\xA9r") << c.label;
  }
}

TEST(EarningsFile, TextThatBreaksItsEncodingIsRefusedNamingIt) {
  const RefusedCase cases[] = {
      {"lone surrogate", Wide(u"<a>\n\xD800</a>", 2, false, true),
       "record:2: is in UTF-16LE from its start, but byte 11 is not"},
      {"odd byte", Wide(u"year,earnings\n2024,1", 2, true, true) + std::string(1, '\0'),
       "record:2: is in UTF-16BE from its start, but byte 43 is not"},
      {"beyond Unicode", Wide(u"<", 4, true, true) + std::string("\x7F\0\0\0", 4),
       "record:1: is in UTF-32BE from its start, but byte 9 is not"},
  };
  for (const RefusedCase& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.label;
}

TEST(EarningsFile, ThreeCentsOverThreeYearsGoOneToEach) {
  // 100.02 is 10002 cents, and a third of that is 3334, so the three shares add up to the row
  // again.
  const EarningsRecord record = Read(Statement(Row("2001", "2003", "100.02")));
  ASSERT_EQ(record.years.size(), 3u);
  EXPECT_EQ(record.years[0].cents, 3334);
  EXPECT_EQ(record.years[1].cents, 3334);
  EXPECT_EQ(record.years[2].cents, 3334);
}

TEST(EarningsFile, FilesThatAreNotRecordsAreRefusedWithLineAndElement) {
  const RefusedCase cases[] = {
      {"not XML", "<osss:Open>\n<b>", "record:2: not XML: "},
      {"wrong root", "<?xml version=\"1.0\"?>\n<plan/>",
       "record:2: plan: is not a statement: its root must be OnlineSocialSecurityStatementData "
       "of http://ssa.gov/osss/schemas/1.0 or 2.0"},
      {"wrong namespace",
       "<o:OnlineSocialSecurityStatementData xmlns:o=\"http://ssa.gov/osss/schemas/3.0\"/>",
       "record:1: o:OnlineSocialSecurityStatementData: is not a statement: its root must be "
       "OnlineSocialSecurityStatementData of http://ssa.gov/osss/schemas/1.0 or 2.0"},
      {"no earnings", Statement(""),
       "record:3: osss:EarningsRecord: holds no Earnings: this statement has no earnings"},
      {"a year twice", Statement(Row("1990", "1990", "1") + Row("1989", "1991", "3")),
       "record:5: osss:Earnings: gives the year 1990 a second time (first on line 4)"},
      {"negative", Statement(Row("1990", "1990", "-5")),
       "record:4: osss:FicaEarnings of 1990: must not be negative (-1 marks a year not yet "
       "posted), not '-5'"},
      {"not an amount", Statement(Row("1990", "1990", "12,000")),
       "record:4: osss:FicaEarnings of 1990: must be dollars such as 52000 or 52000.50, not "
       "'12,000'"},
      {"before 1937", Statement(Row("1936", "1936", "1")),
       "record:4: osss:Earnings startYear: must be a year from 1937, not '1936'"},
      {"ends before it starts", Statement(Row("1991", "1990", "1")),
       "record:4: osss:Earnings: ends in 1990, before it starts in 1991"},
      {"no FICA earnings",
       Statement("<osss:Earnings startYear=\"1990\" endYear=\"1990\"></osss:Earnings>\n"),
       "record:4: osss:Earnings: has no FicaEarnings"},
      {"bad date of birth",
       "<osss:OnlineSocialSecurityStatementData xmlns:osss=\"http://ssa.gov/osss/schemas/2.0\">"
       "<osss:UserInformation>\n<osss:DateOfBirth>1964-02-30</osss:DateOfBirth>"
       "</osss:UserInformation></osss:OnlineSocialSecurityStatementData>",
       "record:2: osss:DateOfBirth: must be a date such as 1964-03-02, not '1964-02-30'"},
      {"document type",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY a \"aaaaaaaa\"><!ENTITY b "
       "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<x>&b;</x>",
       "record:2: has a document type declaration, which a statement file never has"},
      {"typed junk", "year,earnings\n1990,100\n1991,1,000\n",
       "record:3: must be year,earnings such as 1998,41250 (dollars without commas), not "
       "'1991,1,000'"},
      {"typed year", "19x0,100\n", "record:1: year: must be a year from 1937, not '19x0'"},
      {"typed year twice", "1990,100\n1990,200\n",
       "record:2: year: gives the year 1990 a second time (first on line 1)"},
      {"typed nothing", "year,earnings\n\n",
       "record: holds no year,earnings lines: it is not an "
       "earnings record"},
      {"control characters", "\x1b[2J,5\n",
       "record:1: year: must be a year from 1937, not '\\u001b[2J'"},
      {"a long amount", "2000," + std::string(100000, '1') + "\n",
       "record:1: earnings of 2000: must be dollars such as 52000 or 52000.50, not "
       "'1111111111111111111111111111111111111111'..."},
      {"a long figure", Statement(Row("2000", "2000", std::string(100000, '1'))),
       "record:4: osss:FicaEarnings of 2000: must be dollars such as 52000 or 52000.50, not "
       "'1111111111111111111111111111111111111111'..."},
      {"many attributes", Statement(RowWith(Attributes("a", 0, 31))),
       "record:4: osss:Earnings: has more than 32 attributes, which no element of a "
       "statement file has"},
      {"many attributes after a \"<\" in a value",
       Statement("<osss:Earnings startYear=\"<b" + Attributes("a", 0, 33) + "/>\">\n"),
       "record:4: b: has more than 32 attributes, which no element of a statement file has"},
      {"many namespaces",
       Statement(RowWith(Attributes("xmlns:a", 0, 16)) + "<x" + Attributes("xmlns:b", 0, 16) +
                 "/>\n"),
       "record:5: x: declares more than 32 namespaces in the file, and a statement file "
       "declares a few"},
  };
  for (const RefusedCase& c : cases) {
    const std::string message = Refusal(c.text);
    EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.label << ": " << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << c.label;
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.label;
    EXPECT_LT(message.size(), 200u) << c.label;
  }
}

// Up to the limits a statement reads: 32 attributes on an element, 32 namespaces declared
// (the root's one among them), markup that the parser passes over not counted.
TEST(EarningsFile, AttributesAndNamespacesWithinTheLimitsAreRead) {
  const std::string text =
      Statement(RowWith(Attributes("a", 0, 30)) + "<x" + Attributes("xmlns:b", 0, 31) + "/>\n" +
                "<!-- <x" + Attributes("c", 0, 40) + "/> -->\n" + "<![CDATA[<x" +
                Attributes("d", 0, 40) + "/>]]>\n" + "<?x" + Attributes("e", 0, 40) + "?>\n");
  EXPECT_EQ(Read(text).years.size(), 1u);
}

// Estimates within estimates are read once, as part of those around them.
TEST(EarningsFile, EstimatesWithinEstimatesAreReadOnce) {
  std::string text = Statement(Row("2000", "2000", "1"));
  text.insert(text.find("</osss:OnlineSocial"),
              "<osss:EstimatedBenefits><a><osss:EstimatedBenefits><b>1</b>"
              "</osss:EstimatedBenefits></a></osss:EstimatedBenefits>\n");
  const EarningsRecord record = Read(text);
  ASSERT_EQ(record.estimates.size(), 1u);
  EXPECT_EQ(record.estimates[0].name, "a");
  EXPECT_EQ(record.estimates[0].figures, "b 1");
}

// Ten levels of ten references each would stand for 10^10 letters if they were expanded.
TEST(EarningsFile, EntitiesAreNeverExpanded) {
  std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY l0 \"lol\">\n";
  for (int level = 1; level <= 10; ++level) {
    text += "<!ENTITY l" + std::to_string(level) + " \"";
    // Level 1 refers ten times to l0, level 2 ten times to l1, and so on, so a small file stands
    // for an enormous text.
    for (int i = 0; i < 10; ++i) text += "&l" + std::to_string(level - 1) + ";";
    text += "\">\n";
  }
  // The top entity is used in an attribute and in element text, the two places where a parser
  // could expand it.
  text += "]>\n<lolz a=\"&l10;\">&l10;</lolz>\n";
  const std::string message = Refusal(text);
  // A short message shows that no expanded text found its way into it.
  EXPECT_LT(message.size(), 200u) << message;
  EXPECT_EQ(message.rfind("record:", 0), 0u) << message;
}

TEST(EarningsFile, YearsAfterTheRuleSetsYearAreRefusedWithTheirLine) {
  const EarningsRecord record = Read("2025,100\n2026,100\n2027,100\n");
  EXPECT_EQ(CheckRecordYears(record, 2027, "rec.csv"), std::nullopt);
  EXPECT_EQ(CheckRecordYears(record, 2026, "rec.csv"),
            "rec.csv:3: the year 2027 is outside 1937 to 2026, the year of the rules");
}

TEST(EarningsFile, UnreadableAndHugeFilesAreRefusedAsPlanFilesAre) {
  // /dev/zero never ends, so the reader has to stop at its size limit instead of reading to the
  // end.
  EXPECT_EQ(std::get<std::string>(LoadEarningsFile("/dev/zero")),
            "/dev/zero: is larger than 1 MiB, too large for an earnings record");
  EXPECT_EQ(std::get<std::string>(LoadEarningsFile(kDataDir + "/none.csv")),
            kDataDir + "/none.csv: cannot be read: No such file or directory");
  EXPECT_EQ(std::get<std::string>(LoadEarningsFile("/dev/null")),
            "/dev/null: is empty, not an earnings record");
}

}  // namespace
}  // namespace velmora
