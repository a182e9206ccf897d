#include "ui/notice_box.h"

namespace velmora::ui {

void ShowNotice(Kit& kit, std::string_view text) {
  // Eight rows of 66 leave room for the longest refusal of a file with its path.
  kit.AlertBox(3, text, 8, 7, 17, 72, "OK", "", "");
}

}  // namespace velmora::ui
