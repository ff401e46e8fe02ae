/*
 * Feeds season crown rows into a recycling list and turns the list's signals into state: the
 * middle index, the drag, and whether the list moved. OnCreate does the wiring, so a scroll passes
 * through UpdatePosition, which counts it and tells Listner. Update reads that count once a frame
 * and from it decides on the highlight and on gliding back to the season's crown level.
 */
#include "game/tournament/season/ui_crown_scroll_view.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/tournament/season/ui_crown_cell.h"

namespace zg {

ZG_REGISTER(UICrownScrollView)

void UICrownScrollView::OnCreate() {
  delay = returnDelay;
  list->currentChanged.Connect(this, [this](int index) { OnSelectedChanged(index); });
  list->cellMoved.Connect(this, [this](const Node& cell, float distance) { MoveCell(cell, distance); });
  list->View().OnScrolled(this, [this] { UpdatePosition(Position()); });
  list->View().OnBeginDrag(this, [this] { OnDrag(); });
  list->View().OnEndDrag(this, [this] { OnPointerUp(1); });
}

void UICrownScrollView::UpdateData(std::vector<CrownConfig> rows) {
  // rows_ is set before Show, because FillCell reads it by index and at() throws past its end.
  rows_ = std::move(rows);
  list->Show(static_cast<int>(rows_.size()), [this](const Node& cell, int index) { FillCell(cell, index); });
}

void UICrownScrollView::Refresh() { list->Refresh(); }
void UICrownScrollView::JumpTo(int index) { list->JumpTo(index); }
Tween UICrownScrollView::ScrollTo(int index, float seconds) { return list->ScrollTo(index, seconds); }
float UICrownScrollView::Position() const { return list->Position(); }

void UICrownScrollView::FillCell(const Node& cell, int index) const {
  auto* crownCell = cell.GetInChildren<UICrownCell>();
  if (!crownCell) return;
  crownCell->Index = index;
  crownCell->Context = this;
  crownCell->OnUpdateContent(rows_.at(static_cast<std::size_t>(index)));
}

// The list tells how many cells a cell stands from the middle; the cell wants its place from edge to edge.
void UICrownScrollView::MoveCell(const Node& cell, float distance) const {
  auto* crownCell = cell.GetInChildren<UICrownCell>();
  const float width = list->View().Value(list->View().IsHorizontal() ? "width" : "height").toFloat();
  if (!crownCell || width <= 0) return;
  const float pitch = list->property("cellSize").toFloat() + list->property("spacing").toFloat();
  // 0.5 is the middle: with a pitch of 260 in a view 1000 wide, a cell one step along gets 0.76.
  crownCell->UpdatePosition(0.5F + distance * pitch / width);
}

void UICrownScrollView::UpdatePosition(float position) {
  ++frame;
  if (Listner) Listner(position);
}

void UICrownScrollView::OnSelectedChanged(int index) { curSelected = index; }

void UICrownScrollView::OnDrag() { isDrag = true; }

void UICrownScrollView::OnPointerUp(int touchCount) {
  if (touchCount >= 2) return;
  isDrag = false;
  ShowHighlight();
}

void UICrownScrollView::ShowHighlight() const {
  if (!particle) return;
  const Animator glow(particle);
  // Index 0 does not light up, nor does a list that moves or is dragged.
  const bool on = !isDrag && isStopMoving && curSelected != 0;
  glow.SetBool("on", on);
  glow.SetBool("off", !on);
}

void UICrownScrollView::Update() {
  // lastFrame is 0 here, so the list counts as resting when UpdatePosition has not run since the
  // previous Update.
  isStopMoving = frame == lastFrame;
  frame = 0;
  lastFrame = 0;
  ShowHighlight();
  // The pause before the glide back runs while the list rests, also under a finger that holds it still.
  if (!isStopMoving || Lock || !SeasonData) {
    delay = returnDelay;
    return;
  }
  delay -= static_cast<float>(Time::Delta());
  if (delay > 0) return;
  // Rearmed before the glide, so the next try is a full returnDelay away.
  delay = returnDelay;
  if (curSelected != SeasonData->CrownLevel) ScrollTo(SeasonData->CrownLevel, returnTime);
}

}  // namespace zg
