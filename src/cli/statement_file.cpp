#include "cli/statement_file.h"

#include <memory>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "cli/statement_markup.h"
#include "cli/xml_library.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

constexpr const char* kRoot = "OnlineSocialSecurityStatementData";
constexpr const char* kNamespaces[] = {"http://ssa.gov/osss/schemas/1.0",
                                       "http://ssa.gov/osss/schemas/2.0"};

struct DocumentFree {
  void operator()(xmlDoc* doc) const { LoadedXmlLibrary().freeDoc(doc); }
};
struct ContextFree {
  void operator()(xmlParserCtxt* context) const { LoadedXmlLibrary().freeParserCtxt(context); }
};

std::string Chars(const xmlChar* text) {
  return text == nullptr ? "" : reinterpret_cast<const char*>(text);
}

int LineOf(const xmlNode* node) {
  return static_cast<int>(LoadedXmlLibrary().getLineNo(node));
}

// The element's name as the file writes it, prefix and all.
std::string NameOf(const xmlNode* node) {
  const std::string local = Chars(node->name);
  if (node->ns == nullptr || node->ns->prefix == nullptr) return text::EscapedText(local);
  return text::EscapedText(Chars(node->ns->prefix) + ":" + local);
}

std::string Trimmed(std::string text) {
  const char* space = " \t\r\n";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string TextOf(const xmlNode* node) {
  xmlChar* content = LoadedXmlLibrary().nodeGetContent(node);
  std::string text = Chars(content);
  (*LoadedXmlLibrary().free)(content);
  return Trimmed(text);
}

class Statement {
 public:
  explicit Statement(const xmlNode* root) : root_(root), namespace_(Chars(root->ns->href)) {}

  EarningsRecord Read() {
    ReadBirth();
    ReadEarnings();
    ReadEstimates();
    return std::move(builder_.record());
  }

 private:
  bool Is(const xmlNode* node, const char* local) const {
    return node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
           Chars(node->ns->href) == namespace_ && Chars(node->name) == local;
  }

  std::vector<const xmlNode*> Children(const xmlNode* parent, const char* local) const {
    std::vector<const xmlNode*> found;
    for (const xmlNode* n = parent->children; n != nullptr; n = n->next) {
      if (Is(n, local)) found.push_back(n);
    }
    return found;
  }

  // Every element of that name within the document, in its order, but those within one
  // found: each is read whole, and a file of such elements nested deep would have each
  // part of it read once for every one around it.
  void Find(const xmlNode* from, const char* local, std::vector<const xmlNode*>& found) const {
    for (const xmlNode* n = from->children; n != nullptr; n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      if (Is(n, local))
        found.push_back(n);
      else
        Find(n, local, found);
    }
  }

  std::vector<const xmlNode*> Everywhere(const char* local) const {
    std::vector<const xmlNode*> found;
    Find(root_, local, found);
    return found;
  }

  void ReadBirth() {
    for (const xmlNode* user : Everywhere("UserInformation")) {
      for (const xmlNode* date : Children(user, "DateOfBirth")) {
        builder_.record().birth = BirthOf(date);
        return;
      }
    }
  }

  static BirthDate BirthOf(const xmlNode* node) {
    const std::string text = TextOf(node);
    const std::variant<BirthDate, std::string> read = ParseBirthDate(text);
    const BirthDate* date = std::get_if<BirthDate>(&read);
    if (date == nullptr || date->year < kFirstRecordYear - 100)
      throw RecordRefusal{LineOf(node), NameOf(node),
                          "must be a date such as 1964-03-02, not " + ShownText(text)};
    return *date;
  }

  void ReadEarnings() {
    const std::vector<const xmlNode*> records = Everywhere("EarningsRecord");
    if (records.empty())
      throw RecordRefusal{LineOf(root_), NameOf(root_),
                          "holds no EarningsRecord: this statement has no earnings"};
    for (const xmlNode* record : records) {
      for (const xmlNode* row : Children(record, "Earnings")) ReadRow(row);
    }
    if (builder_.record().years.empty())
      throw RecordRefusal{LineOf(records.front()), NameOf(records.front()),
                          "holds no Earnings: this statement has no earnings"};
  }

  void ReadRow(const xmlNode* row) {
    const int first = YearAttribute(row, "startYear", true);
    const int last = YearAttribute(row, "endYear", false);
    const std::vector<const xmlNode*> fica = Children(row, "FicaEarnings");
    if (fica.size() != 1)
      throw RecordRefusal{LineOf(row), NameOf(row),
                          fica.empty() ? "has no FicaEarnings" : "has more than one FicaEarnings"};
    const std::string what = NameOf(fica.front()) + " of " + std::to_string(first);
    const std::optional<int64_t> cents =
        RecordAmount(TextOf(fica.front()), LineOf(fica.front()), what);
    builder_.Add(first, last == 0 ? first : last, cents, LineOf(row), NameOf(row));
  }

  // The year an attribute gives; 0 when an optional one is absent.
  static int YearAttribute(const xmlNode* row, const char* name, bool required) {
    xmlChar* value = LoadedXmlLibrary().getNoNsProp(row, reinterpret_cast<const xmlChar*>(name));
    const bool present = value != nullptr;
    const std::string text = Trimmed(Chars(value));
    (*LoadedXmlLibrary().free)(value);
    if (!present && !required) return 0;
    const std::string what = NameOf(row) + " " + name;
    if (!present) throw RecordRefusal{LineOf(row), what, "is missing"};
    const std::optional<int> year = RecordYear(text);
    if (!year)
      throw RecordRefusal{
          LineOf(row), what,
          "must be a year from " + std::to_string(kFirstRecordYear) + ", not " + ShownText(text)};
    return *year;
  }

  void ReadEstimates() {
    for (const xmlNode* estimates : Everywhere("EstimatedBenefits")) {
      for (const xmlNode* n = estimates->children; n != nullptr; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        StatedEstimate estimate;
        estimate.name = Chars(n->name);
        AddFigures(n, "", estimate);
        builder_.record().estimates.push_back(std::move(estimate));
      }
    }
  }

  // The text of every innermost element within node, each after its name; the age and the
  // amount where they are whole numbers.
  static void AddFigures(const xmlNode* node, const std::string& name, StatedEstimate& estimate) {
    bool inner = false;
    for (const xmlNode* n = node->children; n != nullptr; n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      inner = true;
      AddFigures(n, Chars(n->name), estimate);
    }
    if (inner) return;
    const std::string text = TextOf(node).substr(0, kLongestShown);
    std::string& figures = estimate.figures;
    if (!figures.empty()) figures += ", ";
    figures += name.empty() ? text : name + " " + text;
    const std::optional<int> whole = WholeNumber(Trimmed(text));
    if (name == "Years") estimate.years = whole;
    if (name == "Months" && whole && *whole < 12) estimate.months = *whole;
    if (name == "EstimatedBenefitAmount") estimate.dollars = whole;
  }

  // Digits alone, at most six of them.
  static std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (const char c : text) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  }

  const xmlNode* root_;
  const std::string namespace_;
  RecordBuilder builder_;
};

