/*
 * Watches one row of a scroll view and pins a copy of it to the edge past which it has been
 * scrolled. SetUp waits for rows, works out the limits and connects OnScroll, which then chooses
 * between Pin and Unpin at each movement.
 */
#include "game/tournament/pages/hover_cell.h"

#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(HoverCell)

void HoverCell::OnStart() { setUp_ = StartTask(SetUp()); }

void HoverCell::SetChooseIndex(int index) {
  chosenCellIndex = index;
  // Ends a set-up that may still be waiting for rows, so two don't run side by side.
  setUp_.Stop();
  setUp_ = StartTask(SetUp());
}

// Waits for the rows, measures the chosen one against the view, and from then on follows the scrolling.
Task HoverCell::SetUp() {
  cellParent = scrollView.Content();
  while (!cellParent || cellParent.Children().empty()) {
    co_await NextFrame();
    cellParent = scrollView.Content();
  }
  chosenCell = RowAt(chosenCellIndex);
  const float h = chosenCell ? chosenCell.Value("height").toFloat() : 0;
  const float H = scrollView.Value("height").toFloat();
  upPosY = 0;
  // The lowest top at which the row is still whole: a view of 600 and a row of 100 give 500.
  downPosY = H - h;
  // SetUp runs again for a new index, but the handler must be connected once.
  if (!std::exchange(listening_, true)) scrollView.OnScrolled(this, [this] { OnScroll(); });
}

Node HoverCell::RowAt(int index) const {
  const std::vector<Node> rows = cellParent ? cellParent.Children() : std::vector<Node>{};
  if (index < 1 || index > static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(index) - 1];
}

void HoverCell::OnScroll() {
  if (!cellParent || cellParent.Children().empty()) return;
  chosenCell = RowAt(chosenCellIndex);
  if (!chosenCell) return Unpin();  // an index outside the rows pins nothing
  const bool horizontal = scrollView.IsHorizontal();
  const float x = chosenCell.Value("x").toFloat() - (horizontal ? scrollView.Offset() : 0);
  // A row at 900 with an offset of 300 stands at 600; with a limit of 500 it is pinned at the
  // bottom.
  const float y = chosenCell.Value("y").toFloat() - (horizontal ? 0 : scrollView.Offset());
  if (y > downPosY) {
    Pin(x, downPosY);
  } else if (y < upPosY) {
    Pin(x, upPosY);
  } else {
    Unpin();
  }
}

void HoverCell::Pin(float x, float y) {
  if (!copyChosen) {
    copyChosen = cellTemplate.Clone(viewport);
    copyChosen.SetActive(true);
  }
  copyChosen.Set("x", x);
  copyChosen.Set("y", y);
  if (OnShow) OnShow(copyChosen);
}

void HoverCell::Unpin() {
  if (copyChosen) copyChosen.DestroyImmediate();
  // Clearing the handle makes the next Pin clone afresh and CopyChosen report none.
  copyChosen = {};
}

}  // namespace zg
