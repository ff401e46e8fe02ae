/*
 * Shows the ranks of the player's room, scrolls to the player's own row and plays the crown
 * display. Opening requests the list; its arrival builds the rows, sets up the pinned copy and
 * starts the scrolling. Waiting awards open the reward page on top, and its removal runs the crown
 * display again. Closing clears the loading state and the pointer to the own row, which the
 * delayed scroll checks before it goes on.
 */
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
#include "game/tournament/pages/hover_cell.h"
#include "game/tournament/pages/ui_champion_rank_item.h"
#include "game/tournament/season/ui_crown_show_component.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {
namespace {

constexpr double kScrollDelay = 0.2;
constexpr float kSelfRowPlace = 0.75F;  // of the view lies below the own row's middle: it rests a quarter down

}  // namespace

ZG_REGISTER(UIChampionshipRank)

void UIChampionshipRank::OnAwake() { itemTemplate.SetActive(false); }

bool UIChampionshipRank::IsPinned() const { return static_cast<bool>(hoverCell->CopyChosen()); }

void UIChampionshipRank::OnBeginOpen(bool /*isBack*/) {
  ChampionshipManager& tournament = ChampionshipManager::Instance();
  BQAnalyReport::PutPageshow(2, ChampionshipTypeName(tournament.GetChampionshipType()), {});
  headIcon.SetSprite(GameAuthManager::Instance().GetSelfHeadIcon());
  champCountDown->Show(static_cast<int>(tournament.GetLeftTime2Ending()), {});
  networkError.SetActive(false);
  // Set before the request, because without an active tournament the callback runs inside
  // RequireRankList; set afterwards, the loading state would outlast the answer.
  loading_.emplace();
  tournament.RequireRankList(
      [this, owner = WhileOpen()](const std::vector<UserRank>& list) {
        // The answer may come after the page has closed, so the owner is checked before anything
        // of the page is touched.
        if (owner.IsAlive()) OnRankList(list);
      },
      kListTimeoutSeconds);
}

void UIChampionshipRank::OnRankList(const std::vector<UserRank>& list) {
  loading_.reset();
  // Kept as a copy because the pinned row is filled from it later, while scrolling, when the
  // callback's argument is gone.
  list_ = list;
  const int rankNo = ChampionshipManager::Instance().GetRankNo();
  BuildRows(list);
  // Called after BuildRows so that the rows are there to measure. The rank serves as the 1-based
  // row index, which relies on the list being in rank order; rank 0 pins nothing.
  hoverCell->SetChooseIndex(rankNo);
  hoverCell->AddShowCallback([this, rankNo](const Node& cell) {
    // The rank comes from the manager and not from this list, so it can be 0 or exceed the rows
    // received.
    if (rankNo < 1 || rankNo > static_cast<int>(list_.size())) return;
    if (auto* item = cell.GetInChildren<UIChampionRankItem>())
      item->Refresh(list_[static_cast<std::size_t>(rankNo) - 1]);
  });
  networkError.SetActive(list.empty());
}

void UIChampionshipRank::BuildRows(const std::vector<UserRank>& list) {
  for (const Node& child : content.Children())
    if (child != itemTemplate) child.DestroyImmediate();
  rows_.clear();
  // The old rows have just been destroyed, so the pointer must not outlive them; it stays null if
  // the player isn't in the list.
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
  // Gives the new rows their places, which ScrollToSelf reads after its delay.
  content.RebuildLayout();
  EventDispatcher::TriggerEvent(EventKey::E_GUIDE_TOUR_CHANGENAME);
  if (ChampionshipManager::Instance().HaveUnClaimedReward()) PageManager::Instance().OpenUI(UiName::UI_TOUR_REWARD);
  Run(ScrollToSelf());
}

Task UIChampionshipRank::ScrollToSelf() {
  if (!selfRankItem) co_return;
  co_await Wait(kScrollDelay);
  // Checked again because closing the page during the delay clears the pointer.
  if (!selfRankItem) co_return;
  // The normalised position, 1 at the top, that puts the own row's middle a quarter down the view. Rows that fit
  // leave nothing to scroll.
  const Node& row = selfRankItem->node();
  const float contentHeight = scrollRect.Content().Value("height").toFloat();
  const float viewHeight = scrollRect.Value("height").toFloat();
  const float middle = row.Value("y").toFloat() + row.Value("height").toFloat() / 2;
  // Besides having nothing to scroll, equal heights would make the divisor below zero.
  if (contentHeight <= viewHeight) co_return;
  // With a content of 2000, a view of 800 and a middle at 1000 this gives (2000 - 1000 - 600) /
  // 1200, about 0.33. The content is then scrolled by 800 and the middle rests at 200, a quarter
  // of the view. Rows near either end go beyond the range and are clamped: a middle at 100 gives
  // 1.08, so 1.
  scrollRect.SetNormalizedPosition(
      std::clamp((contentHeight - middle - kSelfRowPlace * viewHeight) / (contentHeight - viewHeight), 0.0F, 1.0F));
}

// The crown points of the last claim fly in, if there are any; the display stays for the season's crown.
Task UIChampionshipRank::ShowCrown() {
  if (!crownShowComponent) co_return;
  // Lives in the coroutine's frame, so it is held across the wait below and released when the
  // display has finished.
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
  ADManager::Instance().SetBannerActive(false, "UIChampionshipRank.OnOpened");
}

void UIChampionshipRank::OnRefreshName() const {
  if (selfRankItem) selfRankItem->SetName(GameAuthManager::Instance().GUserProfile().LocalName());
}

void UIChampionshipRank::OnCoverPageRemove(const QString& pageName) {
  // The claim is made on the reward page, so its crown points can be shown once that page has
  // gone.
  if (pageName == UiName::UI_TOUR_REWARD) Run(ShowCrown());
}

void UIChampionshipRank::OnBeginClose() {
  loading_.reset();
  selfRankItem = nullptr;
}

}  // namespace zg
