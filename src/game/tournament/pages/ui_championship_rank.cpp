#include "game/tournament/pages/ui_championship_rank.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/host/native_bridge.h"
#include "game/online/account/game_auth_manager.h"
#include "game/shop/ad_manager.h"
#include "game/tournament/championship_manager.h"
#include "game/tournament/pages/ui_champion_rank_item.h"
#include "game/tournament/season/ui_crown_show_component.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

constexpr double kScrollDelay = 0.2;
constexpr float kSelfRowPlace = 0.25F;  // the own row rests a quarter down the view

}  // namespace

ZG_REGISTER(UIChampionshipRank)

void UIChampionshipRank::OnAwake() {
  itemTemplate.SetActive(false);
  pinnedItem.SetActive(false);
  scrollRect.OnScrolled(this, [this] { UpdatePin(); });
}

void UIChampionshipRank::OnBeginOpen(bool /*isBack*/) {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  BQAnalyReport::PutPageshow(2, ChampionshipTypeName(tournament.GetChampionshipType()), {});
  headIcon.SetSprite(GameAuthManager::Instance().GetSelfHeadIcon());
  champCountDown->Show(static_cast<int>(tournament.GetLeftTime2Ending()), {});
  networkError.SetActive(false);
  loading_.emplace();
  tournament.RequireRankList(
      [this, owner = WhileOpen()](const std::vector<UserRank>& list) {
        if (owner.IsAlive()) OnRankList(list);
      },
      kListTimeoutSeconds);
}

void UIChampionshipRank::OnRankList(const std::vector<UserRank>& list) {
  loading_.reset();
  list_ = list;
  chosenIndex_ = ChampionshipManager::Instance().GetRankNo();
  BuildRows(list);
  networkError.SetActive(list.empty());
  UpdatePin();
}

void UIChampionshipRank::BuildRows(const std::vector<UserRank>& list) {
  for (const Node& child : content.Children())
    if (child != itemTemplate) child.DestroyImmediate();
  rows_.clear();
  selfRankItem = nullptr;
  const QString self = NativeBridge::GetUserId();
  for (const UserRank& row : list) {
    const Node made = itemTemplate.Clone(content);
    made.SetActive(true);
    auto* item = made.GetInChildren<UIChampionRankItem>();
    item->Refresh(row);
    rows_.push_back(item);
    if (row.uuid == self) selfRankItem = item;
  }
  content.RebuildLayout();
  EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_CHANGENAME);
  if (ChampionshipManager::Instance().HaveUnClaimedReward()) PageManager::Instance().OpenUI(UiName::UI_TOUR_REWARD);
  Run(ScrollToSelf());
}

Task UIChampionshipRank::ScrollToSelf() {
  if (!selfRankItem) co_return;
  co_await Wait(kScrollDelay);
  if (!selfRankItem) co_return;
  // Rows that fit leave nothing to scroll, and the offset stays 0.
  const Node& row = selfRankItem->node();
  const float middle = row.Value("y").toFloat() + row.Value("height").toFloat() / 2;
  const float offset = middle - kSelfRowPlace * scrollRect.Value("height").toFloat();
  scrollRect.SetOffset(std::clamp(offset, 0.0F, scrollRect.MaxOffset()));
  UpdatePin();
}

// The own row, when scrolled out of view, is shown by a copy at the edge it left by.
void UIChampionshipRank::UpdatePin() {
  if (chosenIndex_ < 1 || chosenIndex_ > static_cast<int>(rows_.size())) {
    pinnedItem.SetActive(false);
    return;
  }
  const Node row = rows_[static_cast<std::size_t>(chosenIndex_) - 1]->node();
  const float top = row.Value("y").toFloat() - scrollRect.Offset();
  const float height = row.Value("height").toFloat();
  const float viewHeight = scrollRect.Value("height").toFloat();
  const bool above = top < 0;
  const bool below = top + height > viewHeight;
  if (!above && !below) {
    pinnedItem.SetActive(false);
    return;
  }
  pinnedItem.SetActive(true);
  pinnedItem.Set("y", above ? 0.0F : viewHeight - height);
  if (auto* pinned = pinnedItem.GetInChildren<UIChampionRankItem>())
    pinned->Refresh(list_[static_cast<std::size_t>(chosenIndex_) - 1]);
}

// The crown points of the last claim fly in, if there are any; the display stays for the season's crown.
Task UIChampionshipRank::ShowCrown() {
  if (!crownShowComponent) co_return;
  const InputLock lock;
  co_await crownShowComponent->OpenOnTourRewarded();
}

void UIChampionshipRank::OnOpened(bool /*isBack*/) {
  Run(ShowCrown());
  Listen(EventKey::E_TournamentSeasonCrownCellEnter, [](int /*cell*/) {
    NativeBridge::ShakeSlight();
    AudioManager::Instance().PlaySound(AudioName::tick);
  });
  Listen(EventKey::E_RefreshInfoName, [this] { OnRefreshName(); });
  ADManager::Instance().SetBannerActive(false);
}

void UIChampionshipRank::OnRefreshName() const {
  if (selfRankItem) selfRankItem->SetName(GameAuthManager::Instance().GUserProfile().LocalName());
}

void UIChampionshipRank::OnCoverPageRemove(const QString& pageName) {
  if (pageName == UiName::UI_TOUR_REWARD) Run(ShowCrown());
}

void UIChampionshipRank::OnBeginClose() {
  loading_.reset();
  selfRankItem = nullptr;
}

}  // namespace zg
