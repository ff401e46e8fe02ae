#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/battlepass/pages/ui_battle_pass_cell.h"
#include "game/ui/page_base.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {

/// Puts the joined season's banner on `banner`; without one, or without its picture, the template's stays.
void ShowPassBanner(const Image& banner);

/// The page "UIBattlePass": the ladder of tiers, first at the bottom, the points and the season's countdown.
class UIBattlePass : public PageBase {
  Q_OBJECT
  ZG_PART(Node, cellTemplate)
  ZG_PART(ScrollView, scrollView)
  ZG_PART(Label, pointsText)
  ZG_PART(Ref<UICountDown>, countDown)
  ZG_PART(Button, cardButton)
  ZG_PART(Node, boughtMark)
  ZG_PART(Button, infoButton)
  ZG_PART(Node, tipBubble)
  ZG_PART(Slider, progress)
  ZG_OPTIONAL_PART(Image, banner)

 public:
  [[nodiscard]] const std::vector<std::unique_ptr<UIBattlePassCell>>& Cells() const { return showCellList_; }

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

 private:
  void SetData(bool needToTop);
  void ClearCells();
  void ShowRow(const UIBattlePassCell& cell, bool playAnimation) const;
  void OnFreeClaim(UIBattlePassCell& cell);
  void OnPayClaim(UIBattlePassCell& cell);

  std::vector<std::unique_ptr<UIBattlePassCell>> showCellList_;
};

}  // namespace zg
