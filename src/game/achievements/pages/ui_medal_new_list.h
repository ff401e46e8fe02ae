#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/achievements/pages/ui_achiviment_cell.h"
#include "game/ui/page_base.h"

namespace zg {

struct UserRank;

/// The badge-mission page "UIMedalNewList": the current timed mission as one row, with the time left in a banner.
/// Opening it claims every reached stage and flies each medal across the page; when the mission is over the page
/// lets the tournaments check their sign-up and closes.
class UIMedalNewList : public PageBase {
  Q_OBJECT
  ZG_PART(Node, trans_badgeCell)
  ZG_PART(Label, tex_leftTime)
  ZG_PART(Node, go_textMedalName)
  ZG_PART(Node, go_rankContainer)
  ZG_PART(Node, uIC_selfRankItem)
  ZG_PART(Node, uIC_championRankCell)  ///< The prototype of a row of the tournament room.

 public:
  [[nodiscard]] UIAchivimentCell* Cell() const { return cell_.get(); }
  /// The rows of the badge tournament's room, which the page shows below the mission once asked.
  void ShowRankList();
  void RefreshRankList(const std::vector<UserRank>& rankList);
  [[nodiscard]] const std::vector<Node>& RankItems() const { return mUIRankItems; }

 protected:
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnBeginClose() override;
  void Update() override;

 private:
  void InitTask();
  static bool IsShowAchivement();
  void ShowAchivement();
  Task RefreshAchivement();
  Task FlyMedalAni(UIAchivimentCell* cell, int stage);
  void OnExpired(UIAchivimentCell* cell);
  void OnTimer();

  std::unique_ptr<UIAchivimentCell> cell_;
  int taskId_ = 0;
  bool isRrefreshing_ = false;
  MissionBeat beat_;
  std::unique_ptr<Mortal> shutDownListener_;
  std::vector<Node> mUIRankItems;
};

}  // namespace zg
