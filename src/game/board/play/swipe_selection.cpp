/*
 * Follows one pointer from press to release and keeps the tiles between the first one touched and
 * the finger. Press and drag both go through OnMouseDown, which sets the origin; drags then
 * rebuild the whole line from that origin, and OnMouseHover updates the highlights and emits the
 * letters. Release and Drop empty the selection before they emit their signal, so listeners find
 * none in progress.
 */
#include "game/board/play/swipe_selection.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"

namespace zg {
namespace {

/// The pitch rises with the length of the selection.
void PlayHoverSound(size_t tilesBefore) {
  const int lowest = static_cast<int>(AudioName::word_hover_0);
  const int highest = static_cast<int>(AudioName::word_hover_8);
  // Needs the hover sounds to be consecutive in the enum; from 8 earlier tiles on, the pitch stays
  // at the highest.
  AudioManager::Instance().PlaySound(static_cast<AudioName>(std::min(lowest + static_cast<int>(tilesBefore), highest)));
}

}  // namespace

ZG_REGISTER(SwipeSelection)

void SwipeSelection::OnCreate() {
  area.OnPress(this, std::bind_front(&SwipeSelection::OnPointerDown, this));
  area.OnDrag(this, std::bind_front(&SwipeSelection::OnPointerDrag, this));
  area.OnRelease(this, [this](const PointerEvent&) { OnMouseUp(); });
}

void SwipeSelection::OnPointerDown(const PointerEvent& event) {
  if (event.touchCount > 1 || tiles->CellRoot().ToLocal(event.position).y < 0) return;
  curPointerId_ = event.pointerId;
  OnMouseDown(event.hit);
}

void SwipeSelection::OnPointerDrag(const PointerEvent& event) {
  if (event.touchCount > 1 || event.pointerId != curPointerId_ || !event.hit) return;
  if (isStrict_ && !area.Contains(event.hit)) return;
  // A finger that came down beside the tiles starts its selection on the first that it meets.
  OnMouseDown(event.hit);
  // LineTowards reads the first selected tile, so a drag that has not met one must end here.
  if (!IsMouseDown()) return;

  CellList line = LineTowards(tiles->CellRoot().ToLocal(event.position));
  if (line != selectedList_) OnMouseHover(std::move(line));
}

void SwipeSelection::OnMouseDown(const Node& hit) {
  Cell* cell = hit.GetInParents<Cell>();
  // A tile that the grid no longer holds at its own slot cannot start a selection.
  if (IsMouseDown() || !cell || tiles->GetCell(cell->GetSlot()) != cell) return;
  OnMouseHover({cell});
}

CellList SwipeSelection::LineTowards(Vec2 point) const {
  const Slot origin = selectedList_.front()->GetSlot();
  const Slot target = tiles->Layout().TransformPointRelativeToMap2Pos(point);
  const Vec2 offset = point - tiles->Layout().PositionOf(origin);
  // The longer offset decides the axis, and a tie goes to horizontal.
  const bool isVertical = std::abs(offset.y) > std::abs(offset.x);
  const int distance = isVertical ? target.row - origin.row : target.column - origin.column;

  using enum WordOrientation;
  const WordOrientation forwards = isVertical ? Up : Right;
  CellList line;
  for (int step = 0; step <= std::abs(distance); ++step) {
    // From column 4 to a target in column 1 the steps are 0, -1, -2 and -3; a gap at column 2 ends
    // the line after columns 4 and 3.
    Cell* cell = tiles->GetCell(StepFrom(origin, forwards, distance > 0 ? step : -step));
    if (!cell) break;
    line.emplace_back(cell);
  }
  return line;
}

void SwipeSelection::OnMouseHover(CellList line) {
  PlayHoverSound(selectedList_.size());
  for (const auto& cell : selectedList_) {
    if (std::ranges::count(line, cell) == 0) cell->SetHoverState(false, false);
  }
  selectedList_ = std::move(line);
  for (const auto& cell : selectedList_) cell->SetHoverState(true, false);
  changed(LettersOf(selectedList_));
}

void SwipeSelection::OnMouseUp() {
  curPointerId_ = 0;
  if (!IsMouseDown()) return;
  Swipe swipe{std::exchange(selectedList_, {})};
  for (const auto& cell : swipe.cells) cell->SetHoverState(false, true);
  const Slot first = swipe.cells.front()->GetSlot();
  const Slot last = swipe.cells.back()->GetSlot();
  // A single tile counts as neither horizontal nor reversed.
  swipe.isHorizontal = first.column != last.column;
  swipe.isReverse = last.column < first.column || last.row > first.row;
  released(swipe);
}

void SwipeSelection::Drop() {
  if (!IsMouseDown()) return;
  // Tiles that carry the spyglass mark stay lit.
  for (const auto& cell : std::exchange(selectedList_, {})) cell->SetHoverState(cell->HintFind(), false);
  dropped();
}

}  // namespace zg
