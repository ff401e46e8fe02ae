/*
 * Drives the rank page through two tasks, one that scrolls the type carousel and one that fetches
 * and shows a list. Changing the type runs the scroll, which resets the toggles and then starts
 * the refresh; a toggle or a finished login starts the refresh directly. Each refresh first hides
 * the whole panel, then ends in a notice or in rows filled from the manager's list. Starting
 * either task stops its own predecessor.
 */
#include "game/tournament/rank/ui_rank_list.h"

#include <algorithm>
#include <memory>

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/files/network_check_utility.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/tournament/rank/rank_list_manager.h"
#include "game/tournament/rank/ui_rank_item.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {

ZG_REGISTER(UIRankList)

void UIRankList::OnAwake() {
  rankItemAsset.SetActive(false);
  OnClick(lastRankListTypeButton, &UIRankList::SelectLastRankType);
  OnClick(nextRankListTypeButton, &UIRankList::SelectNextRankType);
  OnClick(fbLoginButton, &UIRankList::OnClickFBLoginButton);
  for (const Toggle& toggle : {rangeTogglePersonal, rangeToggleLabourUnion, rangeToggleFriend})
    toggle.OnChanged(this, [this](bool isOn) { OnRangeToggleChanged(isOn); });
  for (const Toggle& toggle : {locationToggleGlobal, locationToggleLocal})
    toggle.OnChanged(this, [this](bool isOn) { OnLocationToggleChanged(isOn); });
  rankListTypeScroll.OnBeginDrag(this, [this] { dragStartOffset_ = rankListTypeScroll.Offset(); });
  rankListTypeScroll.OnEndDrag(this, [this] {
    // The finger moves the headers the other way round from the offset.
    OnEndDragRankListType(dragStartOffset_ - rankListTypeScroll.Offset());
  });
  ResetRankListPanel();
}

void UIRankList::OnBeginOpen(bool /*isBack*/) { ChangeRankType(0, 0); }

void UIRankList::ChangeRankType(int pRankTypeIndex, float pScrollTime) {
  // Only level and badge points can be reached. A step past either end stays on the same type but
  // still resets the toggles and refreshes.
  mCurrentRankTypeIndex = std::clamp(pRankTypeIndex, 0, 1);
  ScrollRankListType(true, pScrollTime);
  BQAnalyReport::PutPageshow(1, mCurrentRankTypeIndex == 0 ? "LeaderboardLevel" : "LeaderboardBadgePoint", {});
}

void UIRankList::ScrollRankListType(bool pNeedRefresh, float pScrollTime) {
  // Two scrolls running together would both set the position, so the earlier one ends first.
  typeScroll_.Stop();
  typeScroll_ = Run(ScrollRankListTypeTask(pNeedRefresh, pScrollTime));
}

Task UIRankList::ScrollRankListTypeTask(bool needRefresh, float scrollTime) {
  {
    // Input is locked only within this block, so the lock is gone before the refresh takes its
    // own.
    const InputLock lock;
    rankListTypeScroll.StopMovement();
    const auto target = static_cast<float>(mCurrentRankTypeIndex);
    const float start = rankListTypeScroll.NormalizedPosition();
    // A scrollTime of 0 skips the loop, and with it the division, and the carousel jumps straight
    // to its target. Halfway through a 0.2 second step from 0 to 1 the position is 0.5.
    for (double elapsed = 0; elapsed < scrollTime; elapsed += Time::Delta()) {
      rankListTypeScroll.SetNormalizedPosition(start + (target - start) * static_cast<float>(elapsed / scrollTime));
      co_await NextFrame();
    }
    // The loop ends without having reached the full share, so the exact end position is set here.
    rankListTypeScroll.SetNormalizedPosition(target);
  }
  lastRankListTypeButton.SetActive(mCurrentRankTypeIndex != 0);
  nextRankListTypeButton.SetActive(mCurrentRankTypeIndex != 1);
  if (!needRefresh) co_return;
  // While this is false the toggle handlers update their marks but start no refresh, which leaves
  // the single one below.
  mToggleIsValid = false;
  ResetToggles();
  mToggleIsValid = true;
  RefreshRankList();
}

void UIRankList::OnEndDragRankListType(float distance) {
  rankListTypeScroll.StopMovement();
  // A drag that starts at offset 300 and ends at 150 gives 150, more than kSwipeDistance, and
  // steps back from type 1. Shorter drags, and those past an end, glide back to the current type
  // without a refresh.
  if (distance > kSwipeDistance && mCurrentRankTypeIndex > 0) return SelectLastRankType();
  if (distance < -kSwipeDistance && mCurrentRankTypeIndex <= 0) return SelectNextRankType();
  ScrollRankListType(false, kStepSeconds);
}

void UIRankList::OnRangeToggleChanged(bool isOn) {
  // Only the toggle that comes on is handled, so the one going off causes no second refresh.
  if (!isOn) return;
  rangeTogglePersonalSelectedRoot.SetActive(rangeTogglePersonal.IsOn());
  rangeToggleLabourUnionSelectedRoot.SetActive(rangeToggleLabourUnion.IsOn());
  rangeToggleFriendSelectedRoot.SetActive(rangeToggleFriend.IsOn());
  if (mToggleIsValid) RefreshRankList();
}

void UIRankList::OnLocationToggleChanged(bool isOn) {
  if (!isOn) return;
  locationToggleGlobalSelectedRoot.SetActive(locationToggleGlobal.IsOn());
  locationToggleLocalSelectedRoot.SetActive(locationToggleLocal.IsOn());
  if (mToggleIsValid) RefreshRankList();
}

