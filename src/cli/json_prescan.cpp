#include "cli/json_prescan.h"

#include <vector>

#include "cli/plan_text_place.h"

namespace velmora {
namespace {

// An object or array not yet closed, and for an object the last key read in it.
struct Open {
  bool object = false;
  bool awaitingKey = false;
  std::string key;
};

// The field that the deep value lies in: a top-level key, with the age when that key's
// value is a table.
std::string FieldOf(const std::vector<Open>& open) {
  if (open.empty() || !open[0].object || open[0].key.empty()) return "";
  if (open.size() > 1 && open[1].object && !open[1].key.empty())
    return FieldName(open[0].key, open[1].key) + ": ";
  return FieldName("", open[0].key) + ": ";
}

// Walks the text as far as a JSON reader would see its structure; strings are passed
// over whole, so brackets within them count for nothing. Text that is not JSON is left
// to the reader to place.
class Prescan {
 public:
  explicit Prescan(std::string_view text) : text_(text) {}

  std::optional<std::string> Run() {
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '\0') return At(i, "not valid JSON: a NUL byte");
      if (inString_) {
        String(i);
      } else if (c == '"') {
        inString_ = true;
        stringStart_ = i + 1;
      } else if (c == '{' || c == '[') {
        if (open_.size() == kDeepestNesting)
          return At(i, FieldOf(open_) + "is nested more than " + std::to_string(kDeepestNesting) +
                           " levels deep");
        open_.push_back({c == '{', c == '{', ""});
      } else if ((c == '}' || c == ']') && !open_.empty()) {
        open_.pop_back();
      } else if (c == ',' && !open_.empty()) {
        open_.back().awaitingKey = open_.back().object;
      } else if (c == ':' && !open_.empty()) {
        open_.back().awaitingKey = false;
      }
    }
    return std::nullopt;
  }

 private:
  void String(size_t& i) {
    if (text_[i] == '\\') {
      // The escaped character is passed over, unless it is the NUL the loop must see.
      if (i + 1 < text_.size() && text_[i + 1] != '\0') ++i;
      return;
    }
    if (text_[i] != '"') return;
    inString_ = false;
    if (!open_.empty() && open_.back().awaitingKey)
      open_.back().key = std::string(text_.substr(stringStart_, i - stringStart_));
  }

  std::string At(size_t index, const std::string& rule) const {
    return Position(text_, index + 1) + ": " + rule;
  }

  std::string_view text_;
  std::vector<Open> open_;
  bool inString_ = false;
  size_t stringStart_ = 0;
};

}  // namespace

std::optional<std::string> PrescanProblem(std::string_view text) {
  return Prescan(text).Run();
}

}  // namespace velmora
