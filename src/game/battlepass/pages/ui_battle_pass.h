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

/// The page "UIBattlePass": the ladder of tiers, first at the bottom, with the points bar running up through it.
///
/// The template puts the banner and the scroll view on the panel that fills the page: the banner anchored below the
/// page's top, the scroll view with its pivot on its bottom edge, anchored above the page's bottom. The page sets the
/// scroll view's height so that it reaches up to the banner. The bar and the level marker hang on tracks whose pivot
/// is where the bar starts; the bar is drawn along its width, turned upwards by the template.
class UIBattlePass : public PageBase {
  Q_OBJECT
  ZG_PART(Node, cellTemplate)
  ZG_PART(ScrollView, scrollView)
  ZG_PART(Label, pointsText)
  ZG_PART(Ref<UICountDown>, countDown)
  ZG_PART(Button, cardButton)
  ZG_PART(Button, infoButton)
  ZG_PART(Node, tipBubble)
  ZG_PART(Node, bannerRect)
  ZG_PART(Image, banner)
  ZG_PART(Node, levelMarker)
  ZG_PART(Node, progressBar)
  ZG_PART(Node, progressFront)
  ZG_PART(Node, progressBack)

 public:
  /// Taken off the bar's full length, which is a row's height for each tier.
  static constexpr float kBarInset = 120;
  /// An item's own template on a paid reward's picture.
  static constexpr float kPropScale = 0.4F;

  [[nodiscard]] const std::vector<std::unique_ptr<UIBattlePassCell>>& Cells() const { return showCellList_; }

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

 private:
  void SetData(bool needToTop);
  void ClearCells();
  void FitScrollView() const;
  void ShowProgress(const std::vector<int>& increments) const;
  void ShowRow(UIBattlePassCell& cell, bool playAnimation);
  void OnFreeClaim(UIBattlePassCell& cell);
  void OnPayClaim(UIBattlePassCell& cell);

  std::vector<std::unique_ptr<UIBattlePassCell>> showCellList_;
};

}  // namespace zg