void UIRankList::OnClickFBLoginButton() {
  if (!CommonMethod::CheckNetWorkAvailableAndPopTips()) return;
  FbManager::Instance().Login([this, owner = WhileOpen()](const std::optional<QString>& token) {
    // The login may answer after the page has closed, so the owner is checked before the page is
    // touched. A missing or empty token leaves the panel as it was.
    if (owner.IsAlive() && token && !token->isEmpty()) RefreshRankList();
  });
}

void UIRankList::ResetToggles() const {
  rangeTogglePersonal.SetOn(true);
  locationToggleGlobal.SetOn(true);
}

void UIRankList::RefreshRankList() {
  refresh_.Stop();
  refresh_ = Run(RefreshRankListTask());
}

void UIRankList::ResetRankListPanel() const {
  rankItemsScroll.SetActive(false);
  loadingRoot.SetActive(false);
  noNetworkRoot.SetActive(false);
  notLoginFacebookRoot.SetActive(false);
  noLabourUnionRoot.SetActive(false);
  selfRankItem.SetActive(false);
}

Task UIRankList::RefreshRankListTask() {
  ResetRankListPanel();
  // Cleared before the early exits, so ShownList() gives null while a notice or the loading sign
  // stands.
  shown_ = nullptr;
  if (NetworkCheckUtility::NotReachable()) {
    noNetworkRoot.SetActive(true);
    co_return;
  }
  if (rangeToggleFriend.IsOn() && !FbManager::Instance().IsFbLogin()) {
    notLoginFacebookRoot.SetActive(true);
    co_return;
  }
  // Held to the end of the task, through the download and the guide's short wait.
  const InputLock lock;
  // The choices are read once, before the wait, so the list shown is the one that was asked for.
  const RankType type = CurrentType();
  const RankRange range = rangeTogglePersonal.IsOn() ? RankRange::Personal : RankRange::Friend;
  const bool isGlobal = locationToggleGlobal.IsOn();
  co_await DownloadRankData(type, range, isGlobal);
  ShowRankListItems(type, range, isGlobal);
  DataManager& data = DataManager::Instance();
  // An unset key counts as true. It is cleared before the wait, so a later refresh does not ask
  // for the guide again.
  if (data.GetBool(GuideManager::kRankList, true)) {
    data.SetBool(GuideManager::kRankList, false);
    co_await Wait(0.2);
    PageManager::Instance().AddOpenTask(UiName::UI_GUIDE_RANK_LIST, {}, UiName::UI_RANK_LIST);
  }
}

Task UIRankList::DownloadRankData(RankType type, RankRange range, bool isGlobal) {
  // Shared, for the timer may outlast a refresh that a newer one stops.
  const auto fakeLoading = std::make_shared<bool>(true);
  // A download of 0.3 seconds still shows the notice for a full second; one of 2.5 seconds adds no
  // further wait.
  CommonMethod::DoAfterTime(kMinLoadingSeconds, [fakeLoading] { *fakeLoading = false; }, WhileOpen());
  loadingRoot.SetActive(true);
  co_await RankListManager::Instance().DownloadRankData(type, range, isGlobal);
  co_await WaitWhile([fakeLoading] { return *fakeLoading; });
  loadingRoot.SetActive(false);
}

void UIRankList::ShowRankListItems(RankType type, RankRange range, bool isGlobal) {
  const RankListData& list = RankListManager::Instance().GetRankListData(type, range, isGlobal);
  // Points into the manager's own list, whose elements keep their addresses as more are added.
  shown_ = &list;
  // Without a dataList the scroll stays hidden, as the panel's reset left it.
  if (list.dataList) {
    rankItemsScroll.SetActive(true);
    CreateRankListItems(static_cast<int>(list.dataList->size()));
    for (std::size_t i = 0; i < list.dataList->size(); ++i)
      mUIRankItems[i]->Show(UIRankItemData(list.rankType, list.dataList->at(i)));
    rankItemsScroll.Content().RebuildLayout();
  }
  rankItemsScroll.SetNormalizedPosition(1);
  SetBottomInfo(list.dataSelf, false);
}

void UIRankList::CreateRankListItems(int pCount) {
  while (static_cast<int>(mUIRankItems.size()) < pCount) {
    auto* item = rankItemAsset.Clone().GetInChildren<UIRankItem>();
    if (!item) return;
    mUIRankItems.push_back(item);
  }
  // After a list of 50, a list of 20 hides rows 20 to 49, which also drops their picture
  // downloads.
  for (std::size_t i = static_cast<std::size_t>(std::max(pCount, 0)); i < mUIRankItems.size(); ++i)
    mUIRankItems[i]->Hide();
}

void UIRankList::SetBottomInfo(const std::optional<PersonalRankItemData>& self, bool pHasLabourUnion) {
  // The guild range shows its notice in place of the player's own row.
  if (rangeToggleLabourUnion.IsOn() && !pHasLabourUnion) {
    noLabourUnionRoot.SetActive(true);
    return;
  }
  // The player's row was hidden by the reset and stays so when the list has none for them.
  if (!self) return;
  if (auto* item = selfRankItem.GetInChildren<UIRankItem>()) item->Show(UIRankItemData(CurrentType(), *self));
  selfRankItem.SetActive(true);
}

}  // namespace zg
