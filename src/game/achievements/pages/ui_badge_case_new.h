#pragma once

#include <QDateTime>
#include <map>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The second form of the badge case: the whole medal catalogue as the table BadgeCaseStructure lays it out, in
/// four tabs of titled groups. Every medal has a slot, which shows the medal once it is owned. The slots are built
/// once, with the page object; each opening only refreshes them.
class UIBadgeCaseNew : public PageBase {
  Q_OBJECT
  ZG_PART(Node, tab1Mould)
  ZG_PART(ScrollView, scrollRect)
  ZG_PARTS(Toggle, cases)

 public:
  /// The slots of one sub-group, by its id.
  [[nodiscard]] const std::map<int, std::vector<Node>>& MedalListInGroup() const { return medalListInGroup_; }
  [[nodiscard]] const std::vector<Node>& Pages() const { return pages_; }

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

 private:
  void AddPages();
  void ShowTab(int tab);
  void RefreshMedal();

  std::vector<Node> pages_;
  std::map<int, std::vector<Node>> medalListInGroup_;
  QDateTime openTick_;
};

}  // namespace zg
