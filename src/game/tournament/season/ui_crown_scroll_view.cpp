#include "game/tournament/season/ui_crown_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg {

ZG_REGISTER(UICrownScrollView)

void UICrownScrollView::OnCreate() {
  delay_ = returnDelay;
  list->currentChanged.Connect(this, [this](int index) { OnSelectedChanged(index); });
  list->cellMoved.Connect(this, [](const Node& cell, float distance) { PlaceCell(cell, distance); });
  list->View().OnScrolled(this, [this] {
    if (Listner) Listner(Position());
  });
  list->View().OnBeginDrag(this, [this] { isDrag_ = true; });
  list->View().OnEndDrag(this, [this] { isDrag_ = false; });
}

void UICrownScrollView::UpdateData(std::vector<CrownConfig> rows) {
  rows_ = std::move(rows);
  list->Show(static_cast<int>(rows_.size()), [this](const Node& cell, int index) { FillCell(cell, index); });
}

void UICrownScrollView::Refresh() { list->Refresh(); }
void UICrownScrollView::JumpTo(int index) { list->JumpTo(index); }
Tween UICrownScrollView::ScrollTo(int index, float seconds) { return list->ScrollTo(index, seconds); }
float UICrownScrollView::Position() const { return list->Position(); }

// The cell shows the season's own crown of its level; crowns above the player's are grey.
void UICrownScrollView::FillCell(const Node& cell, int index) const {
  const Node holder = cell.Find(kCrownHolder);
  holder.DestroyChildren();
  const int seasonId = SeasonData ? SeasonData->SeasonId : 0;
  const CrownConfig& row = rows_.at(static_cast<std::size_t>(index));
  const Node crown = TournamentSeasonManager::Instance().GetCrownIcon(seasonId, row.CrownLevel, holder);
  if (const Image image = crown.Find("Image")) image.SetGrey(SeasonData && row.CrownLevel > SeasonData->CrownLevel);
}

// Cells shrink and fade away from the middle.
void UICrownScrollView::PlaceCell(const Node& cell, float distance) {
  const float away = std::min(std::abs(distance), 2.0F);
  cell.SetScale(1 - 0.22F * away);
  cell.SetAlpha(1 - 0.3F * away);
}

void UICrownScrollView::OnSelectedChanged(int index) {
  curSelected_ = index;
  if (index == lastTriger) return;
  lastTriger = index;
  EventDispatcher::TriggerEvent(EventKey::E_TournamentSeasonCrownCellEnter, index);
}

void UICrownScrollView::Update() {
  const float offset = list->View().Offset();
  const bool isStopMoving = offset == lastOffset_ && !list->View().IsMoving();
  lastOffset_ = offset;
  if (particle) {
    const Animator glow(particle);
    const bool on = !isDrag_ && isStopMoving && curSelected_ != 0;
    glow.SetBool("on", on);
    glow.SetBool("off", !on);
  }
  if (!isStopMoving || Lock || !SeasonData || isDrag_) {
    delay_ = returnDelay;
    return;
  }
  delay_ -= Time::Delta();
  if (delay_ > 0) return;
  delay_ = returnDelay;
  if (curSelected_ != SeasonData->CrownLevel) ScrollTo(SeasonData->CrownLevel, returnTime);
}

}  // namespace zg
