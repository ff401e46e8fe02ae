#include "game/tournament/season/ui_crown_cell.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/tournament/season/ui_crown_scroll_view.h"
#include "game/tournament/tournament_season_manager.h"

namespace zg {

ZG_REGISTER(UICrownCell)

// The cell keeps the crown that it made first and gives its picture the art of each level that it shows.
void UICrownCell::OnUpdateContent(const CrownConfig& row) {
  Node crown = crownIcon.Find(kCrownName);
  if (!crown) {
    crown = Scene::Instantiate(kCommonCrownRoot + row.CrownIcon, crownIcon);
    if (!crown) return;
    crown.SetName(kCrownName);
  }
  const int seasonId = Context && Context->SeasonData ? Context->SeasonData->SeasonId : 0;
  if (const Image image = crown.Find("Image")) {
    image.SetSprite(TournamentSeasonManager::Instance().GetCrownSprite(seasonId, row.CrownLevel));
    image.SetNativeSize();
  }
}

void UICrownCell::UpdatePosition(float position) {
  currentPosition = position;
  ShowPosition();
  const bool reached = (position >= 0.5F && lastPosition > 0.3F && lastPosition < 0.5F) ||
                       (position > 0.3F && lastPosition > 0.5F && position <= 0.5F);
  if (reached && Index != lastTriger) {
    lastTriger = Index;
    EventDispatcher::TriggerEvent(EventKey::E_TournamentSeasonCrownCellEnter, Index);
  }
  lastPosition = position;
}

// The look holds the moment of the state that matches the place; a cell past an edge looks as at that edge.
void UICrownCell::ShowPosition() const {
  if (animator) Animator(animator).Play(kScrollState, std::clamp(currentPosition, 0.0F, 1.0F), 0);
}

}  // namespace zg
