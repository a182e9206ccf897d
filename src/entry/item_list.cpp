#include "entry/item_list.h"

namespace velmora {
namespace {

// Above the last row the highlight wraps to the return line; above the return line it
// stays there.
int NormalizedItem(const ItemList& list, int item, bool movedDown) {
  if (item < 0) item = 0;
  if (item == list.skippedItem) item += movedDown ? 1 : -1;
  if (item > list.lastItem) item = 0;
  return item;
}

}  // namespace

void RunItemList(ui::Kit& kit, const ItemList& list) {
  int item = 0;
  bool movedDown = true;
  list.highlight(item);
  while (true) {
    kit.RunDialog(0, 0);
    const int16_t event = kit.DialogEvent(0);
    if (LeavesScreen(event, item == 0)) return;
    if (event == ui::kEventEnter) {
      list.enter(item);
    } else if (event == ui::kEventDown || event == ui::kEventUp) {
      movedDown = event == ui::kEventDown;
      item = NormalizedItem(list, item + (movedDown ? 1 : -1), movedDown);
    }
    list.highlight(item);
  }
}

}  // namespace velmora
