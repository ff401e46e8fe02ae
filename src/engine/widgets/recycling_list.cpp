/*
 * Shows a list of any length with only as many nodes as the view has needed at once. Each scroll
 * runs Arrange, which parks the cells that left the view in spare_, then places and fills nodes
 * for those that came in. Refresh parks everything first, so that Arrange fills every cell in view
 * anew. In a carousel the end of a drag or flick only sets snapDue_, and the next LateUpdate
 * starts the snap.
 */
#include "engine/widgets/recycling_list.h"

#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(RecyclingList)

void RecyclingList::OnCreate() {
  View().OnScrolled(this, [this] { Arrange(); });
  View().OnBeginDrag(this, [this] {
    scroll_.Kill();
    dragStartIndex_ = CurrentIndex();
  });
  View().OnEndDrag(this, [this] { snapDue_ = carousel; });
  // A movement that ends while a ScrollTo tween runs asks for no snap, since the tween already has
  // its target.
  View().On("movementEnded", this, [this] { snapDue_ = snapDue_ || (carousel && !scroll_.IsActive()); });
}

void RecyclingList::LateUpdate() {
  if (View().Size() != arrangedSize_) Refresh();
  if (snapDue_) Snap();
}

void RecyclingList::Show(int count, Fill fill) {
  count_ = std::max(count, 0);
  fill_ = std::move(fill);
  Refresh();
}

void RecyclingList::Refresh() {
  for (const auto& [index, shown] : std::exchange(shown_, {})) Park(shown);
  arrangedSize_ = View().Size();
  // Rounded up, so that 7 cells in 3 columns take 3 rows.
  const int rows = (count_ + columns - 1) / columns;
  // No spacing follows the last row: 3 rows of 140 with spacing 12 take 3 * 152 - 12 = 444. The
  // max keeps an empty list from getting a negative length.
  const float length = std::max(static_cast<float>(rows) * Pitch() - spacing, 0.f) + 2 * Margin();
  View().Content().SetSize(View().IsHorizontal() ? Vec2{length, arrangedSize_.y} : Vec2{arrangedSize_.x, length});
  if (View().Offset() > View().MaxOffset()) View().SetOffset(View().MaxOffset());
  Arrange();
}

Node RecyclingList::CellAt(int index) const { return shown_.contains(index) ? shown_.at(index) : Node(); }

float RecyclingList::Position() const { return (View().Offset() - OffsetFor(0)) / Pitch(); }

int RecyclingList::CurrentIndex() const { return std::clamp(qRound(Position()) * columns, 0, std::max(count_ - 1, 0)); }

void RecyclingList::JumpTo(int index) {
  scroll_.Kill();
  View().SetOffset(OffsetFor(index));
}

Tween RecyclingList::ScrollTo(int index, float seconds, Ease ease) {
  View().StopMovement();
  scroll_.Kill();
  // Snap relies on this to clear the flag; otherwise LateUpdate would restart the tween every
  // frame.
  snapDue_ = false;
  const float to = std::clamp(OffsetFor(index), 0.f, View().MaxOffset());
  scroll_ = Tween::Value(this, View().Offset(), to, seconds, [this](float offset) { View().SetOffset(offset); });
  return scroll_.SetEase(ease);
}

void RecyclingList::Arrange() {
  const float start = View().Offset() - Margin();
  // With a pitch of 152, no margin, an offset of 400 and a view of 600, rows 2 up to but not
  // including 7 are in view.
  const int first = std::max(static_cast<int>(std::floor(start / Pitch())), 0) * columns;
  const int end = std::min(static_cast<int>(std::ceil((start + ViewLength()) / Pitch())) * columns, count_);
  std::erase_if(shown_, [&](const auto& entry) {
    const bool gone = entry.first < first || entry.first >= end;
    if (gone) Park(entry.second);
    return gone;
  });
  for (int index = first; index < end; ++index) {
    if (shown_.contains(index)) continue;
    if (spare_.empty()) spare_.push_back(cell.Clone(View().Content()));
    const Node taken = shown_[index] = spare_.back();
    spare_.pop_back();
    Place(taken, index);
    taken.SetActive(true);
    fill_(taken, index);
  }
  // Walks a copy, because a listener may scroll the list and so change shown_.
  for (const auto& [index, shown] : std::map(shown_)) {
    const int row = index / columns;
    cellMoved(shown, static_cast<float>(row) - Position());
  }
  if (count_ > 0 && std::exchange(current_, CurrentIndex()) != CurrentIndex()) currentChanged(current_);
}

void RecyclingList::Park(const Node& cellNode) {
  cellNode.SetActive(false);
  spare_.push_back(cellNode);
}

void RecyclingList::Place(const Node& cellNode, int index) const {
  const auto [row, column] = std::div(index, columns);
  const Vec2 size = View().Content().Size();
  const float along = Margin() + static_cast<float>(row) * Pitch() + cellSize / 2;
  // A share of the content's breadth, measured from its middle: the first of 3 columns gives -1/3,
  // the second 0.
  const float across = (static_cast<float>(column) + 0.5f) / static_cast<float>(columns) - 0.5f;
  cellNode.SetLocalPosition(View().IsHorizontal() ? Vec2{along - size.x / 2, -across * size.y}
                                                  : Vec2{across * size.x, size.y / 2 - along});
}

// A short drag is enough to turn to the neighbour.
void RecyclingList::Snap() {
  constexpr float kTurningDrag = 0.12f;
  constexpr float kSnapSeconds = 0.3f;
  const float dragged = Position() - static_cast<float>(dragStartIndex_);
  // With one column, a drag of 0.2 rows from cell 3 still has 3 as the nearest, so it turns to 4.
  // Past half a row the nearest cell has already changed and is taken as it is.
  const bool turns = CurrentIndex() == dragStartIndex_ && std::abs(dragged) > kTurningDrag;
  ScrollTo(turns ? dragStartIndex_ + (dragged > 0 ? 1 : -1) : CurrentIndex(), kSnapSeconds);
}

float RecyclingList::ViewLength() const { return View().IsHorizontal() ? View().Size().x : View().Size().y; }

float RecyclingList::Margin() const { return carousel ? (ViewLength() - cellSize) / 2 : 0; }

float RecyclingList::OffsetFor(int index) const {
  const int row = index / columns;
  // In a carousel the margin cancels the last term, so row 0 lies at offset 0.
  return Margin() + static_cast<float>(row) * Pitch() - (ViewLength() - cellSize) / 2;
}

}  // namespace zg
