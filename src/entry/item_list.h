#pragma once
// The selection loop of the list screens: a return line (item 0) above value rows
// (items 1 to lastItem), a highlight moved with the arrow keys, Enter on a value row
// to enter it.

#include <functional>
#include <optional>

#include "ui/kit.h"

namespace velmora {

struct ItemList {
  int lastItem = 0;
  // A row the highlight passes over in the direction of the move.
  std::optional<int> skippedItem;
  std::function<void(int item)> highlight;
  std::function<void(int item)> enter;
};

// Runs until Enter on the return line, Esc, or a choice on the menu bar (which the
// shell carries out once the screen is closed).
void RunItemList(ui::Kit& kit, const ItemList& list);

// Enter on the return line, Esc and a pending menu choice end the list and table
// screens. A modal screen sees a menu choice only if one was left pending; it gives way
// to it rather than be handed the same event for ever.
inline bool LeavesScreen(int16_t event, bool onReturnLine) {
  return event == ui::kEventEsc || event == ui::kEventMenuChoice ||
         (event == ui::kEventEnter && onReturnLine);
}

}  // namespace velmora