// The parser's own words, without the line end it gives them.
std::string ParserWords(const xmlError* error) {
  if (error == nullptr || error->message == nullptr) return "not well-formed";
  return text::EscapedText(Trimmed(error->message));
}

bool IsStatementRoot(const xmlNode* root) {
  if (Chars(root->name) != kRoot || root->ns == nullptr) return false;
  for (const char* uri : kNamespaces) {
    if (Chars(root->ns->href) == uri) return true;
  }
  return false;
}

}  // namespace

EarningsRecord ReadStatementText(std::string_view text, bool converted) {
  CheckStatementMarkup(text);
  const XmlLibrary& xml = LoadedXmlLibrary();
  const std::unique_ptr<xmlParserCtxt, ContextFree> context(xml.newParserCtxt());
  if (!context) throw std::bad_alloc();
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                           XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES;
  const int options = kOptions | (converted ? XML_PARSE_IGNORE_ENC : 0);
  const std::unique_ptr<xmlDoc, DocumentFree> doc(xml.ctxtReadMemory(
      context.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr, options));
  if (!doc) {
    const xmlError* error = xml.ctxtGetLastError(context.get());
    throw RecordRefusal{error != nullptr ? error->line : 0, "", "not XML: " + ParserWords(error)};
  }
  const xmlNode* root = xml.docGetRootElement(doc.get());
  if (root == nullptr) throw RecordRefusal{0, "", "not XML: it has no element"};
  if (!IsStatementRoot(root))
    throw RecordRefusal{LineOf(root), NameOf(root),
                        std::string("is not a statement: its root must be ") + kRoot +
                            " of http://ssa.gov/osss/schemas/1.0 or 2.0"};
  return Statement(root).Read();
}

}  // namespace velmora
