#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/achievements/pages/ui_achiviment_cell.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UIAchiviment": every visible active mission but the login one, as a column of rows. Opening it lines
/// the rows up with the manager's order, then walks the rows that have news, scrolls each into view, animates it
/// and, when entered from outside a level, claims its reached stages. Nothing in play opens it; it is opened by name.
class UIAchiviment : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btn_bag)
  ZG_PART(Node, ui_cell)
  ZG_PART(ScrollView, scrollRect)
  ZG_PART(Node, viewPort)
  ZG_PART(Node, content)
  ZG_PART(Node, giftTips)

 public:
  /// Cleared while a row shows its reward pages, so that an opening in between keeps the rows as they are.
  static inline bool isNeedRebuild = true;

  [[nodiscard]] const std::vector<std::unique_ptr<UIAchivimentCell>>& Cells() const { return taskList_; }
  [[nodiscard]] bool IsRefreshing() const { return isRrefreshing_; }

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnBeginShow(bool playAnimation) override;
  void OnOpened(bool isBack) override;
  void OnBeginClose() override;
  void Update() override;

 private:
  Task RefreshTask(bool isGuide);
  Task FlyMedalAni(UIAchivimentCell* cell, int stage);
  Task ShiftViewPort(UIAchivimentCell* removeCell);
  Task CheckTrigerNewTask();
  void OnExpired(UIAchivimentCell* cell);
  void OnTimer();
  UIAchivimentCell* AddCell(const class AchivimentTaskBase* task, bool isNew);
  void DeleteCell(UIAchivimentCell* cell);
  [[nodiscard]] const struct AchivimentOpenParams* OpenParams();

  std::vector<std::unique_ptr<UIAchivimentCell>> taskList_;
  std::vector<UIAchivimentCell*> expiredRemoveList_;
  bool isAutoReward_ = true;
  bool isRrefreshing_ = false;
  MissionBeat beat_;
};

}  // namespace zg
