#include "ui/notice_box.h"

namespace velmora::ui {

int16_t AskInNotice(Kit& kit, std::string_view text, std::string_view first,
                    std::string_view second) {
  // Eight rows of 66 leave room for the longest refusal of a file with its path.
  return kit.AlertBox(3, text, 8, 7, 17, 72, first, second, "");
}

void ShowNotice(Kit& kit, std::string_view text) {
  AskInNotice(kit, text, "OK", "");
}

}  // namespace velmora::ui
