#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

class UICrownShowComponent;

/// The page "UITourSeason": every season with its dates, state and crown, and one of them in the crown display. A
/// tap on a season shows it there; seasons still to come are masked, except the current one.
class UITournamentSeason : public PageBase {
  Q_OBJECT
  ZG_PART(Ref<zg::UICrownShowComponent>, crownCommonShow)
  ZG_PART(Node, seasonList)
  ZG_PART(ScrollView, scrollRect)
  ZG_PART(Node, seasonCell)  ///< The hidden template of a season's cell.
  ZG_SETTING(bool, isDebugEffect, false)

 public:
  [[nodiscard]] const std::vector<Node>& SeasonCells() const { return seasonCells_; }
  [[nodiscard]] const Node& CurSeasonCell() const { return curSeasonCell_; }
  void SwitchSeason(int id);
  void JumpToCurSeason() const;
  /// A crown has reached the middle of the list: a light buzz and a tick.
  static void OnCrownCellEnterMiddlePosition(int index);

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnClosed() override;

 private:
  void BuildCells();

  std::vector<Node> seasonCells_;
  Node curSeasonCell_;
};

}  // namespace zg
