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

// Where the highlight goes after a move: above the last row it wraps to the return
// line, above the return line it stays there.
int NormalizedItem(const ItemList& list, int item, bool movedDown);

// Runs until Enter on the return line, Esc, or a choice on the menu bar (which the
// shell carries out once the screen is closed).
void RunItemList(ui::Kit& kit, const ItemList& list);

// Esc and a pending menu choice end every input screen that offers them.
inline bool LeavesScreen(int16_t event) {
  return event == ui::kEventEsc || event == ui::kEventMenuChoice;
}

}  // namespace velmora
