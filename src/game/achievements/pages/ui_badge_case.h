#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/data/records/medal_owned.h"
#include "game/ui/page_base.h"

namespace zg {

/// One medal's cell in the badge case: its picture and name, the count, and the favourite and "New" marks.
class UIBadgeCell {
 public:
  using ClickHandler = std::function<void(int id, const QStringList& pickTime, const QString& extral, int count)>;
  UIBadgeCell(Node ui, const MedalOwned& medal, ClickHandler clickHandler);
  [[nodiscard]] const Node& Ui() const { return ui_; }
  [[nodiscard]] int Id() const { return achiveId_; }

 private:
  Node ui_;
  int achiveId_ = 0;
  QString extral_;
  int count_ = 0;
  QStringList pickTime_;
};

/// The page "UIBadgeCase": the owned medals, newest last, under four tabs: all, holidays, achievements, limited.
class UIBadgeCase : public PageBase {
  Q_OBJECT
  ZG_PART(Node, ui_cell)
  ZG_PART(Label, badgeNumDes)
  ZG_PARTS(Toggle, cases)
  ZG_PART(Node, noGO)
  ZG_PART(ScrollView, scrollViewGO)

 public:
  [[nodiscard]] const std::vector<std::unique_ptr<UIBadgeCell>>& Cells() const { return showCellList_; }

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

 private:
  void ReSetToggle();
  void OnCaseChanged(int tab, bool on);
  void ShowList(const std::vector<MedalOwned>& list);
  void RefreshInfoList();
  void DeleteAndClearAllCells();
  void ShowDetail(int id, const QStringList& pickTime, const QString& extral, int count);

  std::vector<std::unique_ptr<UIBadgeCell>> showCellList_;
  std::array<std::vector<MedalOwned>, 4> lists_;
  bool filling_ = false;
};

}  // namespace zg
