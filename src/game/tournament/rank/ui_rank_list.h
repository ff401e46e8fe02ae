#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/tournament/rank/rank_list_data.h"
#include "game/ui/page_base.h"

namespace zg {

class UIRankItem;

/// The page "UIRankList": the level and badge-point rank lists, worldwide or in the player's region, of everyone or
/// of the player's friends, with the player's own row pinned below. Notices stand in for a list that cannot be had.
class UIRankList : public PageBase {
  Q_OBJECT
  ZG_PART(ScrollView, rankListTypeScroll)
  ZG_PART(Button, lastRankListTypeButton)
  ZG_PART(Button, nextRankListTypeButton)
  ZG_PART(Toggle, rangeTogglePersonal)
  ZG_PART(Toggle, rangeToggleLabourUnion)
  ZG_PART(Toggle, rangeToggleFriend)
  ZG_OPTIONAL_PART(Node, rangeTogglePersonalSelectedRoot)
  ZG_OPTIONAL_PART(Node, rangeToggleLabourUnionSelectedRoot)
  ZG_OPTIONAL_PART(Node, rangeToggleFriendSelectedRoot)
  ZG_PART(Toggle, locationToggleGlobal)
  ZG_PART(Toggle, locationToggleLocal)
  ZG_OPTIONAL_PART(Node, locationToggleGlobalSelectedRoot)
  ZG_OPTIONAL_PART(Node, locationToggleLocalSelectedRoot)
  ZG_PART(ScrollView, rankItemsScroll)
  ZG_PART(Node, rankItemAsset)  ///< The prototype of a row.
  ZG_PART(Node, selfRankItem)
  ZG_PART(Node, loadingRoot)
  ZG_PART(Node, noNetworkRoot)
  ZG_PART(Node, notLoginFacebookRoot)
  ZG_PART(Node, noLabourUnionRoot)
  ZG_PART(Button, fbLoginButton)

 public:
  /// The shortest time that the loading notice shows.
  static constexpr double kMinLoadingSeconds = 1;
  static constexpr float kSwipeDistance = 100;

  [[nodiscard]] int CurrentRankTypeIndex() const { return mCurrentRankTypeIndex; }
  /// The list that the rows show now, if any.
  [[nodiscard]] const RankListData* ShownList() const { return shown_; }

  void ChangeRankType(int pRankTypeIndex, float pScrollTime);
  void SelectLastRankType() { ChangeRankType(mCurrentRankTypeIndex - 1, kStepSeconds); }
  void SelectNextRankType() { ChangeRankType(mCurrentRankTypeIndex + 1, kStepSeconds); }
  void RefreshRankList();

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

 private:
  static constexpr float kStepSeconds = 0.2F;

  void ScrollRankListType(bool pNeedRefresh, float pScrollTime);
  Task ScrollRankListTypeTask(bool needRefresh, float scrollTime);
  void OnEndDragRankListType(float distance);
  void OnRangeToggleChanged(bool isOn);
  void OnLocationToggleChanged(bool isOn);
  void OnClickFBLoginButton();
  void ResetToggles() const;
  void ResetRankListPanel() const;
  Task RefreshRankListTask();
  Task DownloadRankData(RankType type, RankRange range, bool isGlobal);
  void ShowRankListItems(RankType type, RankRange range, bool isGlobal);
  /// Copies of the row until there are `pCount`; the rows beyond are hidden. Copies stay for later lists.
  void CreateRankListItems(int pCount);
  void SetBottomInfo(const std::optional<PersonalRankItemData>& self, bool pHasLabourUnion);
  [[nodiscard]] RankType CurrentType() const { return static_cast<RankType>(mCurrentRankTypeIndex); }

  int mCurrentRankTypeIndex = 0;
  bool mToggleIsValid = true;
  float dragStartOffset_ = 0;
  const RankListData* shown_ = nullptr;
  std::vector<UIRankItem*> mUIRankItems;
  TaskHandle typeScroll_;
  TaskHandle refresh_;
};

}  // namespace zg
