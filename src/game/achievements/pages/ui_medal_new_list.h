#pragma once

#include <memory>

#include "engine/widgets/widgets.h"
#include "game/achievements/pages/ui_achiviment_cell.h"
#include "game/ui/page_base.h"

namespace zg {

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

 public:
  [[nodiscard]] UIAchivimentCell* Cell() const { return cell_.get(); }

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
  float interval_ = 0;
  std::unique_ptr<Mortal> shutDownListener_;
};

}  // namespace zg
