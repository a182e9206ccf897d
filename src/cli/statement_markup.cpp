#include "cli/statement_markup.h"

#include <algorithm>
#include <string>

#include "cli/record_builder.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

class MarkupScan {
 public:
  explicit MarkupScan(std::string_view text) : text_(text) {}

  void Run() {
    size_t at = 0;
    while ((at = text_.find('<', at)) != std::string_view::npos) at = Markup(at);
  }

 private:
  // Where the scan goes on after the markup that starts at at.
  size_t Markup(size_t at) {
    const std::string_view rest = text_.substr(at);
    if (rest.starts_with("<!--")) return Past(at + 4, "-->");
    if (rest.starts_with("<![CDATA[")) return Past(at + 9, "]]>");
    if (rest.starts_with("<?")) return Past(at + 2, "?>");
    if (rest.starts_with("<!DOCTYPE"))
      throw RecordRefusal{LineAt(at), "",
                          "has a document type declaration, which a statement file never has"};
    return Tag(at);
  }

  size_t Past(size_t from, std::string_view end) const {
    const size_t found = text_.find(end, from);
    return found == std::string_view::npos ? text_.size() : found + end.size();
  }

  // Each attribute has its "=" outside the quotes of the values. No value holds a "<",
  // and the parser, which refuses one there, goes on from it: so does the scan.
  size_t Tag(size_t at) {
    int attributes = 0;
    char quote = 0;
    for (size_t i = at + 1; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '<') return i;
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        return i + 1;
      } else if (c == '=') {
        Count(at, i, ++attributes);
      }
    }
    return text_.size();
  }

  void Count(size_t tag, size_t equals, int attributes) {
    if (attributes > kMostAttributes)
      throw RecordRefusal{LineAt(tag), ElementAt(tag),
                          "has more than " + std::to_string(kMostAttributes) +
                              " attributes, which no element of a statement file has"};
    const std::string_view name = NameBefore(equals);
    if (name != "xmlns" && !name.starts_with("xmlns:")) return;
    if (++namespaces_ > kMostNamespaces)
      throw RecordRefusal{LineAt(tag), ElementAt(tag),
                          "declares more than " + std::to_string(kMostNamespaces) +
                              " namespaces in the file, and a statement file declares a few"};
  }

  // The parser allows spaces between an attribute's name and its "=".
  std::string_view NameBefore(size_t equals) const {
    const size_t end = text_.find_last_not_of(" \t\r\n", equals - 1);
    const size_t start = text_.find_last_of(" \t\r\n\"'=<>", end);
    return text_.substr(start + 1, end - start);
  }

  std::string ElementAt(size_t tag) const {
    const size_t end = std::min(text_.find_first_of(" \t\r\n/>=\"'", tag + 1), text_.size());
    return text::EscapedText(text_.substr(tag + 1, std::min(end - tag - 1, kLongestShown)));
  }

  int LineAt(size_t at) const {
    return 1 + static_cast<int>(
                   std::count(text_.begin(), text_.begin() + static_cast<ptrdiff_t>(at), '\n'));
  }

  std::string_view text_;
  int namespaces_ = 0;
};

}  // namespace

void CheckStatementMarkup(std::string_view text) {
  MarkupScan(text).Run();
}

}  // namespace velmora
